#pragma once
// The game's integer rules written out: C++ leaves out-of-range conversions, wide shifts
// and signed overflow undefined, while the game's code relies on definite answers.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Toward zero. Out of range saturates and NaN gives 0, instead of undefined behaviour.
inline int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
inline int TruncToInt(float v) { return TruncToInt(static_cast<double>(v)); }

// Nearest integer, halves to the even neighbour; the sign of the input is kept (-0.4 -> -0).
// Written out rather than relying on the current floating-point rounding mode.
namespace detail {
template <typename F>
F RoundEvenT(F v) {
  if (!std::isfinite(v)) return v;
  const F t = std::trunc(v);
  const F frac = std::fabs(v - t);  // exact: v and t share sign and magnitude
  const F away = t + std::copysign(F(1), v);
  F r = t;
  if (frac > F(0.5) || (frac == F(0.5) && std::fmod(t, F(2)) != F(0))) r = away;
  return std::copysign(r, v);
}
}  // namespace detail
inline float RoundEven(float v) { return detail::RoundEvenT(v); }
inline double RoundEven(double v) { return detail::RoundEvenT(v); }

inline int RoundEvenToInt(float v) { return TruncToInt(RoundEven(v)); }
inline int RoundEvenToInt(double v) { return TruncToInt(RoundEven(v)); }
inline int RoundToInt(float v) { return RoundEvenToInt(v); }
inline int FloorToInt(float v) { return TruncToInt(std::floor(v)); }
inline int CeilToInt(float v) { return TruncToInt(std::ceil(v)); }

// Shifts use the count modulo 32 ("bit n mod 32"); right shifts of int are arithmetic,
// of unsigned logical.
constexpr int Shl32(int x, int n) { return static_cast<int>(static_cast<std::uint32_t>(x) << (n & 31)); }
constexpr int Shr32(int x, int n) { return x >> (n & 31); }
constexpr std::uint32_t Shl32(std::uint32_t x, int n) { return x << (n & 31); }
constexpr std::uint32_t Shr32(std::uint32_t x, int n) { return x >> (n & 31); }

// 32-bit arithmetic that wraps on overflow, as the game's unchecked arithmetic does.
constexpr int AddWrap(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int SubWrap(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int MulWrap(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace engine
