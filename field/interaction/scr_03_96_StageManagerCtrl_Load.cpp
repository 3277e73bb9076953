// The stage manager's two load tasks and the replay of saved object changes. Each wait is
// one end of frame; a stage scene without loaders, records or add-procedure completes
// eight of them after a field-stage load and four after an extra-stage load.
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldSpriteManager.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_96_StagePath.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteView.h"

using M = scr_03_96_StageManagerCtrl;
using Records = std::vector<std::shared_ptr<scr_03_91_StgPlaceObjUpdateInfoI>>;

namespace {
std::string SceneName(const engine::Node* n) {
  const engine::Scene* s = n ? n->GetScene() : nullptr;
  return s ? s->Name() : std::string();
}
}  // namespace

void M::LoadProcess(Records aryProgPlaceObjInfos,
                    std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> aryPzlSaveDatas,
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
  co_await PlaceObjUpdate(std::move(aryProgPlaceObjInfos));
  co_await engine::EndOfFrame{};
}

engine::Task M::LoadProcessTask(Records aryProgPlaceObjInfos,
                                std::vector<std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl>> aryPzlSaveDatas) {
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

bool Has(const Info::st_UpdateI& u, size_t n) { return u.m_aryVal && u.m_aryVal->size() >= n; }

void Apply(engine::Node& obj, const Info& record, const scr_03_00_FieldSpriteManager* sprites) {
  engine::render::SpriteView* view = nullptr;
  engine::audio::Source* source = nullptr;
  bool viewLooked = false, sourceLooked = false;
  auto View = [&] {
    if (!viewLooked) view = obj.Get<engine::render::SpriteView>(), viewLooked = true;
    return view;
  };
  auto Source = [&] {
    if (!sourceLooked) source = obj.Get<engine::audio::Source>(), sourceLooked = true;
    return source;
  };
  for (const Info::st_UpdateI& u : *record.m_lstUpdates) {
    const std::vector<float>* v = u.m_aryVal ? &*u.m_aryVal : nullptr;
    switch (u.m_eType) {
      case Type::ENABLE:
        if (Has(u, 1)) obj.Activate((*v)[0] != 0.0f);
        break;
      case Type::POS:
        if (Has(u, 3)) obj.SetLocalPosition({(*v)[0], (*v)[1], (*v)[2]});
        break;
      case Type::ROT:
        if (Has(u, 4)) obj.SetLocalRotation(engine::QuatXYZW((*v)[0], (*v)[1], (*v)[2], (*v)[3]));
        break;
      case Type::SCAL:
        if (Has(u, 3)) obj.SetLocalScale({(*v)[0], (*v)[1], (*v)[2]});
        break;
      case Type::AUDIO_MAXDISTANCE:
        if (Has(u, 1) && Source()) source->SetMaxDistance((*v)[0]);
        break;
      case Type::AUDIO_MINDISTANCE:
        if (Has(u, 1) && Source()) source->SetMinDistance((*v)[0]);
        break;
      case Type::SPR_COL:
        if (Has(u, 4) && View()) view->SetColor({(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
        break;
      case Type::SPR_SIZE:
        if (Has(u, 2) && View()) view->SetSize({(*v)[0], (*v)[1]});
        break;
      case Type::SPR_NAME:
        // From the field sprite cache; a name it does not hold leaves no sprite.
        if (View()) view->SetSprite(u.m_strVal && sprites ? sprites->GetSprite(*u.m_strVal) : nullptr);
        break;
    }
  }
}
}  // namespace

engine::Task M::PlaceObjUpdate(Records aryPlaceObjUpdateInfos) {
  if (aryPlaceObjUpdateInfos.empty()) co_return;
  // 2. Every named sprite's asset from the field sprite cache; 3. wait for it.
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_00_FieldSpriteManager* sprites = hub ? hub->m_pSpriteMngCtrl.Get() : nullptr;
  if (sprites) {
    for (const auto& record : aryPlaceObjUpdateInfos) {
      if (!record || !record->m_lstUpdates) continue;
      for (const Info::st_UpdateI& u : *record->m_lstUpdates) {
        if (u.m_eType != Type::SPR_NAME || !u.m_strVal) continue;
        if (auto info = sprites->GetSpriteInfo(*u.m_strVal)) sprites->ReqLoadSprite(*info);
      }
    }
    while (sprites->IsLoading()) co_await engine::EndOfFrame{};
  }
  std::vector<engine::Node*> roots;
  bool rootsTaken = false;
  size_t cursor = 0;
  const bool tracing = fieldcore::Tracing();  // applying values sets no trace sink
  for (const auto& record : aryPlaceObjUpdateInfos) {
    if (!record || !record->m_lstUpdates) continue;
    engine::Node* obj = FindReplayObject(record->m_strPath, cursor, roots, rootsTaken);
    if (!obj) continue;
    Apply(*obj, *record, sprites);
    if (tracing) fieldcore::Trace("replay " + record->m_strPath);
  }
}
