#pragma once
// A download cache fed from a map instead of the network: packages are looked up by the
// last part of the URL; every asked URL is kept in order.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/crypto/Bytes.h"
#include "platform/storage/PackageCache.h"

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
  static void Remove() {
    engine::PackageCache::SetFetcher({});
    engine::PackageCache::CloseInstance();
  }
};

}  // namespace testsupport
