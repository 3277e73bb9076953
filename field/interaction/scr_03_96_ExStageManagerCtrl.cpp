// The extra stage's introduction and object sets.
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_MessageWindowOmakeCtrl.h"

using M = scr_03_96_ExStageManagerCtrl;
using E = LanguageCommonData::eMSG_LIST;

// Both indexes count from zero: stage 1 with extra stage 2 gives POPUP_OMAKE_ST2_3. A row that
// repeats one entry shows the same message for all four extra stages.
const std::array<std::array<E, M::kExStageCount>, M::kFieldStageCount> M::m_MsgList = {{
    {E::POPUP_OMAKE_ST1, E::POPUP_OMAKE_ST1, E::POPUP_OMAKE_ST1, E::POPUP_OMAKE_ST1},
    {E::POPUP_OMAKE_ST2_1, E::POPUP_OMAKE_ST2_2, E::POPUP_OMAKE_ST2_3, E::POPUP_OMAKE_ST2_4},
    {E::POPUP_OMAKE_ST3_1, E::POPUP_OMAKE_ST3_2_4, E::POPUP_OMAKE_ST3_2_4, E::POPUP_OMAKE_ST3_2_4},
    {E::POPUP_OMAKE_ST4_1, E::POPUP_OMAKE_ST4_2, E::POPUP_OMAKE_ST4_3, E::POPUP_OMAKE_ST4_4},
    {E::POPUP_OMAKE_ST5, E::POPUP_OMAKE_ST5, E::POPUP_OMAKE_ST5, E::POPUP_OMAKE_ST5},
    {E::POPUP_OMAKE_ST6, E::POPUP_OMAKE_ST6, E::POPUP_OMAKE_ST6, E::POPUP_OMAKE_ST6},
    {E::POPUP_OMAKE_ST7_1, E::POPUP_OMAKE_ST7_2, E::POPUP_OMAKE_ST7_3_4, E::POPUP_OMAKE_ST7_3_4},
    {E::POPUP_OMAKE_ST8, E::POPUP_OMAKE_ST8, E::POPUP_OMAKE_ST8, E::POPUP_OMAKE_ST8},
    {E::POPUP_OMAKE_ST9, E::POPUP_OMAKE_ST9, E::POPUP_OMAKE_ST9, E::POPUP_OMAKE_ST9},
}};

// Empty references are skipped, so one missing object does not stop the rest from switching.
void M::ExStageUseObject_I::SetEnable(bool bFLAG) {
  for (const auto& obj : m_aryUseObjects) {
    if (engine::Node* n = obj.Get()) n->Activate(bFLAG);
  }
}

// Decides whether the introduction runs at all. Without a hub or game data, with a dialog already
// flagged, or with a save that is already playing, m_eStep stays NONE and OnFrame does nothing.
// Otherwise the field is paused here, before the window exists, and ReleaseField later undoes it.
void M::OnCreate() {
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_GameDataInfo* owner = scr_GameDataInfo::refacc.Get();
  if (!hub || !owner || hub->m_IsShowDialog) return;
  const auto rec = owner->_order_omake_GetFieldSaveData(static_cast<int>(hub->m_eStageID),
                                                         static_cast<int>(hub->m_eExStageID));
  // No save record counts as not playing, so the introduction is shown.
  if (rec && rec->IsPlaying()) return;
  scr_03_91_FieldManagerCtrl::SetPause(true);
  hub->m_IsShowDialog = true;
  m_eStep = eSTEP_LIST::DIALOG;
  hub->ReqCharMovePause();
}

// Polls in DIALOG until the fade has ended, then moves to DIALOG_WAIT, so the window is requested
// only once. From there the window's result callback takes over.
void M::OnFrame() {
  if (m_eStep != eSTEP_LIST::DIALOG) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub) {
    // Repeated on each waiting frame; ReleaseField turns it back on.
    if (scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get()) chara->SetVisibleCollider(false);
  }
  // The introduction opens once the world map's fade over the field has come in.
  if (!scr_00_00_SystemBaseLinks::WorldMapFadeInWaitCheckI()->m_IsFadeInEnd) return;
  // Without a hub both become -1 and fail the range check, so no window opens and the field is
  // released below.
  const int stage = hub ? static_cast<int>(hub->m_eStageID) : -1;
  const int ex = hub ? static_cast<int>(hub->m_eExStageID) : -1;
  scr_10_00_MessageWindowBaseCtrl* window = nullptr;
  if (stage >= 0 && stage < kFieldStageCount && ex >= 0 && ex < kExStageCount) {
    const E id = m_MsgList[static_cast<size_t>(stage)][static_cast<size_t>(ex)];
    fieldcore::Trace("exstage intro " + std::to_string(static_cast<int>(id)));
    // The callback holds a Ref instead of a bare this and does nothing when the Ref yields no
    // manager.
    engine::Ref<M> self(this);
    // The sprite list is passed as a pointer into ArrayExStageUseObj, which resizing that vector
    // would invalidate.
    window = scr_10_00_MessageWindowBaseCtrl::ShowMessageWindowOmake(
        LangugeResourceManager::GetCommonMessage(id), &ArrayExStageUseObj[static_cast<size_t>(ex)].m_SpriteList,
        [self](scr_10_00_MessageWindowBaseCtrl* w, scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID r) {
          if (M* m = self.Get()) m->IsEndDialog_MessageWindowResult(w, r);
        });
  }
  m_eStep = eSTEP_LIST::DIALOG_WAIT;
  // No window would ever report: the field must not stay paused for good.
  if (!window) ReleaseField();
}

void M::IsEndDialog_MessageWindowResult(scr_10_00_MessageWindowBaseCtrl*, scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID) {
  ReleaseField();
}

// Reverses the pause and the character hold from OnCreate and the collider change from OnFrame.
// The pause is lifted before the hub is checked, so that part happens even without a hub.
void M::ReleaseField() {
  scr_03_91_FieldManagerCtrl::SetPause(false);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  hub->ReqCharMovePlay();
  if (scr_03_92_FieldCharaCtrl* chara = hub->m_pCharCtrl.Get()) chara->SetVisibleCollider(true);
}

// Switches the other sets off before the current one on, so an object listed in two sets ends up
// active. With extra stage 2, sets 0, 1 and 3 go off and then 2 goes on. Without a hub ex is -1,
// which matches no set: all are switched off and the method returns.
void M::RefUseObject() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const int ex = hub ? static_cast<int>(hub->m_eExStageID) : -1;
  for (int i = 0; i < kExStageCount && i < static_cast<int>(ArrayExStageUseObj.size()); ++i) {
    if (i != ex) ArrayExStageUseObj[static_cast<size_t>(i)].SetEnable(false);
  }
  if (ex < 0 || ex >= kExStageCount || ex >= static_cast<int>(ArrayExStageUseObj.size())) return;
  ExStageUseObject_I& cur = ArrayExStageUseObj[static_cast<size_t>(ex)];
  cur.SetEnable(true);
  // A set without a start place leaves the stage manager's PlayerStartTransform unchanged.
  if (!cur.IsCharaPlace() || !hub) return;
  if (scr_03_96_StageManagerCtrl* stage = hub->m_pStageMngCtrl.Get()) stage->PlayerStartTransform = cur.m_CharaStartPlace;
}
