#pragma once
// One line of the download list: a package the backend's public files hold, with the
// checksum and version the cache keys it by and its size.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct scr_00_40_AssetBundle_FileInfoI {
  std::string m_strName;
  uint32_t m_uiCRC = 0;
  std::string m_strVerHash;
  int64_t m_lFileSize = 0;

  // One JSON object with exactly the four keys; none when the line does not read so, or
  // the name is not a package name, or the hash is not 32 hex digits.
  static std::optional<scr_00_40_AssetBundle_FileInfoI> FromLine(std::string_view line);
  // Every line of the list text in order; a line that does not read is skipped with a Warning.
  static std::vector<scr_00_40_AssetBundle_FileInfoI> ReadList(std::string_view text);
};
