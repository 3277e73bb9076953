#pragma once
// The content packages fetched from the backend's public files: the packaged list read
// at creation, the cache check (listed versions cached are complete, stale ones go), a
// download run one package at a time, the lookups of the package cache and the field,
// and the cache clear of the options screen. Lives for the whole run.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "data/AssetBundleDLData.h"
#include "framework/SingletonComponent.h"
#include "online/scr_00_40_AssetBundleDLCtrl.h"
#include "online/scr_00_40_AssetBundle_FileInfoI.h"
#include "platform/core/Enum.h"
#include "platform/core/Task.h"

namespace engine {
class TextAsset;
}

class scr_00_40_AssetBundleDLManager : public SingletonComponent<scr_00_40_AssetBundleDLManager> {
 public:
  ENGINE_NESTED_ENUM(eSTATE, READY = 0, CACHE_CHECKING = 1, CACHE_CHECKED = 2, DOWNLOAING = 3, DOWNLOADED = 4)
  using Ctrl = scr_00_40_AssetBundleDLCtrl;

  // The backend's public-files address of this application, ending in "/".
  static std::string STR_ABDL_SVR_DIR_PATH();
  static constexpr int CACHE_ENABLE_PERIOD = 12'960'000;
  static constexpr int64_t CACHE_SIZE = 104'857'600;
  inline static engine::Ref<scr_00_40_AssetBundleDLManager> refacc;

  std::shared_ptr<engine::TextAsset> DLAssetBundleListFile;
  std::vector<scr_00_40_AssetBundle_FileInfoI> m_aryABDLFileInfos;
  std::list<Ctrl> m_lstDLCtrls;
  eSTATE m_eState = eSTATE::READY;
  int m_iDLCnt = 0;
  int m_iDLCntMax = 0;
  int m_iDLSize = 0;
  int m_iDLSizeMax = 0;

  bool IsCacheReady() const;
  // Refused (Warning) while a check or a run is going: both rebuild what the other walks.
  void StartCheckCache();
  bool IsNeedDownload();
  int GetDLCnt() const;
  float GetDLSizeMax() const;
  bool ReqDownloadAssetBundles();
  bool GetCachedAssetBundle(const std::string& strAstBdlName, AssetBundleDLData& adtBdlData) const;
  bool IsDLAssetBundle(const std::string& strAstBdlName) const;
  bool ClearAllCaches();

  // Sums as the counters keep them: the low 32 bits of each size.
  static int AddSize(int sum, int64_t size) { return int(uint32_t(sum) + uint32_t(uint64_t(size))); }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  bool IsBusy() const;
  engine::Task CheckCacheTask();
  engine::Task DownloadRunTask();
  engine::Task DownloadOneTask(Ctrl* ctrl);

  bool m_IsChecking = false;
};
