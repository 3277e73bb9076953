// The take-over file opener (sum byte, container, header, record, date): outside bytes
// never crash it; a record it accepts seals into a file that opens to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "online/zorvNCMBInheritanceManager.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Inh = zorvNCMB::InheritanceManager;
  const engine::crypto::ByteView in(data, size);
  (void)Inh::ConvertDataToString(in, "SUPPORT0001");
  std::string json;
  auto record = Inh::OpenFile(in, "SUPPORT0001", &json);
  if (!record) return 0;
  const std::string text = Inh::ToJson(*record);
  auto file = Inh::SealFile(text, "SUPPORT0001");
  std::string again;
  auto back = Inh::OpenFile(file, "SUPPORT0001", &again);
  if (!back || again != text || Inh::ToJson(*back) != text) std::abort();
  return 0;
}
