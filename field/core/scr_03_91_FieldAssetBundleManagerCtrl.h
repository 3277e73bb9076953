#pragma once
// The field's content packages: loaded one at a time in request order, shared by name
// with a reference count (the audio-clip cache and the stage loads hold them), released
// when nobody holds them at a ReqUnloadAssetBundles. One instance on a node that lives
// for the whole run, so a field shutdown never strands a loaded package.
#include <memory>
#include <string>
#include <vector>

#include "data/AssetBundleManager.h"
#include "field/interaction/scr_03_00_FieldAssetBundle_StageAstBdlI.h"
#include "framework/SingletonComponent.h"
#include "platform/core/Task.h"

namespace engine {
class TextAsset;
}

// One package by name, shared by all requesters.
class scr_03_91_AssetBundleI {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, COMPLETE = 2, ERR_END = 3 };

  scr_03_91_AssetBundleI() = default;
  explicit scr_03_91_AssetBundleI(std::string strName) : m_strAssetBundleName(std::move(strName)) {}

  AssetBundleManager::Bundle m_pAssetBundle;
  std::string m_strAssetBundleName;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;
  int m_iRefCnt = 0;
};

class scr_03_91_FieldAssetBundleManagerCtrl : public SingletonComponent<scr_03_91_FieldAssetBundleManagerCtrl> {
 public:
  enum class eLOAD_STATE : int { READY = 0, LOADING = 1, LOADED = 2 };
  using EntryPtr = std::shared_ptr<scr_03_91_AssetBundleI>;
  using StageAstBdlList = std::vector<std::shared_ptr<scr_03_00_FieldAssetBundle_StageAstBdlI>>;

  // The live instance, or a new one on a persistent node "FieldAssetBundleManager".
  static scr_03_91_FieldAssetBundleManagerCtrl* _Create();

  // The entry of that name (loaded, else queued, else a new queued one), with one more reference.
  EntryPtr ReqLoadAssetBundle(const std::string& strName);
  EntryPtr GetAssetBundleI(const std::string& strName) const;
  // One reference less; nothing is unloaded here.
  void ReqUnloadAssetBundle(const EntryPtr& assetBundleI);
  // Releases every loaded entry nobody holds (objects taken from it stay); queued entries stay.
  void ReqUnloadAssetBundles();
  bool IsLoadEnd() const { return m_eLoadState != eLOAD_STATE::LOADING && m_aryReqLoadAssetBundleNames.empty(); }

  // The stage package list: one JSON object a line, in line order; a bad line is skipped.
  static StageAstBdlList LoadStageAssetBundleInfoList(const std::shared_ptr<engine::TextAsset>& txtAst);

  std::vector<EntryPtr> m_aryAssetBundles;
  std::vector<EntryPtr> m_aryReqLoadAssetBundleNames;
  eLOAD_STATE m_eLoadState = eLOAD_STATE::READY;

 protected:
  void OnCreate() override;
  // Starts the head of the queue when nothing loads.
  void OnFrame() override;

 private:
  engine::Task LoadTask(EntryPtr entry);
  void EndHead(const EntryPtr& entry);
};
