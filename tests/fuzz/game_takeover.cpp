// The take-over payload, the whole save record in JSON: any text either fails or gives a
// record that writes back to the same text and goes live as it is (saved to and loaded
// from the store) without reading out of range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/scr_GameDataInfo_Json.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/fuzz/support/GameFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::GameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto record = std::make_shared<scr_GameDataInfo::UserGameDataI>();
  if (!engine::json::FromJson(fuzz::Text(data, size), *record)) return 0;
  const std::string text = engine::json::ToJson(*record);
  scr_GameDataInfo::UserGameDataI again;
  if (!engine::json::FromJson(text, again) || engine::json::ToJson(again) != text) std::abort();
  fuzz::EmptyStore();
  scr_GameDataInfo::_AtachUGDI(record);
  fuzz::GameData().SetSaveData();
  fuzz::GameData().Load();
  return 0;
}
