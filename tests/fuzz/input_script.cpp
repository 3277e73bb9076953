// Demo and test scripts from outside: any text parses to a script or a named error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/input/Script.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto parsed = engine::input::ParseScript(fuzz::Text(data, size), "fuzz");
  if (!parsed.script && parsed.error.empty()) std::abort();
  return 0;
}
