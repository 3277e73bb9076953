// The stored stage record (JSON) through its public reader: any text either leaves the
// record as it was (no JSON object) or gives one that writes and reads back to the same
// text with nothing to name, out-of-range fields included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/FieldStageSaveData.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  scr_03_91_FieldStageSaveDataI r;
  const std::string before = r.ToJsonText();
  if (!r.FromJsonText(fuzz::Text(data, size))) {
    if (r.ToJsonText() != before) std::abort();
    return 0;
  }
  const std::string text = r.ToJsonText();
  scr_03_91_FieldStageSaveDataI again;
  std::vector<std::string> problems;
  if (!again.FromJsonText(text, &problems) || !problems.empty() || again.ToJsonText() != text) std::abort();
  return 0;
}
