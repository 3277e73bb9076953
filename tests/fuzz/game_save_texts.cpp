// The texts of the save record in the preference store: held gifts, seal counts, room
// layouts and a stage record. Any texts load without crashing or reading out of range,
// and what loads saves and loads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/SaveKey.h"
#include "data/scr_SealInteriorInfo.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/fuzz/support/GameFuzz.h"

namespace {
std::vector<std::string_view> Lines(std::string_view text, std::size_t most) {
  std::vector<std::string_view> out;
  while (!text.empty() && out.size() < most) {
    const auto cut = text.find('\n');
    out.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::GameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::Parts(fuzz::Text(data, size), 4);
  engine::Prefs& p = fuzz::EmptyStore();
  SaveKey key;
  const auto gifts = Lines(parts[0], 32);
  for (std::size_t i = 0; i < gifts.size(); ++i) p.Put(key("Gift_", i), gifts[i]);
  p.Put("GiftNum", static_cast<int32_t>(gifts.size()));
  const auto seals = Lines(parts[1], 8);
  for (std::size_t i = 0; i < seals.size() && i < scr_SealInteriorInfo::m_SearDataInfoTable.size(); ++i) {
    p.Put(key("SealHave_", scr_SealInteriorInfo::m_SearDataInfoTable[i].m_SealObjectName), seals[i]);
  }
  const auto layout = Lines(parts[2], 64);
  for (std::size_t n = 0; n < layout.size(); ++n) p.Put(key("RoomEdit_", 0, "_Itr", n), layout[n]);
  p.Put(key("RoomEdit_", 0, "_SealNum"), static_cast<int32_t>(layout.size()));
  if (!layout.empty()) p.Put(key("RoomEdit_", 0, "_wall"), layout[0]);
  p.Put("FieldSaveData0", parts[3]);

  scr_GameDataInfo& info = fuzz::GameData();
  info.Load();
  info.SetSaveData();
  info.Load();
  return 0;
}
