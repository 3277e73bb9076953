#pragma once
// The download cache's record of its entries: size and time of last use per
// (name, version hash), kept in index.json beside the package files.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct CacheEntry {
  uint64_t size = 0;
  int64_t lastUsed = 0;  // seconds since the Unix epoch
  // When `checked`: the file's modification time (file clock ticks) and the CRC-32 of
  // its bytes as last verified; a file still of that size and time is not read again.
  int64_t fileTime = 0;
  uint32_t crc = 0;
  bool checked = false;
  bool operator==(const CacheEntry&) const = default;
};

using CacheKey = std::pair<std::string, std::string>;  // (name, lower-case hash)
using CacheEntries = std::map<CacheKey, CacheEntry>;

namespace cache_index {
// Entries with refused names or hashes are dropped; an unreadable file gives false.
bool Load(const std::filesystem::path& file, CacheEntries& out);
// The same from the file's text.
bool Parse(std::string_view text, CacheEntries& out);
bool Save(const std::filesystem::path& file, const CacheEntries& entries);
}  // namespace cache_index

}  // namespace engine
