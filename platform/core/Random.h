#pragma once
// The engine's seedable generator (PCG32), so every seeded run is the same.
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();
  // [min, maxExclusive); returns min when the range is empty.
  int Int(int min, int maxExclusive);
  // Both ends included; reversed bounds allowed.
  float Float(float a, float b);
  float Value01();
  template <typename T>
  void Shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
      std::size_t j = static_cast<std::size_t>(Int(0, static_cast<int>(i)));
      std::swap(v[i - 1], v[j]);
    }
  }
  // The engine instance's generator (the current engine).
  static Random& Global();

 private:
  uint64_t m_state = 0;
  uint64_t m_inc = 0;
};

}  // namespace engine
