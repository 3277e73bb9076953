/*
 * Runs a pop-up from its slide-in to its close report. OnStart builds the focus group, the
 * backdrop and the close button; OnFrame then uses m_CtrlStatus to place the panel on one frame
 * and start the IN timeline on the next. _OpenEndEventFunc reports the pop-up's id and enables
 * input, while _Close blocks input, withdraws the id and plays the OUT timeline, whose end removes
 * the group and reports the close. m_PopupWindowID must be set before OnStart, since the group's
 * names are made from it.
 */
#include "system/scr_10_00_PopUpWindowController.h"

#include <fmt/format.h>

#include "framework/zorvPadManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvTranslucentBack.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {
using Ctl = scr_10_00_PopUpWindowController;

ENGINE_STATICS_RESET([] {
  Ctl::s_ReqBlackBoardAlpha = nullptr;
  Ctl::s_DefBlackBoardAlpha = nullptr;
});

constexpr const char* kMainCanvas = "Canvas_Main_Pup";
constexpr const char* kMovingPanel = "Canvas_Main_Pup/RectMask/Canvas_Main_Pup_Ctrl";
constexpr const char* kStdCloseButton = "Canvas_UI/UI_Back/Icn/prf_10_01_Icn_T_Batu";
constexpr float kPanelAboveY = 600.0f;
}  // namespace

void Ctl::BlackBoardAlpha(float alpha) {
  if (s_ReqBlackBoardAlpha) s_ReqBlackBoardAlpha(alpha);
}

void Ctl::OnStart() {
  // The group comes first because the close button is added to it.
  zorvTouchPushActGroup* grp = _CreatePopUpGroup();
  _CreateTranslucentBack();
  BlackBoardAlpha(0.0f);
  _SetUpCloseButton(grp, true);
}

void Ctl::_CreateTranslucentBack() {
  engine::Node* canvasNode = node()->FindPath(kMainCanvas);
  engine::ui::Canvas* canvas = canvasNode ? canvasNode->Get<engine::ui::Canvas>() : nullptr;
  // Without the canvas the backdrop falls back to sorting order 0.
  if (zorvTranslucentBack* back = zorvTranslucentBack::_Create(canvas ? canvas->SortingOrder() : 0)) {
    if (engine::Node* n = back->node()) {
      n->Reparent(node(), false);
      // Equal sorting orders draw and take touches in hierarchy order: first is under.
      n->SetSiblingIndex(0);
    }
    m_priv_TranslucentBack = back;
  }
}

zorvTouchPushActGroup* Ctl::_CreatePopUpGroup() {
  const auto idName = engine::EnumName(m_PopupWindowID);
  engine::Node* gn = engine::Node::Create(fmt::format("prf_zorvTouchPushActGroup_{}", idName));
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = fmt::format("PopWin_{}", idName);
  gn->Reparent(node(), false);
  m_AtachTouchPushActGrp_PopUpMain = grp;
  return grp;
}

void Ctl::_SetUpCloseButton(zorvTouchPushActGroup* grp, bool makeCurrent) {
  // A button assigned to m_AtachBatsuButton wins over the one at the standard path; with neither,
  // a button already in m_AtachCloseButton is kept.
  if (m_AtachBatsuButton) {
    m_AtachCloseButton = m_AtachBatsuButton;
  } else if (engine::Node* b = node()->FindPath(kStdCloseButton)) {
    m_AtachCloseButton = b->Get<engine::ui::Button>();
  }
  engine::ui::Button* close = m_AtachCloseButton.Get();
  if (!close) return;
  engine::Ref<Ctl> self = this;
  auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
      close, [self] { if (Ctl* c = self.Get()) c->_BackButton_OnClick(); }, "CloseButton");
  m_priv_CloseActObj = obj;
  grp->_Add(obj);
  grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup* g) {
    if (Ctl* c = self.Get()) c->_InputUpdateEventFunc_PupUp(g);
  });
  if (!makeCurrent) return;
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp);
}

void Ctl::OnFrame() {
  // The first frame finds 0 and lifts the panel to y 600, the second finds 1 and starts the
  // opening, and from then on the value stays 2.
  if (m_CtrlStatus == 0) {
    if (engine::Node* panel = node()->FindPath(kMovingPanel)) panel->SetLocalPosition({0.0f, kPanelAboveY, 0.0f});
  } else if (m_CtrlStatus == 1) {
    PlayThen(m_AtachPD_IN.Get(), &Ctl::_OpenEndEventFunc);
  }
  if (m_CtrlStatus < 2) ++m_CtrlStatus;  // later frames do nothing; no overflow
}

void Ctl::PlayThen(engine::timeline::Director* pd, void (Ctl::*hook)(zorvPlayableDirector*)) {
  if (!pd) {
    (this->*hook)(nullptr);
    return;
  }
  engine::Ref<Ctl> self = this;
  zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(pd, true);
  // The timeline may end after the pop-up is gone, so the hook runs only if self still yields an
  // object.
  ppd->m_PlayEndEventHandler += [self, hook](zorvPlayableDirector* p) {
    if (Ctl* c = self.Get()) (c->*hook)(p);
  };
}

void Ctl::_BackButton_OnClick() {
  if (m_IsActionEnable) _Close();
}

void Ctl::_CloseReadySet() {
  // _BackButton_OnClick tests this flag, so a second press during closing does not start _Close
  // again.
  m_IsActionEnable = false;
  if (engine::ui::Button* b = m_AtachCloseButton.Get()) b->SetInteractable(false);
  if (scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get()) {
    sys->_ppwctrl_SetNowPopupWindowId(ePOPUPWINDOWID::NONE);
  }
}

void Ctl::_Close() {
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) g->_SetActionEanble(false);
  _CloseReadySet();
  // Without an OUT timeline _CloseEndEventFunc runs inside this call, ahead of the backdrop and
  // black board steps below.
  PlayThen(m_AtachPD_OUT.Get(), &Ctl::_CloseEndEventFunc);
  if (zorvTranslucentBack* back = m_priv_TranslucentBack.Get()) back->_ReqClose();
  // OnStart set the board's alpha to 0; this puts its default back.
  if (s_DefBlackBoardAlpha) BlackBoardAlpha(s_DefBlackBoardAlpha());
}

void Ctl::_OpenEndEventFunc(zorvPlayableDirector*) {
  if (scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get()) {
    // The id stands as the current pop-up from here until _CloseReadySet puts NONE in its place.
    sys->_ppwctrl_SetNowPopupWindowId(m_PopupWindowID);
  }
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) g->_SetActionEanble(true);
}

void Ctl::_CloseEndEventFunc(zorvPlayableDirector*) {
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) {
    // The group leaves the transition before the close report, so it is no longer registered there
    // when the system handles the close.
    if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_RemoveGroup(g);
  }
  if (scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get()) {
    sys->_ppwctrl_CallCloseWindow(m_PopupWindowID, 0);
  }
}

void Ctl::_InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) { _InputUpdateEventFunc_PupUpMainBaseFunc(group); }

// The pad's B goes through the close button's own action object instead of calling _Close
// directly. The result is true for a B press while a close button exists, so an override can tell
// that the press was taken.
bool Ctl::_InputUpdateEventFunc_PupUpMainBaseFunc(zorvTouchPushActGroup*) {
  if (!zorvPadManager::IsPushButton(zorvPadManager::eBUTTON_LIST::B) || !m_AtachCloseButton) return false;
  if (zorvTouchPushActObject* obj = m_priv_CloseActObj.Get()) obj->_OutCall_CtrlOnClick(true);
  return true;
}
