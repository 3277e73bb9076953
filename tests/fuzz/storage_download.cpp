// A downloaded package file as the cache opens it: any bytes either fail to open or give
// a package whose every entry reads (or fails its CRC) without crashing.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "platform/storage/Package.h"
#include "platform/storage/Packages.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::filesystem::path g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_dir = fuzz::ScratchFolder("download");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = g_dir / "downloaded.pkg";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::string error;
  auto p = engine::Packages::OpenFileAs(file, "fuzz_package", error);
  if (!p) return 0;
  for (const auto& name : p->Names()) {
    (void)p->KindOf(name);
    (void)p->GetBytes(name);
    if (p->KindOf(name) == std::optional<std::string>("text")) (void)p->GetText(name);
  }
  (void)p->SceneNames();
  p->Close(true);
  return 0;
}
