// The field's audio-clip cache: one entry per content package, loaded through the field's
// package list and kept until the field closes.
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Clips.h"
#include "platform/storage/Package.h"

using Mgr = scr_03_00_FieldAudioClipManager;
using Entry = scr_03_00_FieldAudioClipI;
using Bdl = scr_03_91_AssetBundleI;

scr_03_00_FieldAssetI::scr_03_00_FieldAssetI(const scr_03_00_FiledAssetInfoI& info) {
  if (!info.m_strAssetBundleName.empty()) {
    m_eLoadFrom = eLOAD_FROM::ASSET_BUNDLE;
    m_strLoadFromPath = info.m_strAssetBundleName;
  }
}

Mgr::EntryPtr Mgr::ReqLoadAudioClip(const scr_03_00_FieldAudioClipInfoI& audioClipInfo) {
  const std::string& pkg = audioClipInfo.m_strAssetBundleName;
  if (!pkg.empty()) {
    // Finished entries are searched first, then pending ones. A failed package is in neither list,
    // so the next request for it starts a new load.
    for (const auto& e : m_aryAudioClipList) {
      if (e->m_eLoadFrom == Entry::eLOAD_FROM::ASSET_BUNDLE && e->m_strLoadFromPath == pkg) {
        ++e->m_iRefCnt;
        return e;
      }
    }
    engine::LockGuard guard(m_oLock);
    for (const auto& e : m_aryReqLoadAudioClipList) {
      if (e->m_eLoadFrom == Entry::eLOAD_FROM::ASSET_BUNDLE && e->m_strLoadFromPath == pkg) {
        ++e->m_iRefCnt;
        return e;
      }
    }
  }
  auto entry = std::make_shared<Entry>(audioClipInfo);
  entry->m_iRefCnt = 1;
  {
    // The entry is listed before its task starts, because LoadTask removes it at the end and an
    // entry without a package gets there without waiting a frame. The lock is released first, as
    // the task takes the same one.
    engine::LockGuard guard(m_oLock);
    m_aryReqLoadAudioClipList.push_back(entry);
    m_eLoadState = eLOAD_STATE::LOADING;
  }
  StartTask(LoadTask(entry));
  return entry;
}

// The entry is taken by value, so the coroutine's own reference keeps it alive across the frames
// it waits.
engine::Task Mgr::LoadTask(EntryPtr entry) {
  entry->m_eLoadState = Entry::eLOAD_STATE::LOADING;
  auto* bundles = scr_03_91_FieldAssetBundleManagerCtrl::Instance();
  if (entry->m_eLoadFrom == Entry::eLOAD_FROM::ASSET_BUNDLE && bundles) {
    auto bdl = bundles->ReqLoadAssetBundle(entry->m_strLoadFromPath);
    while (bdl->m_eLoadState == Bdl::eLOAD_STATE::READY || bdl->m_eLoadState == Bdl::eLOAD_STATE::LOADING) {
      co_await engine::NextFrame{};
    }
    if (bdl->m_eLoadState == Bdl::eLOAD_STATE::COMPLETE && bdl->m_pAssetBundle) {
      auto op = engine::audio::Clips::AllFromPackageAsync(*bdl->m_pAssetBundle);
      co_await op;
      for (const auto& a : op->assets) {
        if (auto clip = std::dynamic_pointer_cast<engine::audio::Clip>(a)) entry->m_aryAudioClips.push_back(clip);
      }
    }
    // Gives back the request made above whether or not the package loaded; the clips have been
    // collected by then.
    bundles->ReqUnloadAssetBundle(bdl);
  }
  // An empty list covers several failures alike: no package name, no package manager, a failed
  // package or one without clips.
  if (!entry->m_aryAudioClips.empty()) {
    // Joins the finished list before leaving the pending one, so a successful entry is not missing
    // from both in between.
    m_aryAudioClipList.push_back(entry);
    entry->m_eLoadState = Entry::eLOAD_STATE::COMPLETE;
  } else {
    entry->m_eLoadState = Entry::eLOAD_STATE::ERR_END;
    fieldcore::Trace("audio " + entry->m_strLoadFromPath + " ERR_END");
  }
  engine::LockGuard guard(m_oLock);
  std::erase(m_aryReqLoadAudioClipList, entry);
  // With two loads pending, the first to end leaves one in the list and IsLoading stays true.
  if (m_aryReqLoadAudioClipList.empty()) m_eLoadState = eLOAD_STATE::READY;
}
