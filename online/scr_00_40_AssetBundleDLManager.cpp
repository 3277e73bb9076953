// Creation, the lookups and the cache clear; the check and the run are in _Tasks.
#include "online/scr_00_40_AssetBundleDLManager.h"

#include "data/AssetBundleManager.h"
#include "data/ConstantDefines.h"
#include "platform/core/Log.h"
#include "platform/storage/Asset.h"
#include "platform/storage/PackageCache.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Mgr = scr_00_40_AssetBundleDLManager;

std::string Mgr::STR_ABDL_SVR_DIR_PATH() { return ConstantDefines::AssetBundleList::PUBLIC_FILES_URL(); }

// The hooks below are shared by the whole program, so a copy that does not pass ServiceCheck has
// to leave before it touches them.
void Mgr::OnCreate() {
  if (!ServiceCheck(refacc)) return;
  if (engine::PackageCache* cache = engine::PackageCache::Instance()) {
    cache->SetLimits(CACHE_ENABLE_PERIOD, uint64_t(CACHE_SIZE));
  }
  m_lstDLCtrls.clear();
  // Reads the packaged entries only. m_lstDLCtrls stays empty until a cache check fills it, and
  // until then the finder below finds nothing.
  if (DLAssetBundleListFile) m_aryABDLFileInfos = scr_00_40_AssetBundle_FileInfoI::ReadList(DLAssetBundleListFile->text());

  using Links = scr_00_00_SystemBaseLinks;
  // The hooks hold a Ref, not a raw pointer, and each falls back to a fixed answer once the
  // manager is gone. IsCacheReady then answers true, so that a caller waiting on it is not held
  // up.
  engine::Ref<Mgr> self = this;
  Links::StartCheckCache = [self] {
    if (Mgr* m = self.Get()) m->StartCheckCache();
  };
  Links::IsCacheReady = [self] {
    Mgr* m = self.Get();
    return !m || m->IsCacheReady();
  };
  Links::IsDLAssetBundle = [self](const std::string& name) {
    Mgr* m = self.Get();
    return m && m->IsDLAssetBundle(name);
  };
  // A listed package is fetched again when the cache lost it, so the finder answers for
  // every listed entry, cached or not.
  AssetBundleManager::SetCachedBundleFinder([self](const std::string& name, AssetBundleDLData& data) {
    Mgr* m = self.Get();
    if (!m) return false;
    AssetBundleDLData found;
    m->GetCachedAssetBundle(name, found);
    if (found.m_CachedAssetBundle.name.empty()) return false;
    data = found;
    return true;
  });
  AssetBundleManager::SetPublicFilesPath(STR_ABDL_SVR_DIR_PATH());
}

void Mgr::OnDestroyed() {
  // A second copy going leaves the live one installed.
  if (refacc && refacc.Get() != this) return;
  using Links = scr_00_00_SystemBaseLinks;
  Links::StartCheckCache = nullptr;
  Links::IsCacheReady = nullptr;
  Links::IsDLAssetBundle = nullptr;
  AssetBundleManager::SetCachedBundleFinder(nullptr);
  refacc = nullptr;
}

bool Mgr::IsCacheReady() const {
  // Without a cache there is nothing to wait for: every download then fails.
  const engine::PackageCache* cache = engine::PackageCache::Instance();
  return !cache || cache->IsReady();
}

// m_IsChecking covers the wait for the cache, during which m_eState still reads READY.
bool Mgr::IsBusy() const { return m_IsChecking || m_eState == eSTATE::DOWNLOAING; }

// Also rewrites both maxima to what is still missing, so call it before showing them. With sizes
// 100 (COMPLETE), 200 and 300 it leaves a count of 2 and a size of 500.
bool Mgr::IsNeedDownload() {
  m_iDLCntMax = 0;
  m_iDLSizeMax = 0;
  for (const Ctrl& c : m_lstDLCtrls) {
    if (c.m_eState == Ctrl::eState::COMPLETE) continue;
    ++m_iDLCntMax;
    m_iDLSizeMax = AddSize(m_iDLSizeMax, c.m_pDLFileI.m_lFileSize);
  }
  return m_iDLCntMax > 0;
}

int Mgr::GetDLCnt() const {
  int n = 0;
  for (const Ctrl& c : m_lstDLCtrls) n += c.m_eState != Ctrl::eState::COMPLETE ? 1 : 0;
  return n;
}

float Mgr::GetDLSizeMax() const {
  int sum = 0;
  for (const Ctrl& c : m_lstDLCtrls) {
    if (c.m_eState != Ctrl::eState::COMPLETE) sum = AddSize(sum, c.m_pDLFileI.m_lFileSize);
  }
  return float(sum);
}

// A listed entry fills adtBdlData even when the result is false; the result only tells whether the
// cache holds some version under the device name. An unlisted name leaves adtBdlData untouched.
bool Mgr::GetCachedAssetBundle(const std::string& strAstBdlName, AssetBundleDLData& adtBdlData) const {
  const std::string device = Ctrl::GetNameForDevice(strAstBdlName);
  for (const Ctrl& c : m_lstDLCtrls) {
    if (c.m_strNameForDevice != device) continue;
    adtBdlData.m_CachedAssetBundle = {c.m_strNameForDevice, c.m_pDLFileI.m_strVerHash};
    adtBdlData.m_Crc = c.m_pDLFileI.m_uiCRC;
    const engine::PackageCache* cache = engine::PackageCache::Instance();
    return cache && cache->AnyCached(device);
  }
  return false;
}

// Compares the plain list name, without the device suffix, and needs no cache check first.
bool Mgr::IsDLAssetBundle(const std::string& strAstBdlName) const {
  for (const auto& info : m_aryABDLFileInfos) {
    if (info.m_strName == strAstBdlName) return true;
  }
  return false;
}

bool Mgr::ClearAllCaches() {
  if (m_aryABDLFileInfos.empty()) return false;
  engine::PackageCache* cache = engine::PackageCache::Instance();
  bool ok = true;
  size_t index = 0;
  // The check adds one entry per listed package in list order, so index pairs both containers. A
  // cleared entry is built anew and is READY again, which makes the next run fetch it; a failed
  // one keeps its state and the loop goes on.
  for (Ctrl& c : m_lstDLCtrls) {
    if (cache && cache->ClearAllVersions(c.m_strNameForDevice) && index < m_aryABDLFileInfos.size()) {
      c = Ctrl(m_aryABDLFileInfos[index]);
    } else {
      ok = false;
    }
    ++index;
  }
  return ok;
}
