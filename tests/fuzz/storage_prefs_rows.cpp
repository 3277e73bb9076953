// The preference store's rows from an outside file: whatever prefs.sqlite holds (a
// damaged page, rows of unknown kinds, values that do not fit), opening never crashes,
// every value read has its kind, and what was kept opens again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/storage/Prefs.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::filesystem::path g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_dir = fuzz::ScratchFolder("prefs");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
  std::filesystem::create_directories(g_dir, ec);
  std::ofstream(g_dir / engine::Prefs::kDatabaseFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::size_t kept = 0;
  {
    auto p = engine::Prefs::Open(g_dir);
    for (const auto& e : p->Dump()) {
      if (!p->Has(e.key)) std::abort();
      ++kept;
    }
  }
  auto again = engine::Prefs::Open(g_dir);
  if (again->IsPersistent() && again->Dump().size() != kept) std::abort();
  return 0;
}
