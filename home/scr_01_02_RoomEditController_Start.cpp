// The editor's start (the background timeline with the click gate closed, the room in
// Edit_Move, the play-time measure), its Change, Delete, Back and Fin buttons and the
// slides of the sheets and the making tab.
#include <functional>
#include <string>

#include "framework/zorvFadeControl.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_OneSealCtrlBase.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_02_RoomEditSealSheetFrameController.h"
#include "home/scr_01_02_RoomEditTimeline.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Editor = scr_01_02_RoomEditController;
using Status = Editor::eEditCtrlSTTUS;
using Mode = scr_01_01_RoomBaseCtrl::eRoomCtrlMode;
using Home = scr_01_00_HomeBaseControl;
using roomedit::Play;
using roomedit::Trace;

namespace {
void ShowNode(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
}  // namespace

// Prepares the screen behind the fade. The gate is closed before the background timeline starts
// and opened by its end, so the buttons ignore taps while it plays.
void Editor::OnStart() {
  // The menu bar loads the editor behind a fade that waits for it.
  if (zorvFadeControl* f = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) f->m_FadeIN_Enable = true;
  m_IsClickEnable = false;
  engine::Ref<Editor> self(this);
  Play(m_AtachPD_BgIN, [self] {
    if (Editor* e = self.Get()) e->m_IsClickEnable = true;
  });
  Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
  TakeRoomPresses();
  // An effect that is already linked is kept; the subtree is searched only when there is none.
  // m_IntrSheet below follows the same rule.
  if (!m_SealImageEffect.Get()) m_SealImageEffect = node()->FindInSubtree<SealImageEffect>(true);
  const bool question = m_eNowMode == eMODE_LIST::QUESTION;
  ShowNode(m_GuidLine, question);
  if (engine::ui::Button* hint = m_Button_Hint.Get()) {
    // Hint exists for questions only: in other modes it is both hidden and disabled.
    hint->node()->Activate(question);
    hint->SetInteractable(question);
  }
  if (!m_IntrSheet.Get()) m_IntrSheet = node()->FindInSubtree<scr_01_02_RoomEditSealSheetFrameController>(true);
  _QuestionStart();
  StartMeasurePlayTime();
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  if (AdMobBanner* b = ads ? ads->GetAdMobBanner() : nullptr) b->ShowBanner();
  Trace(std::string("start ") + std::string(engine::EnumName(m_eNowMode)));
}

namespace {
engine::render::Camera* HomeCamera() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->m_Camera.Get() : nullptr;
}
}  // namespace

// Switches the camera's 2D raycasts on and remembers the earlier setting. A filled
// m_RoomPressesBefore means they are already taken, so a second call cannot overwrite the saved
// value: false before, taken twice, is still restored as false.
void Editor::TakeRoomPresses() {
  engine::render::Camera* cam = HomeCamera();
  if (!cam || m_RoomPressesBefore) return;
  m_RoomPressesBefore = cam->Raycasts2D();
  cam->SetRaycasts2D(true);
}

void Editor::ReleaseRoomPresses() {
  if (!m_RoomPressesBefore) return;
  if (engine::render::Camera* cam = HomeCamera()) cam->SetRaycasts2D(*m_RoomPressesBefore);
  // Emptied even when the camera is gone, so a later TakeRoomPresses can save afresh and a second
  // release does nothing.
  m_RoomPressesBefore.reset();
}

void Editor::PlaySelect() const {
  if (!m_SE_Itm_Select) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_SE_Itm_Select, false);
}

// Slides the sheets away, and the making tab with them. The end handler sets the status and room
// mode, except for Delete, which passes isDeleteCall because a late SealMove would overwrite its
// own status.
void Editor::_SealTabOUT(bool isFade, bool isDeleteCall, bool isPaste) {
  engine::Ref<Editor> self(this);
  std::function<void()> end;
  if (!isDeleteCall) {
    end = [self, isPaste] {
      Editor* e = self.Get();
      if (!e) return;
      // A paste keeps the clicks closed until its own end.
      e->_ChangeEditCtrlStatus(isPaste ? Status::SealPaste : Status::SealMove);
      Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
      if (!isPaste) e->m_IsClickEnable = true;
    };
  }
  Play(isFade ? m_AtachPD_SealTabFadeOUT : m_AtachPD_SealTabOUT, end);
  // Applies to each kind of slide in a question, including the one Delete starts.
  if (m_eNowMode == eMODE_LIST::QUESTION) {
    if (engine::ui::Button* del = m_Button_Delete.Get()) del->SetInteractable(false);
  }
  _MakeTabOUT(isFade);
}

void Editor::_MakeTabIN() {
  Play(m_AtachPD_MakeTabIN, nullptr);
  m_priv_NowMakeTabStatus = eTABSTATUS::Opend;
}

// The timeline plays only if the tab is open, so a repeated call does not replay it. The selected
// cell loses its focus in either case.
void Editor::_MakeTabOUT(bool isFade) {
  if (m_priv_NowMakeTabStatus == eTABSTATUS::Opend) {
    Play(isFade ? m_AtachPD_MakeTabFadeOUT : m_AtachPD_MakeTabOUT, nullptr);
    m_priv_NowMakeTabStatus = eTABSTATUS::Closed;
  }
  _OneSealMakeEditSelectedSealRelease();
}

// Brings the sheets and making tab in, with the gate closed until the sheets have arrived. The
// selection survives an earlier slide out, so its cell gets the focus back at the end.
void Editor::_OnClick_Change() {
  if (!m_IsClickEnable) return;
  PlaySelect();
  m_IsClickEnable = false;
  _ChangeEditCtrlStatus(Status::SealEdit);
  engine::Ref<Editor> self(this);
  Play(m_AtachPD_SealTabIN, [self] {
    Editor* e = self.Get();
    if (!e) return;
    e->m_IsClickEnable = true;
    if (scr_01_02_OneSealCtrlBase* cell = e->m_priv_NowSelectedOneSealCtrl.Get()) cell->_SelectedFocus();
  });
  _MakeTabIN();
  if (scr_01_02_RoomEditSealSheetFrameController* sheets = m_IntrSheet.Get()) sheets->RefreshPage();
  Home::_SetTargetRoomCtrlMode(Mode::ModeChange);
  scr_01_04_RoomEditTutorial::TutorialNextStep();
  if (scr_01_02_OneSealCtrlBase* cell = m_priv_NowSelectedOneSealCtrl.Get()) {
    // Fills the making window again for the kept selection, looked up by the cell's node name.
    PreviewChangeSealParam(scr_SealInteriorInfo::_GetSearchSealDataInfo(cell->node()->Name()));
  }
}

void Editor::_OnClick_Delete() {
  if (!m_IsClickEnable) return;
  PlaySelect();
  m_IsClickEnable = false;
  // The sheets slide away without restoring SealMove: Delete sets its own status.
  if (m_priv_EditCtrlStatus == Status::SealEdit) _SealTabOUT(true, true);
  _ChangeEditCtrlStatus(Status::SealDelete);
  Home::_SetTargetRoomCtrlMode(Mode::ModeChange);
  Home::_SetTargetRoomCtrlMode(Mode::Edit_Delete);
  // Opened at once, because the slide started for Delete has no end handler that would do it.
  m_IsClickEnable = true;
}

// Leaves the current status: a running paste is abandoned and returns to the sheets, while
// SealEdit and SealDelete return to SealMove.
void Editor::_OnClick_Back() {
  if (!m_IsClickEnable) return;
  if (m_priv_EditCtrlStatus == Status::SealPaste) {
    // The seal being pasted goes back to its sheet with its use.
    if (scr_01_01_RoomBaseCtrl* room = Home::_GetNowRoomBaselCtrl()) {
      for (scr_01_01_RoomInteriorCtrl* c : room->node()->FindAllInSubtree<scr_01_01_RoomInteriorCtrl>(true)) {
        if (!c->m_priv_IsPasteNow) continue;
        // Reverses the CountPut made when the paste began. The name is read from the seal, so this
        // comes before its destruction.
        _OneSealRelease(c->m_ItrSealObjName);
        engine::Destroy(c->node());
      }
      room->HintImgColorUpdate(-1);
    }
    // _OnClick_Change tests the gate itself, so the gate must still be open here; closing it
    // earlier in this method would make the call do nothing.
    _OnClick_Change();
    return;
  }
  PlaySelect();
  m_IsClickEnable = false;
  const Status was = m_priv_EditCtrlStatus;
  // Leaving SealDelete has no slide to wait for. From SealEdit the gate stays closed until the end
  // handler of _SealTabOUT opens it.
  if (was == Status::SealDelete) m_IsClickEnable = true;
  if (was == Status::SealEdit) _SealTabOUT(true, false);
  _ChangeEditCtrlStatus(Status::SealMove);
  Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
}

// Ends the edit by one of two routes: a question goes to its own finish and is not saved here,
// while a decorated room is saved before ClickFin. Neither route opens the gate again in this
// method.
void Editor::_OnClick_Fin() {
  if (!m_IsClickEnable) return;
  PlaySelect();
  m_IsClickEnable = false;
  if (m_eNowMode == eMODE_LIST::QUESTION) {
    _OnClick_FinQuestion();
    return;
  }
  SaveSealEditData();
  ClickFin();
  AnalyticsController::RoomEditFin(Home::_GetNowRoomID(), m_fTotalPlayTime);
}
