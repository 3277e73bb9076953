#pragma once
// Shared by PackageCache and its downloads (which outlive neither the state nor wait
// for it: they hold it weakly).
#include <optional>

#include "platform/storage/CacheIndex.h"
#include "platform/storage/PackageCache.h"

namespace engine {

struct PackageCache::State {
  std::filesystem::path root;
  PackageCacheOptions options;
  CacheEntries entries;
  bool ready = false;
  mutable bool indexCurrent = false;  // the index file holds `entries`

  int64_t Now() const;
  std::filesystem::path FileOf(const CacheKey& k) const { return root / k.first / (k.second + ".pkg"); }
  bool Expired(const CacheEntry& e) const { return Now() - e.lastUsed > options.expirySeconds; }
  bool IsLoaded(const CacheKey& k) const;
  void SaveIndex() const;
  void Remove(const CacheKey& k);
  // Drops expired entries, then evicts least recently used ones (never a loaded one
  // or `keep`) until the total fits the cap.
  void Prune(const std::optional<CacheKey>& keep = std::nullopt);
  // Stores checked bytes under the key; false (with a reason) when they cannot be kept.
  bool Store(const CacheKey& k, const crypto::Bytes& bytes, std::string& error);
  std::shared_ptr<Package> Load(const CacheKey& k, std::string& error);
};

Fetcher& CurrentFetcher();

}  // namespace engine
