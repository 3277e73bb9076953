/*
 * Converts the cache's entry map to and from JSON text. Load reads the file and passes it to
 * Parse; Save writes the shape Parse accepts and replaces the file atomically. Parse skips bad
 * entries one by one but fails when the root or the list has the wrong shape, and the output is
 * cleared first, so a failure leaves it empty.
 */
#include "platform/storage/CacheIndex.h"

#include "platform/formats/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Names.h"

namespace engine::cache_index {

bool Load(const std::filesystem::path& file, CacheEntries& out) {
  out.clear();
  auto bytes = files::ReadAll(file, size_t(16) << 20);
  return bytes && Parse(crypto::ToString(*bytes), out);
}

bool Parse(std::string_view text, CacheEntries& out) {
  out.clear();
  auto root = json::Parse(text, 8);
  if (!root || !root->is_object()) return false;
  auto list = root->find("entries");
  if (list == root->end() || !list->is_array()) return false;
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    auto name = e.find("name"), hash = e.find("hash"), size = e.find("size"), used = e.find("lastUsed");
    if (name == e.end() || hash == e.end() || size == e.end() || used == e.end() || !name->is_string() ||
        !hash->is_string() || !size->is_number_unsigned() || !used->is_number_integer()) {
      continue;
    }
    // Lower-cased here, so hashes that differ in letter case give the same key.
    auto h = names::VersionHash(hash->get<std::string>());
    if (!h || !names::IsPackageName(name->get<std::string>())) continue;
    CacheEntry entry{size->get<uint64_t>(), used->get<int64_t>()};
    // Written since files are verified; an index without them has every file checked.
    auto time = e.find("fileTime"), crc = e.find("crc");
    // The range is tested at 64 bits, before the cast to 32 could cut a larger number down to a
    // plausible CRC.
    if (time != e.end() && crc != e.end() && time->is_number_integer() && crc->is_number_unsigned() &&
        crc->get<uint64_t>() <= 0xFFFFFFFFu) {
      entry.fileTime = time->get<int64_t>();
      entry.crc = static_cast<uint32_t>(crc->get<uint64_t>());
      entry.checked = true;
    }
    // If a name and hash pair occurs twice, the later entry wins.
    out[{name->get<std::string>(), *h}] = entry;
  }
  return true;
}

bool Save(const std::filesystem::path& file, const CacheEntries& entries) {
  json::Value list = json::Value::array();
  for (const auto& [key, e] : entries) {
    json::Value entry = {{"name", key.first}, {"hash", key.second}, {"size", e.size}, {"lastUsed", e.lastUsed}};
    // Leaving both fields out makes Parse restore the entry with `checked` false.
    if (e.checked) {
      entry["fileTime"] = e.fileTime;
      entry["crc"] = e.crc;
    }
    list.push_back(std::move(entry));
  }
  json::Value root = {{"version", 1}, {"entries", std::move(list)}};
  return files::WriteAtomic(file, crypto::AsBytes(json::Dump(root)));
}

}  // namespace engine::cache_index
