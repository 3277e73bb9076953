// Packed package files from outside: reading never crashes, every entry it accepts
// lies inside the input, and a manifest it accepts writes back to the same manifest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage/Manifest.h"
#include "platform/storage/PackFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::crypto::ByteView input(data, size);
  std::string error;
  auto layout = engine::pack::Read(input, error);
  if (layout) {
    for (const auto& e : layout->entries) {
      if (layout->dataStart + e.offset + e.size > size) std::abort();
      engine::pack::Extract(input, *layout, e);
    }
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto m = engine::Manifest::Parse(text, error)) {
    auto again = engine::Manifest::Parse(m->ToJson(), error);
    if (!again || again->assets != m->assets || again->scenes != m->scenes) std::abort();
  }
  return 0;
}
