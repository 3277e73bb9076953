/*
 * A weighted draw that works in place, so callers pass a fresh copy of the weights: a second call
 * on the same vector would accumulate them again.
 */
#include "field/interaction/IdleMotionLottery.h"

#include "platform/core/Random.h"

namespace fieldinteraction {

std::optional<int> DrawIdleMotionByWeights(std::vector<float>& weights, engine::Random& rnd) {
  float sum = 0.0f;
  for (float w : weights) sum += w;
  if (sum <= 0.0f) return std::nullopt;
  float acc = 0.0f;
  for (float& w : weights) {
    acc += w;
    // Weights 1, 1, 2 become 25, 50, 100, and a draw of 30 picks index 1. A zero weight repeats
    // the percentage before it and is never picked.
    w = acc / sum * 100.0f;
  }
  const int r = rnd.Int(1, 100);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= static_cast<float>(r)) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace fieldinteraction
