// The stage manager's two load tasks and the task of the replay of saved object changes
// (its walk is in _Replay.cpp). Each wait is one end of frame; a stage scene without
// loaders, records or add-procedure completes eight of them after a field-stage load and
// four after an extra-stage load.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

using M = scr_03_96_StageManagerCtrl;
using Records = M::PlaceUpdates;

namespace {
std::string SceneName(const engine::Node* n) {
  const engine::Scene* s = n ? n->GetScene() : nullptr;
  return s ? s->Name() : std::string();
}
}  // namespace

void M::LoadProcess(Records aryProgPlaceObjInfos,
                    M::PzlRecords aryPzlSaveDatas,
                    LoadProgComp fpLoadProgComp) {
  m_eLoadProcState = eLOAD_PROC_STATE::LOADING;
  m_fpLoadProgComp = std::move(fpLoadProgComp);
  fieldcore::Trace("stage " + SceneName(node()) + " LOADING");
  StartTask(LoadProcessTask(std::move(aryProgPlaceObjInfos), std::move(aryPzlSaveDatas)));
}

void M::LoadProcessExStage(Records aryProgPlaceObjInfos, LoadProgComp fpLoadProgComp) {
  m_eLoadProcState = eLOAD_PROC_STATE::LOADING;
  m_fpLoadProgComp = std::move(fpLoadProgComp);
  fieldcore::Trace("stage " + SceneName(node()) + " LOADING");
  StartTask(LoadProcessExStageTask(std::move(aryProgPlaceObjInfos)));
}

void M::ClassifyAllRoots() {
  m_lstAllStgObjI.clear();
  m_lstSprLoaders.clear();
  m_lstAudioClipLoaders.clear();
  m_bObjByPathDirty = true;
  for (engine::Node* root : GetRootObjs()) {
    CollectLoaders(root);
    ClassifyStageObjects(root);
  }
}

void M::TakeOnLoadSnapshot() {
  if (auto* bundles = scr_03_91_FieldAssetBundleManagerCtrl::Instance()) bundles->ReqUnloadAssetBundles();
  CollectPlacementObjectsInfo_OnLoad();
}

void M::CompleteLoad() {
  m_eLoadProcState = eLOAD_PROC_STATE::COMPLETE;
  fieldcore::Trace("stage " + SceneName(node()) + " COMPLETE");
  // Once: a callback that starts another load keeps its own.
  LoadProgComp done = std::move(m_fpLoadProgComp);
  m_fpLoadProgComp = nullptr;
  if (done) done();
}

void M::RunLoadProgAddProc() {
  scr_03_96_StageLoadProgAddProc_BaseCtrl* proc = AddProcLoadProgress.Get();
  if (proc && proc->m_fpOnEndLoadProgress) proc->m_fpOnEndLoadProgress();
}

engine::Task M::LoadSteps(Records aryProgPlaceObjInfos, bool bIsFieldStage) {
  // 1.
  StageInitCatAndBox(bIsFieldStage);
  co_await engine::EndOfFrame{};
  // 2. The stage object list with the scene's loaders.
  ClassifyAllRoots();
  co_await engine::EndOfFrame{};
  // 3. Without loaders there is nothing to wait for.
  ReqLoadLoaders();
  while (IsSprLoadersLoading()) co_await engine::EndOfFrame{};
  while (IsAudioClipLoadersLoading()) co_await engine::EndOfFrame{};
  // 4.
  TakeOnLoadSnapshot();
  co_await engine::EndOfFrame{};
  // 5.1
  co_await PlaceObjUpdate(std::make_shared<const Records>(std::move(aryProgPlaceObjInfos)));
  co_await engine::EndOfFrame{};
}

engine::Task M::LoadProcessTask(Records aryProgPlaceObjInfos,
                                M::PzlRecords aryPzlSaveDatas) {
  co_await LoadSteps(std::move(aryProgPlaceObjInfos), true);
  // 5.2
  fieldinteraction::RestorePuzzles(GetRootObjs(), aryPzlSaveDatas);
  co_await engine::EndOfFrame{};
  // 5.3 The load add-procedure's end-of-load action.
  RunLoadProgAddProc();
  co_await engine::EndOfFrame{};
  // 5.4 Assets are freed with their last holder here, so releasing unused ones is
  // only its two frames.
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  CompleteLoad();
}

engine::Task M::LoadProcessExStageTask(Records aryProgPlaceObjInfos) {
  co_await LoadSteps(std::move(aryProgPlaceObjInfos), false);
  // The load add-procedure's end-of-load action, then complete in the same frame.
  RunLoadProgAddProc();
  CompleteLoad();
}

namespace {
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using Type = Info::eUPDATE_TYPE;

scr_03_00_FieldSpriteManager* FieldSprites(const engine::Ref<scr_03_91_FieldManagerCtrl>& hub) {
  scr_03_91_FieldManagerCtrl* h = hub.Get();
  return h ? h->m_pSpriteMngCtrl.Get() : nullptr;
}

void RequestNamedSprites(const Records& records, scr_03_00_FieldSpriteManager& sprites) {
  for (const Info& record : records) {
    if (!record.m_lstUpdates) continue;
    for (const Info::st_UpdateI& u : *record.m_lstUpdates) {
      if (u.m_eType != Type::SPR_NAME || !u.m_strVal) continue;
      if (auto info = sprites.GetSpriteInfo(*u.m_strVal)) sprites.ReqLoadSprite(*info);
    }
  }
}
}  // namespace

engine::Task M::PlaceObjUpdate(std::shared_ptr<const Records> list) {
  if (!list || list->empty()) co_return;
  // 2. Every named sprite's asset from the field sprite cache; 3. wait for it.
  if (scr_03_00_FieldSpriteManager* sprites = FieldSprites(m_pFieldMngCtrl)) {
    RequestNamedSprites(*list, *sprites);
    while ((sprites = FieldSprites(m_pFieldMngCtrl)) && sprites->IsLoading()) co_await engine::EndOfFrame{};
  }
  ApplyPlaceObjUpdates(*list, FieldSprites(m_pFieldMngCtrl));
}
