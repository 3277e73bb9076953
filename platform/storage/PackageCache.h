#pragma once
// The download cache of content packages in the data folder, keyed by (name, 128-bit
// version hash as 32 hex digits). Entries expire a fixed time after their last use;
// above the size cap the least recently used ones are evicted. Names must match
// [A-Za-z0-9_]+ and hashes 32 hex digits before they reach a path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Fetch.h"
#include "platform/storage/Packages.h"

namespace engine {

struct PackageCacheOptions {
  int64_t expirySeconds = 12'960'000;
  uint64_t maxBytes = 104'857'600;
  // Seconds since the Unix epoch; the system clock when empty.
  std::function<int64_t()> now;
};

class PackageDownloadOperation : public AsyncOperation {
 public:
  std::shared_ptr<Package> package;  // null on failure
  std::string error;                 // empty on success
  bool networkError = false;
  bool httpError = false;
  int status = 0;
};

class PackageCache {
 public:
  static constexpr const char* kFolder = "PackageCache";

  explicit PackageCache(const std::filesystem::path& dataDir, PackageCacheOptions options = {});
  ~PackageCache();
  PackageCache(const PackageCache&) = delete;
  PackageCache& operator=(const PackageCache&) = delete;

  // The start-up scan: reconciles the index with the files, drops expired entries and
  // enforces the cap. Ready afterwards.
  void Scan();
  bool IsReady() const;
  // The expiry after last use and the size cap for what is stored from now on; entries
  // over the new limits go at once (loaded ones stay until unloaded).
  void SetLimits(int64_t expirySeconds, uint64_t maxBytes);

  // Version hashes of a name, most recently used first.
  std::vector<std::string> CachedVersions(std::string_view name) const;
  bool IsCached(std::string_view name, std::string_view hash) const;
  bool AnyCached(std::string_view name) const;
  uint64_t TotalBytes() const;

  // False (removing nothing) while a version of the name, or for ClearAll any cached
  // package, is loaded; ClearOtherVersions keeps a loaded one and reports false.
  bool ClearOtherVersions(std::string_view name, std::string_view hash);
  bool ClearAllVersions(std::string_view name);
  bool ClearAll();

  // Opens a cached package and marks it used; none (with an Error) when absent,
  // damaged or already loaded.
  std::shared_ptr<Package> Load(std::string_view name, std::string_view hash);

  // A cached version is loaded without fetching. Otherwise the bytes are fetched,
  // checked (CRC-32 unless crc is 0; SHA-256 when sha256Hex is given), stored and
  // loaded. Completes in a later frame with the package or an error text.
  std::shared_ptr<PackageDownloadOperation> DownloadAndCache(const std::string& url, std::string_view name,
                                                             std::string_view hash, uint32_t crc,
                                                             std::string_view sha256Hex = {});

  // Process-wide; an empty function restores the file:// reader.
  static void SetFetcher(Fetcher fetcher);

  // The game's cache, null until OpenInstance.
  static PackageCache* Instance();
  static PackageCache& OpenInstance(const std::filesystem::path& dataDir, PackageCacheOptions options = {});
  static void CloseInstance();

  struct State;

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace engine
