#pragma once
// The cache of loaded content packages by name: each package is loaded once and shared
// by all users until it is unloaded. A package is looked for in the streaming folder
// first, then in the download cache.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/AssetBundleDLData.h"
#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"

namespace engine {
class Package;
}

class AssetBundleManager : public SingletonComponent<AssetBundleManager> {
 public:
  enum class eERROR_LIST : int { NONE = 0, CHASH = 1, NETWORK = 2 };

  using Bundle = std::shared_ptr<engine::Package>;
  using LoadCallBack = std::function<void(eERROR_LIST, Bundle)>;
  // The download manager's lookup of a name's download-cache entry; false when it has none.
  using CachedBundleFinder = std::function<bool(const std::string& name, AssetBundleDLData& data)>;

  Bundle Load(const std::string& name);
  Bundle GetAssetBundle(const std::string& name) const;
  void LoadAsync(const std::string& name, LoadCallBack callBack);
  // Resumed once per frame; run it on this manager (LoadAsync does).
  engine::Task LoadAsyncTask(std::string name, LoadCallBack callBack);
  void Unload(const std::string& name, bool unloadAllLoadedObjects);
  void Unload(const Bundle& asset, bool unloadAllLoadedObjects);

  // Set by the download manager while it lives; without one nothing is downloaded.
  static void SetCachedBundleFinder(CachedBundleFinder finder);
  // The backend's public-files address for this application (a setting, ending in "/").
  static void SetPublicFilesPath(std::string path);
  static const std::string& PublicFilesPath();

  void OnCreate() override;

  // Insertion order is kept: unloading by package removes the last entry holding it.
  std::vector<std::pair<std::string, Bundle>> m_Dict;

 private:
  // One load in progress; later callers of the same name wait for it and share its result.
  struct Flight {
    bool done = false;
    eERROR_LIST result = eERROR_LIST::CHASH;
    Bundle bundle;
  };

  void Put(const std::string& name, const Bundle& bundle);
  engine::Task LoadFromStreamingFolder(std::string name, std::shared_ptr<Flight> flight);
  engine::Task LoadFromDownloadCache(std::string name, std::shared_ptr<Flight> flight);

  std::map<std::string, std::shared_ptr<Flight>, std::less<>> m_Flights;
};
