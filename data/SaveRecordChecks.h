#pragma once
// Range checks for values that come from the store, a take-over record or a caller and
// later index a table: a bad value never reaches an array.
#include <cstddef>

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

template <typename E>
bool EnumIn(E e, int lo, int end) {
  const int v = static_cast<int>(e);
  return v >= lo && v < end;
}

inline bool IsRoomOrNone(scr_GameDataInfo::eROOMID r) { return EnumIn(r, -1, scr_GameDataInfo::kRoomCount); }
inline bool IsModel(scr_GameDataInfo::eCharaModelID m) { return EnumIn(m, 0, scr_GameDataInfo::kModelCount); }
inline bool IsMotion(scr_GameDataInfo::eCharaMotionID m) { return EnumIn(m, 0, scr_GameDataInfo::kMotionCount); }
inline bool IsLayer(scr_GameDataInfo::InteriorSealSettingI::eSetBaseLayer l) {
  return EnumIn(l, 0, static_cast<int>(scr_GameDataInfo::InteriorSealSettingI::eSetBaseLayer::_nMax));
}

// Brings every value of an outside record that would index a table back into range:
// unknown states to their first member, missing lists and records to new ones, gifts
// naming no item dropped, layout trees cut at the deepest storable level.
void BringIntoRange(scr_GameDataInfo::UserGameDataI& record);

}  // namespace savecheck
