// The ads stand-in's settings file: any text gives settings or none, and drawing every
// scripted outcome from them never crashes.
#include <cstddef>
#include <cstdint>

#include "platform/ads/Settings.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto s = engine::ads::ParseSettings(fuzz::Text(data, size));
  if (!s) return 0;
  for (int k = 0; k < engine::ads::kAdKindCount; ++k) {
    for (std::size_t n = 0; n <= s->loadScript[static_cast<std::size_t>(k)].size(); ++n) {
      (void)s->NextLoad(static_cast<engine::ads::AdKind>(k));
    }
  }
  for (std::size_t n = 0, total = s->showScript.size(); n <= total; ++n) (void)s->NextShow();
  return 0;
}
