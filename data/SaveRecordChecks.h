#pragma once
// Range checks where a value of the record is used as an index. The record itself keeps
// whatever the store, a take-over record or a caller put there; a reader that indexes a
// table by one of its values checks it here first.
#include <cstddef>
#include <string_view>

#include "data/scr_GameDataInfo.h"

namespace savecheck {

// The element at i, or none when i lies outside the array.
template <typename A>
auto* At(A& a, int i) {
  return (i >= 0 && static_cast<std::size_t>(i) < a.size()) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

// The enumeration member of value v when lo <= v < end, else the fallback.
template <typename E>
E EnumOr(int v, int lo, int end, E fallback) {
  return (v >= lo && v < end) ? static_cast<E>(v) : fallback;
}

inline bool IsModel(scr_GameDataInfo::eCharaModelID m) {
  const int v = static_cast<int>(m);
  return v >= 0 && v < scr_GameDataInfo::kModelCount;
}

// The most of one seal a player holds.
inline constexpr int32_t kSealCountMax = 9;
// A seal's held and used counts brought into 0..kSealCountMax, with a Warning naming the
// key when either was outside; used above held stays as it is.
scr_GameDataInfo::SealHaveUsedInfo SealCountsClamped(std::string_view key, int32_t have, int32_t used);
inline scr_GameDataInfo::SealHaveUsedInfo SealCounts(std::string_view key, int32_t have, int32_t used) {
  if (have >= 0 && have <= kSealCountMax && used >= 0 && used <= kSealCountMax) return {have, used};
  return SealCountsClamped(key, have, used);
}

// A stored gift the gift box can hand out: a pigment of a known kind, 1 to the most a
// player holds. Anything else is refused with a Warning naming the key.
bool GiftTakeable(std::string_view key, const scr_GiftInfo::OneGiftDATA_I& gift);

}  // namespace savecheck
