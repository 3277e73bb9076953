// A stored stage record through the whole load, seeded with records a real play wrote
// (tests/fuzz/corpus/): any text either is kept under its side key, or gives a record
// within its ranges that saves to a text the next load reads with nothing to name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/fuzz/support/GameFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::GameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Text(data, size));
  engine::Prefs& p = fuzz::EmptyStore();
  p.Put("FieldSaveData1", text);
  scr_GameDataInfo& info = fuzz::GameData();
  info._StartUpDataSet();
  info.Load();
  const auto slot = info._order_field_GetFieldSaveData(1);
  if (!slot) std::abort();
  if (p.Has("FieldSaveData1_unreadable")) {
    if (text.empty() || p.String("FieldSaveData1_unreadable") != text) std::abort();
    return 0;
  }
  if (!slot->IsWithinRanges()) std::abort();
  scr_03_91_FieldStageSaveDataI again;
  std::vector<std::string> problems;
  if (!again.FromJsonText(slot->ToJsonText(), &problems) || !problems.empty()) std::abort();
  return 0;
}
