/*
 * Keeps opened packages in a small list that is searched by name from the front. A load answers
 * from that list, then from packages the engine already has open, and only then opens the
 * streaming folder's copy. The asynchronous load reads and fills the same list, so both ways of
 * loading share one package per name.
 */
#include "data/AssetBundleManager.h"

#include <algorithm>

#include "data/DataServiceCheck.h"
#include "platform/core/Log.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Names.h"
#include "platform/storage/Package.h"
#include "platform/storage/Packages.h"

void AssetBundleManager::OnCreate() { KeepFirstService(*this, Instance() == this); }

AssetBundleManager::Bundle AssetBundleManager::GetAssetBundle(const std::string& name) const {
  for (const auto& [n, b] : m_Dict) {
    if (n == name) return b;
  }
  return nullptr;
}

// Replacing keeps the entry's place in the list and never adds a second one for the name. The
// package that was there is released but not closed.
void AssetBundleManager::Put(const std::string& name, const Bundle& bundle) {
  for (auto& [n, b] : m_Dict) {
    if (n == name) {
      b = bundle;
      return;
    }
  }
  m_Dict.emplace_back(name, bundle);
}

AssetBundleManager::Bundle AssetBundleManager::Load(const std::string& name) {
  // An entry holding null counts as a miss here, just like a name that was never loaded.
  if (auto cached = GetAssetBundle(name)) return cached;
  if (!engine::names::IsPackageName(name)) {
    engine::Log::Warning("AssetBundleManager: refused package name '{}'", name);
    return nullptr;
  }
  // An asynchronous load of the name may have opened it already; opening it again fails.
  auto bundle = engine::Packages::Find(name);
  if (!bundle) bundle = engine::Packages::Open(engine::Assets::StreamingFolder() / name);
  // A failed load is not kept: a later load of the name (or a download) may still succeed.
  if (bundle) Put(name, bundle);
  return bundle;
}

void AssetBundleManager::LoadAsync(const std::string& name, LoadCallBack callBack) {
  StartTask(LoadAsyncTask(name, std::move(callBack)));
}

void AssetBundleManager::Unload(const std::string& name, bool unloadAllLoadedObjects) {
  auto it = std::find_if(m_Dict.begin(), m_Dict.end(), [&](const auto& e) { return e.first == name; });
  if (it == m_Dict.end()) return;
  // The copy keeps the package alive past the erase, which destroys the entry and makes the
  // iterator unusable.
  Bundle bundle = it->second;
  m_Dict.erase(it);
  if (bundle) bundle->Close(unloadAllLoadedObjects);
}

void AssetBundleManager::Unload(const Bundle& asset, bool unloadAllLoadedObjects) {
  if (!asset) return;
  // Closing comes before the search, so a package that no entry holds is closed as well.
  asset->Close(unloadAllLoadedObjects);
  for (auto it = m_Dict.rbegin(); it != m_Dict.rend(); ++it) {
    if (it->second == asset) {
      // A reverse iterator's base() is one element past it, hence the step first: for the last of
      // three entries, next(it).base() is begin() + 2, that same entry.
      m_Dict.erase(std::next(it).base());
      return;
    }
  }
}
