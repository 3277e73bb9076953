#pragma once
// The idle-motion lottery the character and the cat share: the working weights become
// cumulative percentages and one integer from 1 to 99 picks the first line that reaches
// it.
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace fieldinteraction {

// Nothing (and no draw) when the weights sum to 0 or less; else the chosen line, 0 when
// no line reaches the draw. The weights are left cumulative.
std::optional<int> DrawIdleMotionByWeights(std::vector<float>& weights, engine::Random& rnd);

}  // namespace fieldinteraction
