// The cache check and the download run, tasks resumed once per frame.
#include "field/core/scr_03_91_FieldDebugCtrl.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Package.h"
#include "platform/storage/PackageCache.h"

using Mgr = scr_00_40_AssetBundleDLManager;
using Dbg = scr_03_91_FieldDebugCtrl;

void Mgr::StartCheckCache() {
  if (IsBusy()) {
    engine::Log::Warning("AssetBundleDL: a cache check was asked for while a check or a download runs; refused");
    return;
  }
  // READY replaces an earlier CACHE_CHECKED at once, so a caller polling m_eState cannot take the
  // old result for the new one.
  m_eState = eSTATE::READY;
  m_lstDLCtrls.clear();
  m_IsChecking = true;
  StartTask(CheckCacheTask());
}

engine::Task Mgr::CheckCacheTask() {
  while (!IsCacheReady()) co_await engine::NextFrame{};
  // From here to the end the task does not suspend, so no other frame code can see the list half
  // filled although the flag is already down.
  m_IsChecking = false;
  if (m_aryABDLFileInfos.empty()) {
    m_eState = eSTATE::CACHE_CHECKED;
    co_return;
  }
  m_eState = eSTATE::CACHE_CHECKING;
  engine::PackageCache* cache = engine::PackageCache::Instance();
  for (const auto& info : m_aryABDLFileInfos) {
    Ctrl ctrl(info);
    const std::string& device = ctrl.m_strNameForDevice;
    const std::vector<std::string> versions = cache ? cache->CachedVersions(device) : std::vector<std::string>{};
    if (versions.empty()) Dbg::printDbgMsg("ABDL No Cache : " + device);
    bool stale = false;
    // All versions are walked, even after a match. If the cache holds A and B and the list names
    // B, the entry is COMPLETE and A is cleared; if it holds only A, A is cleared and the entry
    // stays READY.
    for (const std::string& hash : versions) {
      if (hash == info.m_strVerHash) {
        Dbg::printDbgMsg("ABDL Exist Cache : " + device);
        ctrl.m_eState = Ctrl::eState::COMPLETE;
      } else {
        stale = true;
      }
    }
    if (stale) {
      Dbg::printDbgMsg("ABDL Del Cache : " + device);
      // stale can only be set by a version the cache returned, so cache is not null here.
      cache->ClearOtherVersions(device, info.m_strVerHash);
    }
    m_lstDLCtrls.push_back(std::move(ctrl));
  }
  m_eState = eSTATE::CACHE_CHECKED;
}

// The result is true for a refusal as well; m_eState tells whether a run is going.
bool Mgr::ReqDownloadAssetBundles() {
  if (IsBusy()) {
    engine::Log::Warning("AssetBundleDL: a download was asked for while a check or a download runs; refused");
    return true;
  }
  m_iDLCnt = m_iDLCntMax = m_iDLSize = m_iDLSizeMax = 0;
  for (const Ctrl& c : m_lstDLCtrls) {
    if (c.m_eState == Ctrl::eState::COMPLETE) continue;
    ++m_iDLCntMax;
    m_iDLSizeMax = AddSize(m_iDLSizeMax, c.m_pDLFileI.m_lFileSize);
  }
  // Set before the task starts: with nothing left to fetch the task gets to DOWNLOADED without
  // suspending, and a later assignment could overwrite that.
  m_eState = eSTATE::DOWNLOAING;
  StartTask(DownloadRunTask());
  return true;
}

engine::Task Mgr::DownloadRunTask() {
  for (Ctrl& c : m_lstDLCtrls) {
    // Only COMPLETE is passed over, so a package that ended in ERR_END is tried again by the next
    // run.
    if (c.m_eState == Ctrl::eState::COMPLETE) continue;
    // The pointer must outlive the wait. Elements of a std::list keep their address, and
    // StartCheckCache, which clears the list, is refused during a run.
    co_await DownloadOneTask(&c);
    // Failed packages count too: with three to fetch and one failing, the count still ends at 3 /
    // 3. DOWNLOADED therefore means each was tried, and IsNeedDownload tells whether some are
    // left.
    ++m_iDLCnt;
    m_iDLSize = AddSize(m_iDLSize, c.m_pDLFileI.m_lFileSize);
  }
  m_eState = eSTATE::DOWNLOADED;
}

engine::Task Mgr::DownloadOneTask(Ctrl* ctrl) {
  ctrl->m_eState = Ctrl::eState::DOWNLOADING;
  Dbg::printDbgMsg("AssetBudle DL Exec");
  engine::PackageCache* cache = engine::PackageCache::Instance();
  if (!cache) {
    Dbg::printDbgMsg("AssetBudle DL Error : no package cache");
    ctrl->m_eState = Ctrl::eState::ERR_END;
    co_return;
  }
  const std::string url = STR_ABDL_SVR_DIR_PATH() + "/" + ctrl->m_strNameForDevice;
  auto request = cache->DownloadAndCache(url, ctrl->m_strNameForDevice, ctrl->m_pDLFileI.m_strVerHash,
                                         ctrl->m_pDLFileI.m_uiCRC);
  co_await request;
  if (request->networkError || request->httpError || !request->package) {
    Dbg::printDbgMsg("AssetBudle DL Error : " + request->error);
    engine::Log::Info("AssetBundleDL: {} failed: {}", ctrl->m_strNameForDevice, request->error);
    ctrl->m_eState = Ctrl::eState::ERR_END;
    co_return;
  }
  // Kept in the cache for later loading, not in memory.
  request->package->Close(true);
  ctrl->m_eState = Ctrl::eState::COMPLETE;
  engine::Log::Info("AssetBundleDL: {} cached", ctrl->m_strNameForDevice);
}
