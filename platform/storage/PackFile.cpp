/*
 * Builds and reads the one-file package form on in-memory byte buffers. Read parses the header and
 * entry table into a Layout, and Extract uses that layout to cut out one entry and check its
 * bytes; Verify runs both over a whole file. PackFolder gathers a folder's files and hands them to
 * Write, which lays them out in the order Read expects. Failures come back as an empty optional or
 * false, and no state is kept between calls.
 */
#include "platform/storage/PackFile.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/crypto/Hash.h"
#include "platform/storage/Files.h"
#include "platform/storage/LittleEndian.h"
#include "platform/storage/Manifest.h"
#include "platform/storage/Names.h"

namespace engine::pack {
namespace {
constexpr char kMagic[8] = {'W', 'F', 'P', 'K', 'G', '0', '1', '\0'};
constexpr uint32_t kMaxEntries = 65536;
constexpr uint32_t kMaxManifest = 16u << 20;

using Reader = le::Reader;
}  // namespace

// A linear search. The pointer aims into this layout's entries, so it is good only while the
// layout lives and the vector is unchanged.
const Entry* Layout::Find(std::string_view file) const {
  for (const auto& e : entries) {
    if (e.file == file) return &e;
  }
  return nullptr;
}

std::optional<Layout> Read(crypto::ByteView data, std::string& error) {
  auto fail = [&](const char* why) {
    error = why;
    return std::nullopt;
  };
  if (data.size() < sizeof kMagic || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) {
    return fail("not a package file");
  }
  Reader r{data, sizeof kMagic};
  uint32_t manifestSize = 0, count = 0;
  if (!r.Int(manifestSize) || !r.Int(count)) return fail("truncated header");
  // Both limits hold before reserve uses the count, so a header claiming four billion entries is
  // refused without allocating for them.
  if (manifestSize > kMaxManifest || count > kMaxEntries) return fail("header out of range");
  Layout l;
  l.entries.reserve(count);
  std::set<std::string, std::less<>> seen;
  for (uint32_t i = 0; i < count; ++i) {
    Entry e;
    uint16_t pathSize = 0;
    if (!r.Int(pathSize) || !r.Str(pathSize, e.file) || !r.Int(e.offset) || !r.Int(e.size) || !r.Int(e.crc)) {
      return fail("truncated entry table");
    }
    auto checked = names::AssetPath(e.file);
    // A path that AssetPath would alter is refused, not rewritten, so the duplicate test below
    // compares one spelling.
    if (!checked || *checked != e.file) return fail("entry with a refused path");
    if (!seen.insert(e.file).second) return fail("entry listed twice");
    l.entries.push_back(std::move(e));
  }
  if (!r.Str(manifestSize, l.manifest)) return fail("truncated manifest");
  l.dataStart = r.at;
  const uint64_t dataSize = data.size() - r.at;
  for (const auto& e : l.entries) {
    // Subtracting after the offset test avoids a sum that could wrap: with 100 data bytes, offset
    // 90 and size 20 fail because only 10 remain.
    if (e.offset > dataSize || e.size > dataSize - e.offset) return fail("entry outside the file");
  }
  return l;
}

std::optional<crypto::Bytes> Extract(crypto::ByteView data, const Layout& layout, const Entry& e) {
  // The bounds are tested again because data and layout arrive as separate arguments and need not
  // belong together.
  if (layout.dataStart > data.size() || e.offset > data.size() - layout.dataStart ||
      e.size > data.size() - layout.dataStart - e.offset) {
    return std::nullopt;
  }
  auto slice = data.subspan(static_cast<size_t>(layout.dataStart + e.offset), static_cast<size_t>(e.size));
  if (crypto::Crc32(slice) != e.crc) return std::nullopt;
  return crypto::Bytes(slice.begin(), slice.end());
}

bool Verify(crypto::ByteView data, std::string& error) {
  auto layout = Read(data, error);
  if (!layout) return false;
  if (!Manifest::Parse(layout->manifest, error)) {
    error = "unreadable manifest: " + error;
    return false;
  }
  // Table order need not follow the offsets, hence the maximum: entries ending at 50 and 80 after
  // a data start of 200 require exactly 280 bytes.
  uint64_t end = 0;
  for (const auto& e : layout->entries) {
    if (!Extract(data, *layout, e)) {
      error = "entry " + e.file + " fails its CRC-32";
      return false;
    }
    end = std::max(end, e.offset + e.size);
  }
  if (layout->dataStart + end != data.size()) {
    error = "bytes after the last entry";
    return false;
  }
  return true;
}

crypto::Bytes Write(std::string_view manifestJson, const std::vector<std::pair<std::string, crypto::Bytes>>& files) {
  crypto::Bytes out(kMagic, kMagic + sizeof kMagic);
  le::Put<uint32_t>(out, static_cast<uint32_t>(manifestJson.size()));
  le::Put<uint32_t>(out, static_cast<uint32_t>(files.size()));
  // These offsets rely on the last loop appending the data in the same order: files of 10 and 5
  // bytes get offsets 0 and 10.
  uint64_t offset = 0;
  for (const auto& [path, bytes] : files) {
    le::Put<uint16_t>(out, static_cast<uint16_t>(path.size()));
    out.insert(out.end(), path.begin(), path.end());
    le::Put<uint64_t>(out, offset);
    le::Put<uint64_t>(out, bytes.size());
    le::Put<uint32_t>(out, crypto::Crc32(bytes));
    offset += bytes.size();
  }
  out.insert(out.end(), manifestJson.begin(), manifestJson.end());
  for (const auto& f : files) out.insert(out.end(), f.second.begin(), f.second.end());
  return out;
}

std::optional<crypto::Bytes> PackFolder(const std::filesystem::path& folder, std::string& error) {
  auto manifestBytes = files::ReadAll(folder / "manifest.json", kMaxManifest);
  if (!manifestBytes) {
    error = "no readable manifest.json";
    return std::nullopt;
  }
  const std::string text = crypto::ToString(*manifestBytes);
  auto manifest = Manifest::Parse(text, error);
  if (!manifest) return std::nullopt;
  std::vector<std::pair<std::string, crypto::Bytes>> contents;
  std::set<std::string> added;
  for (const auto& a : manifest->assets) {
    // Several assets may name one file; it is packed once, because Read refuses a path listed
    // twice.
    if (!added.insert(a.file).second) continue;
    auto bytes = files::ReadAll(folder / a.file);
    if (!bytes) {
      error = "cannot read " + a.file;
      return std::nullopt;
    }
    contents.emplace_back(a.file, std::move(*bytes));
  }
  return Write(text, contents);
}

}  // namespace engine::pack
