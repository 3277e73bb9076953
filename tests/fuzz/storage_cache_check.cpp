// The download cache's start-up check over an index and a package file from outside
// (cut at the first NUL byte): it never crashes, a file it keeps as cached passes the
// package format's own check or matches the size and check sum the index gives, and a
// second start keeps the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/crypto/Hash.h"
#include "platform/storage/CacheIndex.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/PackageCache.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
std::filesystem::path g_dir;
constexpr const char* kName = "pkg_fuzz";
constexpr const char* kHash = "0123456789abcdef0123456789abcdef";

void Write(const std::filesystem::path& p, std::string_view bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_dir = fuzz::ScratchFolder("cache-check");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::Parts(fuzz::Text(data, size), 2);
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
  const auto root = g_dir / engine::PackageCache::kFolder;
  Write(root / "index.json", parts[0]);
  Write(root / kName / (std::string(kHash) + ".pkg"), parts[1]);
  engine::PackageCacheOptions options;
  options.now = [] { return int64_t(1'700'000'000); };
  bool cached = false;
  {
    engine::PackageCache cache(g_dir, options);
    cache.Scan();
    cached = cache.IsCached(kName, kHash);
  }
  if (cached) {
    const engine::crypto::ByteView bytes(reinterpret_cast<const std::uint8_t*>(parts[1].data()), parts[1].size());
    std::string why;
    engine::CacheEntries listed;
    engine::cache_index::Parse(parts[0], listed);
    auto it = listed.find({kName, kHash});
    const bool asListed = it != listed.end() && it->second.checked && it->second.size == parts[1].size() &&
                          it->second.crc == engine::crypto::Crc32(bytes);
    if (!asListed && !engine::pack::Verify(bytes, why)) std::abort();
  }
  engine::PackageCache again(g_dir, options);
  again.Scan();
  if (again.IsCached(kName, kHash) != cached) std::abort();
  return 0;
}
