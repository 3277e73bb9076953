// The sealed record opener: outside bytes never crash it, and whatever it accepts seals
// and opens again to the same text. The game sources are compiled in, since this
// target links only the platform.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/ConstantDefines.cpp"
#include "online/zorvHeader.cpp"
#include "online/zorvUtilCryption.cpp"
#include "online/zorvUtilCryption_Def.cpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zorvUtilCryption::SetDef("fuzz-pass-phrase");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zorvUtilCryption::ByteView in(data, size);
  std::optional<std::string> header;
  auto text = zorvUtilCryption::CreateDecryptString(in, header, "");
  if (text && !text->empty() && text->back() == '\0') std::abort();

  for (bool withSum : {false, true}) {
    auto opened = zorvHeader::OpenRecord(in, "", withSum);
    if (!opened.IsOk()) continue;
    auto again = zorvHeader::SealRecord(opened.m_Text, "", withSum);
    if (!again) std::abort();
    auto back = zorvHeader::OpenRecord(*again, "", withSum);
    if (!back.IsOk() || back.m_Text != opened.m_Text) std::abort();
  }
  return 0;
}
