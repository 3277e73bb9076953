/*
 * Advances a 64-bit linear state and scrambles it into 32-bit outputs, from which the ranged
 * integers and floats are derived, so the order of calls fixes the results.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  m_state = 0;
  // The increment must be odd for the state to pass through all 2^64 values.
  m_inc = (seed << 1u) | 1u;
  Next();
  m_state += seed;
  Next();
}

uint32_t Random::Next() {
  uint64_t old = m_state;
  m_state = old * 6364136223846793005ULL + m_inc;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Int(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint32_t range = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  uint32_t threshold = (0u - range) % range;
  // For a range of 10, 2^32 % 10 is 6, so draws 0 to 5 are redrawn.
  uint32_t r;
  do {
    r = Next();
  } while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(min) + (r % range));
}

float Random::Value01() {
  // 24 bits over [0, 1], both ends reachable.
  return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Float(float a, float b) { return a + (b - a) * Value01(); }

Random& Random::Global() { return Engine::Current().Rand(); }

}  // namespace engine
