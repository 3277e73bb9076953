#pragma once
// The single-file package form used for downloads:
//   "WFPKG01\0", u32 manifest size, u32 entry count,
//   per entry: u16 path size, path, u64 offset, u64 size, u32 CRC-32,
//   manifest.json bytes, then the data region (offsets count from its start).
// All integers little-endian. Every field is bounds-checked on reading.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/crypto/Bytes.h"

namespace engine::pack {

struct Entry {
  std::string file;
  uint64_t offset = 0;
  uint64_t size = 0;
  uint32_t crc = 0;
};

struct Layout {
  std::string manifest;
  std::vector<Entry> entries;
  uint64_t dataStart = 0;

  const Entry* Find(std::string_view file) const;
};

std::optional<Layout> Read(crypto::ByteView data, std::string& error);

// The whole file as the format checks it: its layout, a readable manifest, every entry's
// CRC-32 and no bytes past the last entry. False with the first fault.
bool Verify(crypto::ByteView data, std::string& error);

// The bytes of one entry after its CRC check; nullopt when it does not match.
std::optional<crypto::Bytes> Extract(crypto::ByteView data, const Layout& layout, const Entry& e);

crypto::Bytes Write(std::string_view manifestJson,
                    const std::vector<std::pair<std::string, crypto::Bytes>>& files);

// Packs a package folder: its manifest.json and every file the manifest lists.
std::optional<crypto::Bytes> PackFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace engine::pack
