// The packaged settings files: the game's constants, the default pass phrase and the
// sealed backend settings. Any text is taken or refused without crashing, and a taken
// pass phrase is one the cipher accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/ConstantDefines.h"
#include "online/zorvNCMBSettingSeal.h"
#include "online/zorvUtilCryption.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  (void)ConstantDefines::Settings::Apply(text);
  (void)ConstantDefines::GlobalInfo::COMPANYNAME();
  if (auto def = zorvUtilCryption::ParseDefSettings(text); def && !zorvUtilCryption::IsDefText(*def)) std::abort();
  std::string error;
  if (!zorvNCMBSettingSeal::Parse(text, &error) && error.empty()) std::abort();
  return 0;
}
