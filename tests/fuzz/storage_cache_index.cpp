// The download cache's index file: any text parses without crashing, every entry kept
// has a package name and a version hash, and a saved index reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/storage/CacheIndex.h"
#include "platform/storage/Names.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::filesystem::path g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_dir = fuzz::ScratchFolder("cache-index");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::CacheEntries entries, again;
  if (!engine::cache_index::Parse(fuzz::Text(data, size), entries)) return 0;
  for (const auto& [key, e] : entries) {
    if (!engine::names::IsPackageName(key.first) || !engine::names::VersionHash(key.second)) std::abort();
  }
  const auto file = g_dir / "index.json";
  if (!engine::cache_index::Save(file, entries) || !engine::cache_index::Load(file, again)) std::abort();
  if (again.size() != entries.size()) std::abort();
  for (const auto& [key, e] : entries) {
    auto it = again.find(key);
    if (it == again.end() || it->second.size != e.size || it->second.lastUsed != e.lastUsed) std::abort();
  }
  return 0;
}
