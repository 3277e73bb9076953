// pack-download: packs a package folder into the single-file download form and writes
// the download-list line that names it.
//   pack-download FOLDER NAME OUT_PACKAGE OUT_LIST
// The list line carries the CRC-32, a version hash (the first 128 bits of the packed
// bytes' SHA-256, as 32 hex digits) and the size of the packed file.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Hash.h"
#include "platform/formats/Json.h"
#include "platform/storage/PackFile.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: pack-download FOLDER NAME OUT_PACKAGE OUT_LIST\n";
    return 2;
  }
  std::string error;
  auto bytes = engine::pack::PackFolder(argv[1], error);
  if (!bytes) {
    std::cerr << "pack-download: " << error << "\n";
    return 1;
  }
  const auto digest = engine::crypto::Sha256(*bytes);
  const std::string hash = engine::crypto::ToHex({digest.data(), 16});
  engine::json::Value line = engine::json::Value::object();
  line["m_strName"] = argv[2];
  line["m_uiCRC"] = engine::crypto::Crc32(*bytes);
  line["m_strVerHash"] = hash;
  line["m_lFileSize"] = bytes->size();
  std::ofstream pkg(argv[3], std::ios::binary | std::ios::trunc);
  pkg.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
  std::ofstream list(argv[4], std::ios::binary | std::ios::trunc);
  list << engine::json::Dump(line) << "\n";
  if (!pkg || !list) {
    std::cerr << "pack-download: cannot write the outputs\n";
    return 1;
  }
  return 0;
}
