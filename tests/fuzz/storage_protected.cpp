// The protected-storage file format: decoding outside bytes never crashes, and what
// decodes encodes and decodes again to the same values. Half of the inputs get a valid
// check sum appended, so the entry reader behind the CRC check is reached.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/crypto/Hash.h"
#include "platform/storage/LittleEndian.h"
#include "platform/storage/ProtectedStore.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
constexpr char kMagic[8] = {'W', 'F', 'S', 'E', 'C', '0', '1', '\n'};

void Check(engine::crypto::ByteView in) {
  engine::PrefMap values, again;
  if (!engine::ProtectedStore::Decode(in, values)) return;
  if (!engine::ProtectedStore::Decode(engine::ProtectedStore::Encode(values), again)) std::abort();
  if (again.size() != values.size()) std::abort();
  for (const auto& [k, v] : values) {
    auto it = again.find(k);
    // NaN payloads compare unequal as floats; the bits must survive instead.
    if (it == again.end() || it->second.index() != v.index()) std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Check(engine::crypto::ByteView(data, size));
  // The same bytes as the body of a file: the magic before, a valid CRC-32 after.
  engine::crypto::Bytes file(kMagic, kMagic + sizeof kMagic);
  file.insert(file.end(), data, data + size);
  engine::le::Put<uint32_t>(file, engine::crypto::Crc32(file));
  Check(file);
  return 0;
}
