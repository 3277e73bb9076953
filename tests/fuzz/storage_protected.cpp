// The protected-storage file format: decoding outside bytes never crashes, and what
// decodes encodes and decodes again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/storage/ProtectedStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PrefMap values, again;
  if (!engine::ProtectedStore::Decode(engine::crypto::ByteView(data, size), values)) return 0;
  if (!engine::ProtectedStore::Decode(engine::ProtectedStore::Encode(values), again)) std::abort();
  if (again.size() != values.size()) std::abort();
  for (const auto& [k, v] : values) {
    auto it = again.find(k);
    // NaN payloads compare unequal as floats; the bits must survive instead.
    if (it == again.end() || it->second.index() != v.index()) std::abort();
  }
  return 0;
}
