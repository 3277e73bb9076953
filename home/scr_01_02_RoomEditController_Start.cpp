// The editor's start (the background timeline with the click gate closed, the room in
// Edit_Move, the play-time measure) and its Change, Delete, Back and Fin buttons.
#include <functional>
#include <string>

#include "framework/zorvFadeControl.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "online/AdMobBanner.h"
#include "online/AdsManager.h"
#include "online/AnalyticsController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Editor = scr_01_02_RoomEditController;
using Status = Editor::eEditCtrlSTTUS;
using Mode = scr_01_01_RoomBaseCtrl::eRoomCtrlMode;
using Home = scr_01_00_HomeBaseControl;

namespace {
void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("roomedit " + text);
}

// Plays the timeline and runs end when it ends; at once without a timeline.
void Play(const engine::Ref<engine::timeline::Director>& director, std::function<void()> end) {
  engine::timeline::Director* pd = director.Get();
  zorvPlayableDirector* wrapper = pd ? zorvPlayableDirector::_Create(pd, true) : nullptr;
  if (!wrapper) {
    if (end) end();
    return;
  }
  if (end) wrapper->m_PlayEndEventHandler += [end](zorvPlayableDirector*) { end(); };
}

void ShowNode(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}
}  // namespace

void Editor::OnStart() {
  // The menu bar loads the editor behind a fade that waits for it.
  if (zorvFadeControl* f = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) f->m_FadeIN_Enable = true;
  m_IsClickEnable = false;
  engine::Ref<Editor> self(this);
  Play(m_AtachPD_BgIN, [self] {
    if (Editor* e = self.Get()) e->m_IsClickEnable = true;
  });
  Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
  if (!m_SealImageEffect.Get()) m_SealImageEffect = node()->FindInSubtree<SealImageEffect>(true);
  const bool question = m_eNowMode == eMODE_LIST::QUESTION;
  ShowNode(m_GuidLine, question);
  if (engine::ui::Button* hint = m_Button_Hint.Get()) {
    hint->node()->Activate(question);
    hint->SetInteractable(question);
  }
  StartMeasurePlayTime();
  zorvUtils* u = zorvUtils::refacc.Get();
  AdsManager* ads = u ? u->_GetAdsManager() : nullptr;
  if (AdMobBanner* b = ads ? ads->GetAdMobBanner() : nullptr) b->ShowBanner();
  Trace(std::string("start ") + std::string(engine::EnumName(m_eNowMode)));
}

void Editor::PlaySelect() const {
  if (!m_SE_Itm_Select) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_SE_Itm_Select, false);
}

void Editor::_SealTabOUT(bool isFade, bool isDeleteCall) {
  engine::Ref<Editor> self(this);
  std::function<void()> end;
  if (!isDeleteCall) {
    end = [self] {
      Editor* e = self.Get();
      if (!e) return;
      e->_ChangeEditCtrlStatus(Status::SealMove);
      Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
      e->m_IsClickEnable = true;
    };
  }
  Play(isFade ? m_AtachPD_SealTabFadeOUT : m_AtachPD_SealTabOUT, end);
  if (m_eNowMode == eMODE_LIST::QUESTION) {
    if (engine::ui::Button* del = m_Button_Delete.Get()) del->SetInteractable(false);
  }
}

void Editor::_OnClick_Change() {
  if (!m_IsClickEnable) return;
  PlaySelect();
  m_IsClickEnable = false;
  _ChangeEditCtrlStatus(Status::SealEdit);
  engine::Ref<Editor> self(this);
  Play(m_AtachPD_SealTabIN, [self] {
    if (Editor* e = self.Get()) e->m_IsClickEnable = true;
  });
  Home::_SetTargetRoomCtrlMode(Mode::ModeChange);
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
  m_IsClickEnable = true;
}

void Editor::_OnClick_Back() {
  if (!m_IsClickEnable) return;
  if (m_priv_EditCtrlStatus == Status::SealPaste) {
    // The seal being pasted goes back to its sheet with its use.
    if (scr_01_01_RoomBaseCtrl* room = Home::_GetNowRoomBaselCtrl()) {
      for (scr_01_01_RoomInteriorCtrl* c : room->node()->FindAllInSubtree<scr_01_01_RoomInteriorCtrl>(true)) {
        if (!c->m_priv_IsPasteNow) continue;
        _OneSealRelease(c->m_ItrSealObjName);
        engine::Destroy(c->node());
      }
      room->HintImgColorUpdate(-1);
    }
    _OnClick_Change();
    return;
  }
  PlaySelect();
  m_IsClickEnable = false;
  const Status was = m_priv_EditCtrlStatus;
  if (was == Status::SealDelete) m_IsClickEnable = true;
  if (was == Status::SealEdit) _SealTabOUT(true, false);
  _ChangeEditCtrlStatus(Status::SealMove);
  Home::_SetTargetRoomCtrlMode(Mode::Edit_Move);
}

void Editor::_OnClick_Fin() {
  if (!m_IsClickEnable) return;
  if (m_eNowMode == eMODE_LIST::QUESTION) return;  // the question quit is not built yet
  PlaySelect();
  m_IsClickEnable = false;
  SaveSealEditData();
  ClickFin();
  AnalyticsController::RoomEditFin(Home::_GetNowRoomID(), m_fTotalPlayTime);
}
