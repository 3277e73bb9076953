/*
 * Keeps package files on disk as name/hash.pkg under one root, with an in-memory table of sizes,
 * last uses and checksums that is mirrored to index.json. Scan rebuilds the table from the files
 * at start-up and must run before the cache is ready; OpenInstance does this for the shared
 * instance. After that Store adds files, Load opens them and renews their last use, and Prune
 * removes what is expired or over the size cap. The public methods check names and hashes, then
 * work on the State, which downloads reach through a weak pointer.
 */
#include "platform/storage/PackageCache.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/crypto/Hash.h"
#include "platform/core/Statics.h"
#include "platform/storage/Files.h"
#include "platform/storage/Names.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/PackageCacheState.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// A function-local static is built on first use, so code running during static initialisation can
// call this too.
std::unique_ptr<PackageCache>& Global() {
  static std::unique_ptr<PackageCache> g;
  return g;
}
ENGINE_STATICS_RESET([] {
  PackageCache::CloseInstance();
  // With an empty fetcher, downloads go back to FetchFileUrl.
  PackageCache::SetFetcher(nullptr);
});

// The key carries the hash as VersionHash returns it, not as the caller wrote it, so table keys
// and file names share one form.
std::optional<CacheKey> CheckKey(std::string_view name, std::string_view hash) {
  if (!names::IsPackageName(name)) {
    Log::Warning("Package cache: refused package name '{}'", name);
    return std::nullopt;
  }
  auto h = names::VersionHash(hash);
  if (!h) {
    Log::Warning("Package cache: refused version hash '{}'", hash);
    return std::nullopt;
  }
  return CacheKey{std::string(name), *h};
}

// The modification time in the file clock's own ticks: any rewrite of a file moves it.
int64_t FileTicks(const fs::path& p) {
  std::error_code ec;
  auto t = fs::last_write_time(p, ec);
  return ec ? 0 : static_cast<int64_t>(t.time_since_epoch().count());
}

// The CRC-32 of a cached file that holds the package the index knows: against the size
// and check sum stored with it, or where the index knows none (an older index, a file it
// never saw) by the package format's own checks. Nullopt with the reason otherwise.
std::optional<uint32_t> CheckCachedFile(const fs::path& file, uint64_t size, const CacheEntry* known,
                                        uint64_t maxBytes, std::string& why) {
  // Size is compared first because it settles many mismatches without reading the file.
  if (known && known->checked && known->size != size) {
    why = fmt::format("{} bytes where {} were stored", size, known->size);
    return std::nullopt;
  }
  // Tested before ReadAll so that an oversized file is never pulled into memory.
  if (size > maxBytes) {
    why = fmt::format("{} bytes, more than the cache holds", size);
    return std::nullopt;
  }
  auto bytes = files::ReadAll(file, static_cast<size_t>(maxBytes));
  if (!bytes) {
    why = "unreadable";
    return std::nullopt;
  }
  const uint32_t crc = crypto::Crc32(*bytes);
  if (known && known->checked) {
    if (crc != known->crc) {
      why = fmt::format("CRC-32 {:08x} where {:08x} was stored", crc, known->crc);
      return std::nullopt;
    }
    return crc;
  }
  // With no stored checksum to compare, the package's own structure and entry checksums decide.
  // The CRC-32 returned covers the whole file and goes into the index, so a later scan has
  // something to compare with.
  if (!pack::Verify(*bytes, why)) return std::nullopt;
  return crc;
}

// Unlike FileTicks this converts to the system clock, which makes the result comparable with Now()
// and usable as a last-use time. A failure gives 0, the epoch, so such an entry counts as very
// old.
int64_t FileTimeSeconds(const fs::path& p) {
  std::error_code ec;
  auto t = fs::last_write_time(p, ec);
  if (ec) return 0;
  auto sys = std::chrono::file_clock::to_sys(t);
  return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}
}  // namespace

Fetcher& CurrentFetcher() {
  static Fetcher f;
  return f;
}

// --- State ---

int64_t PackageCache::State::Now() const {
  if (options.now) return options.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The path must match as well as the name: a package of the same name opened from elsewhere does
// not protect the cached file.
bool PackageCache::State::IsLoaded(const CacheKey& k) const {
  auto p = Packages::Find(k.first);
  return p && p->Path() == FileOf(k);
}

// A failed write leaves indexCurrent false, which makes the next SetLimits on a ready cache write
// the index even if no entry changed.
void PackageCache::State::SaveIndex() const {
  indexCurrent = cache_index::Save(root / "index.json", entries);
  if (!indexCurrent) Log::Error("Package cache: cannot write its index");
}

// The entry goes even if deleting the file fails, and the index is not written here: callers save
// once after their last removal.
void PackageCache::State::Remove(const CacheKey& k) {
  std::error_code ec;
  fs::remove(FileOf(k), ec);
  fs::remove(root / k.first, ec);  // only succeeds once the folder is empty
  entries.erase(k);
}

// Works in two passes, expiry first, so that stale packages make room before any still-valid one
// is evicted. The index is left to the caller.
void PackageCache::State::Prune(const std::optional<CacheKey>& keep) {
  std::vector<CacheKey> expired;
  for (const auto& [k, e] : entries) {
    // Keys are collected first because Remove erases from the map being walked. An empty keep
    // equals no key and so protects nothing.
    if (Expired(e) && !IsLoaded(k) && k != keep) expired.push_back(k);
  }
  for (const auto& k : expired) Remove(k);
  uint64_t total = 0;
  std::vector<std::pair<int64_t, CacheKey>> byAge;
  for (const auto& [k, e] : entries) {
    // Loaded and kept packages count towards the total although they cannot be evicted, so the
    // total may stay above the cap.
    total += e.size;
    if (!IsLoaded(k) && k != keep) byAge.emplace_back(e.lastUsed, k);
  }
  // Pairs sort by last use and then by key, which gives equal times a fixed order.
  std::sort(byAge.begin(), byAge.end());
  for (const auto& [used, k] : byAge) {
    // With a cap of 100 and sizes 50, 40 and 30 from oldest to newest, the total of 120 drops to
    // 70 after the first removal and the loop stops.
    if (total <= options.maxBytes) break;
    // The size must be read before Remove; afterwards entries[k] would insert an empty entry.
    total -= entries[k].size;
    Remove(k);
  }
}

bool PackageCache::State::Store(const CacheKey& k, const crypto::Bytes& bytes, std::string& error) {
  // Refused up front, since Prune spares the package just stored and could not bring the total
  // under the cap.
  if (bytes.size() > options.maxBytes) {
    error = "package is larger than the cache";
    return false;
  }
  std::error_code ec;
  fs::create_directories(root / k.first, ec);
  if (ec || !files::WriteAtomic(FileOf(k), bytes)) {
    error = "cannot write the package into the cache";
    return false;
  }
  // The file time is read after the write, so the next Scan finds size and time unchanged and can
  // skip reading the file.
  entries[k] = {bytes.size(), Now(), FileTicks(FileOf(k)), crypto::Crc32(bytes), true};
  Prune(k);
  SaveIndex();
  return true;
}

std::shared_ptr<Package> PackageCache::State::Load(const CacheKey& k, std::string& error) {
  auto it = entries.find(k);
  if (it == entries.end() || Expired(it->second)) {
    error = "package '" + k.first + "' version " + k.second + " is not cached";
    return nullptr;
  }
  // This looks at the name alone, so another version, or a package opened from outside the cache,
  // blocks the load as well. The cached file stays.
  if (Packages::IsLoaded(k.first)) {
    error = "package '" + k.first + "' is already loaded";
    return nullptr;
  }
  auto p = Packages::OpenFileAs(FileOf(k), k.first, error);
  if (!p) {
    // The file is unusable: drop it so a new download can replace it.
    Remove(k);
    SaveIndex();
    return nullptr;
  }
  // Last use moves only after a successful open, and saving it restarts the expiry period across
  // restarts too.
  it->second.lastUsed = Now();
  SaveIndex();
  return p;
}

// --- PackageCache ---

PackageCache::PackageCache(const fs::path& dataDir, PackageCacheOptions options)
    : m_state(std::make_shared<State>()) {
  m_state->root = dataDir / kFolder;
  m_state->options = std::move(options);
}

PackageCache::~PackageCache() = default;

void PackageCache::SetLimits(int64_t expirySeconds, uint64_t maxBytes) {
  State& s = *m_state;
  s.options.expirySeconds = expirySeconds;
  s.options.maxBytes = maxBytes;
  // Before Scan the table is not filled yet; Scan prunes with these limits itself.
  if (!s.ready) return;
  const CacheEntries before = s.entries;
  s.Prune();
  // The limits are not in the index: an unchanged index is not written again (two fsyncs).
  if (s.entries != before || !s.indexCurrent) s.SaveIndex();
}

void PackageCache::Scan() {
  State& s = *m_state;
  std::error_code ec;
  fs::create_directories(s.root, ec);
  CacheEntries indexed;
  // Stays false when the index is missing as well as when it is unreadable; either way it is
  // written at the end.
  bool indexUsable = false;
  if (fs::exists(s.root / "index.json", ec)) {
    indexUsable = cache_index::Load(s.root / "index.json", indexed);
    if (!indexUsable) Log::Warning("Package cache: the index was unreadable; rebuilding it from the files");
  }
  // Only files found on disk enter the table, so an index entry whose file has vanished drops out
  // here.
  s.entries.clear();
  for (auto dir = fs::directory_iterator(s.root, ec); !ec && dir != fs::directory_iterator(); dir.increment(ec)) {
    const std::string name = dir->path().filename().string();
    if (!dir->is_directory(ec) || !names::IsPackageName(name)) continue;
    std::error_code ec2;
    for (auto f = fs::directory_iterator(dir->path(), ec2); !ec2 && f != fs::directory_iterator(); f.increment(ec2)) {
      const fs::path file = f->path();
      auto hash = names::VersionHash(file.stem().string());
      // The stem must already be in VersionHash's form, otherwise FileOf would build a different
      // path from the key than the file found.
      if (file.extension() != ".pkg" || !hash || *hash != file.stem().string()) {
        // Temporary files of an interrupted store.
        if (file.filename().string().find(".tmp-") != std::string::npos) fs::remove(file, ec2);
        continue;
      }
      CacheKey k{name, *hash};
      auto known = indexed.find(k);
      const CacheEntry* was = known != indexed.end() ? &known->second : nullptr;
      // A file the index does not know takes its modification time as last use, so it ages from
      // when it was written.
      CacheEntry e{static_cast<uint64_t>(fs::file_size(file, ec2)), was ? was->lastUsed : FileTimeSeconds(file),
                   FileTicks(file)};
      // Read again only what changed since the index last saw it.
      if (was && was->checked && was->size == e.size && was->fileTime == e.fileTime) {
        // An index entry with the same size and file time lends its CRC-32 without a read; a copy
        // rewritten with equal length but a new time goes through CheckCachedFile.
        e.crc = was->crc;
      } else {
        std::string why;
        auto crc = CheckCachedFile(file, e.size, was, s.options.maxBytes, why);
        if (!crc) {
          fs::remove(file, ec2);
          Log::Warning("Package cache: the cached package '{}' version {} is damaged ({}); it was removed and is "
                       "fetched again when next needed",
                       name, *hash, why);
          continue;
        }
        e.crc = *crc;
      }
      e.checked = true;
      s.entries[k] = e;
    }
  }
  s.Prune();
  // Rewriting an unchanged index costs two fsyncs at every start.
  if (!indexUsable || s.entries != indexed) s.SaveIndex();
  else s.indexCurrent = true;
  s.ready = true;
}

bool PackageCache::IsReady() const { return m_state->ready; }

std::vector<std::string> PackageCache::CachedVersions(std::string_view name) const {
  std::vector<std::pair<int64_t, std::string>> found;
  if (!names::IsPackageName(name)) return {};
  for (const auto& [k, e] : m_state->entries) {
    // Expired versions are hidden here even though their files remain until the next Prune.
    if (k.first == name && !m_state->Expired(e)) found.emplace_back(e.lastUsed, k.second);
  }
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first > b.first; });
  std::vector<std::string> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

// Answers from the table without touching the disk, so a file deleted since the scan still counts
// until Load fails on it.
bool PackageCache::IsCached(std::string_view name, std::string_view hash) const {
  auto h = names::VersionHash(hash);
  if (!h || !names::IsPackageName(name)) return false;
  auto it = m_state->entries.find({std::string(name), *h});
  return it != m_state->entries.end() && !m_state->Expired(it->second);
}

bool PackageCache::AnyCached(std::string_view name) const { return !CachedVersions(name).empty(); }

uint64_t PackageCache::TotalBytes() const {
  uint64_t total = 0;
  for (const auto& [k, e] : m_state->entries) total += e.size;
  return total;
}

// The version to keep need not be cached itself; in that case every version of the name that is
// not loaded goes.
bool PackageCache::ClearOtherVersions(std::string_view name, std::string_view hash) {
  auto key = CheckKey(name, hash);
  if (!key) return false;
  bool all = true;
  std::vector<CacheKey> drop;
  for (const auto& [k, e] : m_state->entries) {
    if (k.first != key->first || k == *key) continue;
    if (m_state->IsLoaded(k)) all = false;
    else drop.push_back(k);
  }
  for (const auto& k : drop) m_state->Remove(k);
  m_state->SaveIndex();
  return all;
}

bool PackageCache::ClearAllVersions(std::string_view name) {
  if (!names::IsPackageName(name)) {
    Log::Warning("Package cache: refused package name '{}'", name);
    return false;
  }
  // Nothing is removed until the whole table has been walked, so meeting a loaded version leaves
  // the others in place. A name with no cached versions returns true.
  std::vector<CacheKey> drop;
  for (const auto& [k, e] : m_state->entries) {
    if (k.first != name) continue;
    if (m_state->IsLoaded(k)) return false;
    drop.push_back(k);
  }
  for (const auto& k : drop) m_state->Remove(k);
  m_state->SaveIndex();
  return true;
}

bool PackageCache::ClearAll() {
  // All entries are tested before the first removal, which makes the clearing all or nothing.
  for (const auto& [k, e] : m_state->entries) {
    if (m_state->IsLoaded(k)) return false;
  }
  std::vector<CacheKey> drop;
  for (const auto& [k, e] : m_state->entries) drop.push_back(k);
  for (const auto& k : drop) m_state->Remove(k);
  m_state->SaveIndex();
  return true;
}

std::shared_ptr<Package> PackageCache::Load(std::string_view name, std::string_view hash) {
  auto key = CheckKey(name, hash);
  if (!key) return nullptr;
  std::string error;
  auto p = m_state->Load(*key, error);
  if (!p) Log::Error("Package cache: {}", error);
  return p;
}

// Downloads look the fetcher up when they start, so a change affects later ones and not those
// already under way.
void PackageCache::SetFetcher(Fetcher fetcher) { CurrentFetcher() = std::move(fetcher); }

PackageCache* PackageCache::Instance() { return Global().get(); }

// Replaces an existing instance, so references and pointers to the old one become invalid, and its
// unfinished downloads report that the cache was closed.
PackageCache& PackageCache::OpenInstance(const fs::path& dataDir, PackageCacheOptions options) {
  Global() = std::make_unique<PackageCache>(dataDir, std::move(options));
  Global()->Scan();
  return *Global();
}

void PackageCache::CloseInstance() { Global().reset(); }

}  // namespace engine
