#pragma once
// Plain file functions for the device services: the temporary cache folder (owner
// only), whole-file reads and writes, and unique temporary files for sharing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::device {

struct Files {
  // $XDG_CACHE_HOME/wispfell/tmp (else ~/.cache/wispfell/tmp, else the system temporary
  // folder's wispfell-<uid>), or the folder set; made 0700 on first use. Empty, with
  // an Error, when it is not a folder of ours (a link, another owner).
  static std::filesystem::path TemporaryCacheFolder();
  static void SetTemporaryCacheFolder(std::filesystem::path folder);

  static std::optional<std::string> ReadText(const std::filesystem::path& file);
  static std::optional<crypto::Bytes> ReadBytes(const std::filesystem::path& file);
  // Replaces the whole file (temporary file, then rename).
  static bool WriteText(const std::filesystem::path& file, std::string_view text);
  static bool WriteBytes(const std::filesystem::path& file, crypto::ByteView bytes);
  static bool Exists(const std::filesystem::path& path);
  // A file, or an empty folder; false when nothing was there or it stayed.
  static bool Delete(const std::filesystem::path& path);
  // With its parents; true when it exists afterwards.
  static bool CreateFolder(const std::filesystem::path& folder);
  // A new empty file (mode 0600) in the temporary cache folder whose name ends with
  // suffix ([A-Za-z0-9._-], at most 32 characters).
  static std::optional<std::filesystem::path> CreateUniqueTempFile(std::string_view suffix);
};

// Seconds east of UTC of local time at that instant (the C library's zone, TZ).
long UtcOffsetSeconds(long long unixSeconds);

}  // namespace engine::device
