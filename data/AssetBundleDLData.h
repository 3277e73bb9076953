#pragma once
// What the download cache knows of one package: the key it is cached under and the
// checksum the download must match.
#include <cstdint>
#include <string>

struct AssetBundleDLData {
  // The download cache's key: the package's name for the device and its version hash.
  struct CachedAssetBundle {
    std::string name;
    std::string hash;
  };

  CachedAssetBundle m_CachedAssetBundle;
  uint32_t m_Crc = 0;
};
