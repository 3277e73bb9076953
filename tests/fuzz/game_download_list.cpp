// The download list's line reader: any text gives entries whose names and hashes are
// safe to become cache paths and a download address.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "online/scr_00_40_AssetBundle_FileInfoI.h"
#include "platform/storage/Names.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  for (const auto& info : scr_00_40_AssetBundle_FileInfoI::ReadList(text)) {
    if (!engine::names::IsPackageName(info.m_strName + "_android")) std::abort();
    if (engine::names::VersionHash(info.m_strVerHash) != info.m_strVerHash) std::abort();
  }
  return 0;
}
