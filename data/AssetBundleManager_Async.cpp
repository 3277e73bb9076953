// The asynchronous load: streaming folder first, then the download cache.
#include <filesystem>

#include "data/AssetBundleManager.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Names.h"
#include "platform/storage/Package.h"
#include "platform/storage/PackageCache.h"
#include "platform/storage/Packages.h"

namespace {
namespace fs = std::filesystem;

AssetBundleManager::CachedBundleFinder& Finder() {
  static AssetBundleManager::CachedBundleFinder f;
  return f;
}
std::string& PublicPath() {
  static std::string p;
  return p;
}
ENGINE_STATICS_RESET([] {
  Finder() = nullptr;
  PublicPath().clear();
});

struct LocalRequest {
  bool networkError = false;
  bool protocolError = false;
};

// The local request for a package path is a file probe: a package folder or a packed file.
LocalRequest RequestLocal(const fs::path& path) {
  std::error_code ec;
  fs::path packed = path;
  packed += ".pkg";
  const bool found = fs::is_regular_file(path / "manifest.json", ec) || fs::is_regular_file(packed, ec);
  return {!found, false};
}
}  // namespace

void AssetBundleManager::SetCachedBundleFinder(CachedBundleFinder finder) { Finder() = std::move(finder); }
void AssetBundleManager::SetPublicFilesPath(std::string path) { PublicPath() = std::move(path); }
const std::string& AssetBundleManager::PublicFilesPath() { return PublicPath(); }

engine::Task AssetBundleManager::LoadAsyncTask(std::string name, LoadCallBack callBack) {
  if (Bundle cached = GetAssetBundle(name)) {
    if (!callBack) co_return;
    co_await engine::NextFrame{};
    callBack(eERROR_LIST::NONE, cached);
    co_return;
  }
  std::shared_ptr<Flight> flight;
  if (auto it = m_Flights.find(name); it != m_Flights.end()) {
    // Opening a package twice fails, so a second caller shares the first one's load.
    flight = it->second;
    while (!flight->done) co_await engine::NextFrame{};
  } else {
    flight = std::make_shared<Flight>();
    m_Flights.emplace(name, flight);
    if (engine::names::IsPackageName(name)) {
      co_await LoadFromStreamingFolder(name, flight);
      if (!flight->bundle) co_await LoadFromDownloadCache(name, flight);
    } else {
      engine::Log::Warning("AssetBundleManager: refused package name '{}'", name);
    }
    if (flight->bundle) Put(name, flight->bundle);
    flight->done = true;
    if (auto it = m_Flights.find(name); it != m_Flights.end() && it->second == flight) m_Flights.erase(it);
  }
  if (callBack) callBack(flight->result, flight->bundle);
}

engine::Task AssetBundleManager::LoadFromStreamingFolder(std::string name, std::shared_ptr<Flight> flight) {
  const fs::path path = engine::Assets::StreamingFolder() / name;
  const LocalRequest request = RequestLocal(path);
  co_await engine::NextFrame{};
  engine::Log::Info("bundlePath:{}, {}, {}", path.string(), request.networkError, request.protocolError);
  if (request.networkError || request.protocolError) co_return;
  auto open = engine::Packages::OpenAsync(path);
  co_await open;
  // A synchronous Load of the name may have opened it meanwhile.
  Bundle bundle = GetAssetBundle(name);
  if (!bundle) bundle = open->package;
  // An unreadable package is not a success: the download cache gets its turn.
  if (!bundle) co_return;
  flight->result = eERROR_LIST::NONE;
  flight->bundle = bundle;
}

engine::Task AssetBundleManager::LoadFromDownloadCache(std::string name, std::shared_ptr<Flight> flight) {
  AssetBundleDLData data;
  engine::PackageCache* cache = engine::PackageCache::Instance();
  if (!Finder() || !Finder()(name, data)) {
    flight->result = eERROR_LIST::CHASH;
    co_return;
  }
  flight->result = eERROR_LIST::NETWORK;
  if (!cache) co_return;
  auto request = cache->DownloadAndCache(PublicPath() + "/" + data.m_CachedAssetBundle.name, data.m_CachedAssetBundle.name,
                                         data.m_CachedAssetBundle.hash, data.m_Crc);
  co_await request;
  // Any download without a package (network, status, CRC) is a failure, never NONE.
  Bundle bundle = GetAssetBundle(name);
  if (bundle && request->package) request->package->Close(false);
  if (!bundle) bundle = request->package;
  if (!bundle) co_return;
  flight->result = eERROR_LIST::NONE;
  flight->bundle = bundle;
}
