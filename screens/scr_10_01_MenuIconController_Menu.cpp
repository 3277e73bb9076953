// The right menu and the top bar, the tab, and the right-menu and hint icons with their
// closed actions and the go-home window.
#include "data/LangugeResourceManager.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/anim/timeline/Director.h"
#include "online/AnalyticsController.h"
#include "platform/core/Node.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_03_HintController.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Ctl = scr_10_01_MenuIconController;
using Icon = Ctl::eMenuIcon;
using Sys = scr_00_00_SystemBaseControl;
using Win = scr_10_00_MessageWindowBaseCtrl;

// A null director is skipped, so callers can pass an unset reference without a test. Both modes
// stop, set the time and play; Imm differs only in starting at kImmTime instead of 0, so it still
// goes through a normal play.
void Ctl::Play(engine::timeline::Director* pd, eAnimMode m) {
  if (!pd) return;
  pd->Stop();
  pd->SetTime(m == eAnimMode::Imm ? kImmTime : 0.0);
  pd->Play();
}

// Algorithm 4.
void Ctl::_ReqOpen_Right(eAnimMode m) {
  // Stopped first, so that a close still running does not play against the open. The state becomes
  // OpenNow at once, without waiting for the timeline to finish, and from then on the tab's next
  // click counts as a close.
  if (auto* close = m_tl_RMenu_Close.Get()) close->Stop();
  Play(m_tl_RMenu_Open.Get(), m);
  m_priv_opcl_Right = eOPCLStatus::OpenNow;
  if (auto* g = m_AtachTouchPushActGrp_MenuRight.Get()) g->_SetActionEanble(true);
}

// An animated request does something to the timelines only while the menu counts as open; Imm
// forces the close whatever the state, which a mode change relies on. The right group loses its
// input in both cases, even when nothing is played.
void Ctl::_ReqClose_Right(eAnimMode m) {
  if (m == eAnimMode::Imm || _IsCheckOpen_Right()) {
    if (auto* open = m_tl_RMenu_Open.Get()) open->Stop();
    engine::timeline::Director* close = m_tl_RMenu_Close.Get();
    Play(close, m);
    m_priv_opcl_Right = eOPCLStatus::CloseNow;
    if (!close) {
      OnRightCloseEnd();  // nothing to wait for
    } else if (!zorvPlayableDirector_) {
      // While zorvPlayableDirector_ is set, an end handler is already waiting, so a repeated
      // request adds no second one. The handler tests its reference because the timeline may end
      // after this object is gone.
      engine::Ref<Ctl> self = this;
      zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(close, m == eAnimMode::Ani);
      ppd->m_PlayEndEventHandler += [self](zorvPlayableDirector*) {
        if (Ctl* c = self.Get()) c->OnRightCloseEnd();
      };
      zorvPlayableDirector_ = ppd;
    }
  }
  if (auto* g = m_AtachTouchPushActGrp_MenuRight.Get()) g->_SetActionEanble(false);
}

// Every close end in a field mode lifts the field's pause, also after a mode change
// into a field mode that found the field unpaused.
void Ctl::OnRightCloseEnd() {
  // Cleared before the mode test, so that the next close can install its handler also when this
  // one ended outside a field mode.
  zorvPlayableDirector_ = nullptr;
  if (!IsFieldMode()) return;
  if (m_BlackBoard) m_BlackBoard->Activate(false);
  scr_03_91_FieldManagerCtrl::SetPause(false);
}

void Ctl::_ReqOpen_Top(eAnimMode m) { Play(m_tl_Top_Open.Get(), m); }

// The right menu goes first, in the same mode. With Ani and the menu already closed, that call
// only switches its group off.
void Ctl::_ReqClose_Top(eAnimMode m) {
  _ReqClose_Right(m);
  Play(m_tl_Top_Close.Get(), m);
}

// Algorithm 6.
void Ctl::_OnClick_TabMenu() {
  // One button toggles the menu. On closing, the field stays paused until the close timeline ends
  // and OnRightCloseEnd lifts the pause; only the flag in Sys drops right away.
  if (!IsClickEnable()) return;
  if (_IsCheckOpen_Right()) {
    _ReqClose_Right(eAnimMode::Ani);
    if (IsFieldMode()) Sys::m_IsNotIntestartialStart = false;
    return;
  }
  // A screenshot in a field mode sets the board's alpha to 0, and its release restores it only if
  // the mode is still a field mode. Setting the default here makes the opening independent of
  // that.
  ReqBlackBoardAlpha(m_fDefBlackBoardAlpha);
  _ReqOpen_Right(eAnimMode::Ani);
  if (IsFieldMode()) {
    if (m_BlackBoard) m_BlackBoard->Activate(true);
    scr_03_91_FieldManagerCtrl::SetPause(true);
    Sys::m_IsNotIntestartialStart = true;
  }
  // Comes after _ReqOpen_Right, which enables the group, so each opening by the tab starts with
  // the focus on Option.
  if (auto* g = m_AtachTouchPushActGrp_MenuRight.Get()) g->_SetFocusObject(std::string("Option"), false);
}

// Algorithm 7.
void Ctl::_OnClick_ButtonR(eMenuIcon _MenuIcon) {
  // Each case asks for a window and keeps in granted whether it got one. The groups are switched
  // off only then, because the window's closed action is what switches them on again; after a
  // refusal nothing would.
  if (!IsClickEnable()) return;
  Sys* sys = Sys::refacc.Get();
  bool granted = false;
  switch (_MenuIcon) {
    case Icon::Option:
      granted = sys && sys->_ppwctrl_ReqOpenWindow(Sys::ePOPUPWINDOWID::OPTION, [this] { _WindowClosedActionFunc(); });
      break;
    case Icon::Shop:
      granted = sys && sys->_ppwctrl_ReqOpenWindow(Sys::ePOPUPWINDOWID::SHOP,
                                                   [this] { _WindowClosedActionFunc_BannerDispOn(); });
      // The banner is hidden only for a shop that really opened, since only that window's closed
      // action shows it again.
      if (granted) {
        SetBanner(false);
        AnalyticsController::ShopWindowOpen(AnalyticsController::eShopPlaceID::Home);
      }
      break;
    case Icon::Trophy:
      granted = sys && sys->_ppwctrl_ReqOpenWindow(Sys::ePOPUPWINDOWID::RECORD, [this] { _WindowClosedActionFunc(); });
      break;
    case Icon::PigList:
      granted = sys && sys->_ppwctrl_ReqOpenWindow(Sys::ePOPUPWINDOWID::PIGLIST, [this] { _WindowClosedActionFunc(); });
      break;
    case Icon::Home2: {
      PlaySelect();
      engine::Ref<Ctl> self = this;
      // This window has no closed action: its one callback handles both answers, and a non-null
      // result counts as granted.
      granted = Win::ShowMessageWindow(
                    LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::POPUP_FIELD_GOTO_HOME),
                    Win::eWindowTYPE::OkCancel,
                    [self](Win* w, Win::eMsgWinRESID r) {
                      if (Ctl* c = self.Get()) c->_GotoHomeDialogCallBackFunc(w, r);
                    },
                    true, false, true) != nullptr;
      break;
    }
    case Icon::Hint:
      if (IsFieldMode()) {
        scr_03_91_FieldManagerCtrl::SetPause(true);
        Sys::m_IsNotIntestartialStart = true;
        scr_10_03_HintController::m_CallPoint = scr_10_03_HintController::eCallPOINT::FieldMenu;
      } else {
        scr_10_03_HintController::m_CallPoint = scr_10_03_HintController::eCallPOINT::HomeMenu;
      }
      granted = sys && sys->_ppwctrl_ReqOpenWindow(Sys::ePOPUPWINDOWID::HINT, [this] { _WindowClosedActionFunc_Hint(); });
      break;
    default:
      return;
  }
  if (granted) SetGroupsEnabled(false);
}

void Ctl::_WindowClosedActionFunc() {
  SetGroupsEnabled(true);
  // Outside the field the right menu stays open behind the window and is usable again at once.
  if (IsFieldMode() && _IsCheckOpen_Right()) {
    // The tab's own click: the close end lifts the pause.
    _ReqClose_Right(eAnimMode::Ani);
    Sys::m_IsNotIntestartialStart = false;
  }
}

void Ctl::_WindowClosedActionFunc_BannerDispOn() {
  SetBanner(true);
  _WindowClosedActionFunc();
}

// No right-menu close runs on this path, so the pause set by the Hint case is lifted here
// directly.
void Ctl::_WindowClosedActionFunc_Hint() {
  SetGroupsEnabled(true);
  if (!IsFieldMode()) return;
  scr_03_91_FieldManagerCtrl::SetPause(false);
  Sys::m_IsNotIntestartialStart = false;
}

// Ok leaves the bar locked: the field's way home ends with home's own mode.
void Ctl::_GotoHomeDialogCallBackFunc(scr_10_00_MessageWindowBaseCtrl*, Win::eMsgWinRESID _result) {
  if (_result == Win::eMsgWinRESID::Ok) {
    if (m_BlackBoard) m_BlackBoard->Activate(false);
    scr_03_00_FieldCmn_UIMngCtrl::_Field_to_Home();
    return;
  }
  // Any answer but Ok ends like a closed window: the groups come back and, in a field mode, an
  // open right menu closes and the pause goes with it.
  _WindowClosedActionFunc();
}
