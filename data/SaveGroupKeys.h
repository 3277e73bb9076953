#pragma once
// The keys of the save record's groups, one table per group for the whole program: the
// whole-record writer and reader ask for the same strings instead of putting each key
// together anew. Used on the thread that saves and loads, as the store is.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveKey.h"
#include "data/SaveKeyTable.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"

namespace savekeys {

// A key's fixed text, as a template argument.
struct Text {
  template <std::size_t N>
  constexpr Text(const char (&s)[N]) {  // NOLINT: taken from literals on purpose
    std::copy_n(s, N - 1, chars);
    size = N - 1;
  }
  constexpr std::string_view View() const { return {chars, size}; }
  char chars[24]{};
  std::size_t size = 0;
};

// Key i is "{P}{i}".
template <Text P>
SaveKeyTable& Indexed() {
  static SaveKeyTable t{std::string(P.View())};
  return t;
}

// The extra stages' keys "{P}{stage}_{extra}", by ExtraIndex.
inline std::size_t ExtraIndex(int s, int e) {
  return static_cast<std::size_t>(s * scr_GameDataInfo::kExtraStageCount + e);
}
template <Text P>
SaveKeyTable& Extra() {
  static SaveKeyTable t([](SaveKey& key, std::size_t i) {
    return key(P.View(), i / scr_GameDataInfo::kExtraStageCount, "_", i % scr_GameDataInfo::kExtraStageCount);
  });
  return t;
}

// "SealHave_{seal name}", by the seal table's index.
inline SaveKeyTable& SealHave() {
  static SaveKeyTable t([](SaveKey& key, std::size_t i) {
    return key("SealHave_", scr_SealInteriorInfo::m_SearDataInfoTable[i].m_SealObjectName);
  });
  return t;
}

// A room's "RoomEdit_{room}{S}" key, by room.
template <Text S>
SaveKeyTable& Room() {
  static SaveKeyTable t([](SaveKey& key, std::size_t i) { return key("RoomEdit_", i, S.View()); });
  return t;
}

// The keys of a room's placed seals: "RoomEdit_{room}_Itr{counter}".
inline SaveKeyTable& RoomSeals(int room) {
  static std::vector<SaveKeyTable> tables = [] {
    std::vector<SaveKeyTable> t;
    SaveKey prefix;
    for (int r = 0; r < scr_GameDataInfo::kRoomCount; ++r) t.emplace_back(std::string(prefix("RoomEdit_", r, "_Itr")));
    return t;
  }();
  return tables[static_cast<std::size_t>(room)];
}

}  // namespace savekeys
