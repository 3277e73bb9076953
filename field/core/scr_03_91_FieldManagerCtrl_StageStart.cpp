// The stage start after a switch: the character placed, the camera, pigments and sound,
// the menu mode, the start save, the fade-in (the hub's own, or the caller's over a
// boot), the start analytics once per stay and the play time.
#include <cmath>

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "field/core/FieldRestoredPose.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPigmentReplaceMangerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "online/AnalyticsController.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/nav/NavSystem.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Hub = scr_03_91_FieldManagerCtrl;
using Links = scr_00_00_SystemBaseLinks;

namespace {
constexpr int kMenuModeField = 5;
constexpr int kMenuModeFieldEx = 6;
// First-play flag bit that is set once the tutorial's guidance has been seen.
constexpr int kFirstPlayTutorialBit = 16;

bool IsFieldStage(Hub::eFieldStageID s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) <= 8; }
}  // namespace

void Hub::CallOnStageStart() {
  if (m_bIsCallStageStart || m_bIsStageStartRun || m_bIsPlayStagEventScn || !m_bIsLoadStageScn) return;
  m_bIsStageStartRun = true;
  StartTask(CallOnStageStart_Sub(true));
}

engine::Task Hub::CallOnStageStart_Sub(bool bIsSave) {
  // 2.
  co_await engine::NextFrame{};
  const st_03_91_FieldStageScnInfo* row = CurrentRow();
  fieldcore::Trace(fmt::format("stage start {} sub {}", row ? row->m_strStageScnName : std::string(),
                               static_cast<int>(m_eSubStageID)));
  // 3.
  CallOnStageStart_ReplaceChar();
  // 4.
  if (scr_03_93_FieldCameraCtrl* cam = m_pCameraCtrl.Get()) cam->ReqFollowChar(true);
  // 5.
  if (m_iStgMovTransIdx < 0) {
    PigmentReplaceMngCtrl->BootStageReplaceObj();
  } else {
    PigmentReplaceMngCtrl->LoadStageReplaceObj_Cmn();
    PigmentReplaceMngCtrl->ResetPigmentPlace();
  }
  // 6.
  SoundMngCtrl->SetSEVol(1.0f, m_fFadeInTime < 0.0f ? 0.0f : m_fFadeInTime);
  // 7.
  if (IsFieldStage(m_eStageID) && Links::_SetMenuMainMode) {
    Links::_SetMenuMainMode(m_eExStageID == eFieldExStageID::_NONE ? kMenuModeField : kMenuModeFieldEx);
  }
  // 8. The extra stage's start writes nothing.
  if (bIsSave) {
    m_pSaveDataMngCtrl->ReqSaveData();
    if (IsFieldStage(m_eStageID)) m_pSaveDataMngCtrl->SaveStageSaveData();
  }
  // 9.
  CallOnStageStart_FadeIn();
}

namespace {
// A rotation with a part that is not a number is no rotation; the node normalises the rest.
engine::Quat FiniteRotation(engine::Quat q) {
  const bool finite = std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
  return finite ? q : engine::QuatIdentity;
}
}  // namespace

void Hub::CallOnStageStart_ReplaceChar() {
  scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  scr_03_92_FieldCharaCtrl* chara = m_pCharCtrl.Get();
  if (!stage) return;
  engine::Node* marker = nullptr;
  if (m_iStgMovTransIdx < 0) {
    marker = stage->GetPlayerStartTransform();
    if (m_iStgMovTransIdx == -2 && marker) {
      const engine::Vec3 pos = m_pSaveDataMngCtrl->GetCharPos();
      if (fieldcore::IsRestorablePose(pos, engine::nav::CurrentNav().ActiveMeshes())) {
        marker->SetPosition(pos);
        marker->SetRotation(FiniteRotation(m_pSaveDataMngCtrl->GetCharRot()));
      } else {
        // Applied as it stands, such a pose would be saved again at every start.
        engine::Log::Warning("field stage {}: the record's pose ({}, {}, {}) is off the walkable ground; starting at "
                             "the start marker",
                             static_cast<int>(m_eStageID), pos.x, pos.y, pos.z);
      }
    }
  } else {
    marker = stage->GetStageMovTransform(m_iStgMovTransIdx);
  }
  if (!chara) return;
  // No marker (an index beyond the list, no start marker): the character stays put.
  if (marker) chara->SetTransform(marker);
  if (m_iStgMovTransIdx == -2 && fieldcore::Tracing()) {
    // Shortest round-trip digits, so a check can compare the pose with the record exactly.
    const engine::Vec3 p = chara->node()->Position();
    const engine::Quat q = chara->node()->Rotation();
    fieldcore::Trace(fmt::format("char placed {} {} {} rot {} {} {} {}", p.x, p.y, p.z, q.x, q.y, q.z, q.w));
  }
  chara->ResetAnimation();
  chara->ResetShadowModel();
  chara->SetFootStepEffList(stage->PlayerFootStepEffList);
  chara->EndPlaySequence();
}

void Hub::ReleaseBootFade() {
  if (scr_03_91_FieldBootManagerCtrl::FadeIn()) return;
  if (const auto& check = Links::WorldMapFadeInWaitCheckI()) check->_CheckOK();
}

void Hub::CallOnStageStart_FadeIn() {
  scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  const bool tutorial = m_eStageID == eFieldStageID::_Tutorial;
  const bool tutorialSeen = owner && (owner->_order_GetFirstPlayFlag() & kFirstPlayTutorialBit) != 0;
  // 1.
  if (HasOwnFade()) {
    m_pLoadScnFadeWaitCheckI->_CheckOK();
  } else {
    // 2. A boot under the caller's fade.
    ReleaseBootFade();
    SoundMngCtrl->PlayBGM();
    MarkStageStarted();
    if (tutorial && owner) {
      if (auto* script = engine::FindFirst<scr_03_10_TutorialMain>()) script->StartTutorial(!tutorialSeen);
    }
  }
  // 3.
  if (!b_isMeasurePlayTime && owner) SendStageStartAnalytics();
  // 4.
  const st_03_91_FieldStageScnInfo* row = CurrentRow();
  AnalyticsController::RegistFieldId(m_eStageID, m_eExStageID, row ? row->m_strStageScnName : std::string());
  // 5.
  if (!b_isMeasurePlayTime) {
    m_fTotalPlayTime = 0.0f;
    StartMeasurePlayTime();
  }
}

void Hub::SendStageStartAnalytics() {
  const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  if (!owner) return;
  if (m_eStageID == eFieldStageID::_Tutorial) {
    const bool seen = (owner->_order_GetFirstPlayFlag() & kFirstPlayTutorialBit) != 0;
    AnalyticsController::StageStart(AnalyticsController::eStageID::TUTORIAL, true, seen);
    return;
  }
  const int s = static_cast<int>(m_eStageID);
  const bool ex = m_eExStageID != eFieldExStageID::_NONE;
  const int clears = ex ? owner->_order_GetExtraStageClearParam(s, static_cast<int>(m_eExStageID))
                        : owner->_order_GetStageClearParam(s);
  // The record's mark as the boot found it: the start save has just marked every
  // record in progress, so reading it now would report a fresh start as a continue.
  AnalyticsController::StageStart(AnalyticsController::ConvetStageID(m_eStageID, m_eExStageID), clears == 0,
                                  m_bBootRecordWasPlaying);
}
