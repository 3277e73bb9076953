// The language packages' XML: the common message table and the hint tables. Any text
// gives a table or a reason, and every lookup stays in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/HintManager.h"
#include "data/LangugeResourceManager.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  std::string why;
  auto table = LangugeResourceManager::ParseTable(text, why);
  if (!table && why.empty()) std::abort();
  if (table && table->empty()) std::abort();
  std::vector<HintData> hints;
  why.clear();
  if (!HintManager::ParseHints(text, hints, why) && why.empty()) std::abort();
  for (const auto& h : hints) {
    (void)h.GetHintText(HintData::eTYPE_LIST::HINT);
    (void)h.GetHintText(HintData::eTYPE_LIST::ANSWER);
    (void)h.GetHintText(static_cast<HintData::eTYPE_LIST>(7));
  }
  return 0;
}
