#pragma once
// A download cache fed from a map instead of the network: packages are looked up by the
// last part of the URL; every asked URL is kept in order.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Hash.h"
#include "platform/storage/PackFile.h"
#include "platform/storage/PackageCache.h"
#include "tests/data/LanguageTestPackages.h"

namespace testsupport {

struct FakePackageServer {
  std::map<std::string, engine::crypto::Bytes> files;
  std::vector<std::string> urls;

  // Opens the cache under `dataDir`/data and routes its fetches here.
  void Install(const std::filesystem::path& dataDir) {
    engine::PackageCache::OpenInstance(dataDir / "data").Scan();
    engine::PackageCache::SetFetcher([this](const std::string& url, engine::FetchDone done) {
      urls.push_back(url);
      auto it = files.find(url.substr(url.rfind('/') + 1));
      if (it == files.end()) return done({false, 404, "not found", {}});
      done({false, 200, "", it->second});
    });
  }
  // Packs a package `name` holding one text "Table" (written under srcRoot) and serves it
  // under its device name unless `serve` is false; the CRC of the packed bytes.
  uint32_t Publish(const std::filesystem::path& srcRoot, const std::string& name, const std::string& table,
                   bool serve = true) {
    const auto dir = langtest::WritePackage(srcRoot, name, {{"Table", table}});
    std::string err;
    auto bytes = *engine::pack::PackFolder(dir, err);
    if (serve) files[name + "_android"] = bytes;
    return engine::crypto::Crc32(bytes);
  }
  static void Remove() {
    engine::PackageCache::SetFetcher({});
    engine::PackageCache::CloseInstance();
  }
};

}  // namespace testsupport
