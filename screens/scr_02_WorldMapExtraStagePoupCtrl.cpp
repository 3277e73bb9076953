/*
 * Runs the pop-up as a state machine on m_CtrlStatus, stepped by OnFrame. A call stores the stage
 * and handler and sets 16; the next frame fills the panels and starts the opening timeline (17),
 * whose end sets 32. That step plays the unlock of a newly cleared extra stage, or turns the
 * actions on at once, and rests at 33. The end of the closing timeline sets 48, which waits for
 * the backdrop to fade, then tears down and returns to 0. m_iRelExStage carries the newly cleared
 * extra stage from the filling step to the unlock step.
 */
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvTranslucentBack.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"

namespace {
using Ctl = scr_02_WorldMapExtraStagePoupCtrl;
using Pad = zorvPadManager;

constexpr const char* kBlackBoard = "Canvas_Main_Pup/RectMask/Panel";
constexpr const char* kCloseName = "CloseButton";

// A clear count and the last clear the pop-up has shown; none cleared without a record.
int ClearCount(int stage, int ex) {
  const scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  return info ? info->_order_GetExtraStageClearParam(stage, ex) : 0;
}
bool IsCleared(int stage, int ex) { return ClearCount(stage, ex) >= 1; }

// Under --trace: one "extra-stage popup ..." line per opening, unlock and close.
void Trace(const std::string& text) {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("extra-stage popup " + text);
}
}  // namespace

void Ctl::OnCreate() {
  // Gathers the separately attached panels into one array, so that the loops can use the
  // zero-based extra stage as the index.
  m_aryExStageCofigCtrls = {m_AtachExStageCofig_1, m_AtachExStageCofig_2, m_AtachExStageCofig_3,
                            m_AtachExStageCofig_4};
  const std::array<engine::Ref<engine::ui::Button>, kExStageCount> buttons = {
      m_AtachBTN_PlayExStage_1, m_AtachBTN_PlayExStage_2, m_AtachBTN_PlayExStage_3, m_AtachBTN_PlayExStage_4};
  for (int i = 0; i < kExStageCount; ++i) {
    engine::ui::Button* b = buttons[static_cast<std::size_t>(i)].Get();
    // A missing button leaves its touch object null, which OpenPanels checks before adding it to
    // the group.
    if (!b) continue;
    // The callback holds a reference and looks the panel up at each click, so a click after the
    // panel is gone does nothing. Index 0 gets the name PlayExStage_1.
    engine::Ref<Config> panel = m_aryExStageCofigCtrls[static_cast<std::size_t>(i)];
    m_aryTchPushBtn_PlayExStage[static_cast<std::size_t>(i)] = zorvTouchPushActObject_Button::_AtachComponent(
        b, [panel] { if (Config* p = panel.Get()) p->OnClick_PlayExStage(); }, fmt::format("PlayExStage_{}", i + 1));
  }
}

void Ctl::OnStart() {
  // Built as the base does, but the backdrop comes with each opening and the group only
  // becomes current then, so a closed pop-up takes nothing from the world map.
  _SetUpCloseButton(_CreatePopUpGroup(), false);
  m_BlackBoard = node()->FindPath(kBlackBoard);
}

// Records the request; the panels are filled by the next OnFrame, which reads the stage stored
// here. Each panel gets its own copy of the handler.
void Ctl::_CallExtraStagePopup(eFieldSTAGE stage, PlayHandler handler) {
  m_eFieldStageID = stage;
  for (auto& p : m_aryExStageCofigCtrls) {
    if (Config* panel = p.Get()) panel->m_OnClickGetItemEventHandller = handler;
  }
  m_CtrlStatus = 16;
}

void Ctl::OnFrame() {
  // 17 and 33 have no case: the pop-up idles there until a timeline's end callback moves it on.
  switch (m_CtrlStatus) {
    case 16:
      OpenPanels();
      Trace(fmt::format("open stage {} unlock {}", static_cast<int>(m_eFieldStageID), m_iRelExStage));
      // Before the opening: without an open timeline its end (status 32) comes at once.
      m_CtrlStatus = 17;
      StartOpening();
      break;
    case 32: {
      const int rel = m_iRelExStage;
      // Consumed here, with the value kept in rel for the callback, which may run after this
      // frame.
      m_iRelExStage = -1;
      // The range check also turns -1, nothing newly cleared, into a null panel, which takes the
      // branch without a timeline.
      Config* panel = rel >= 0 && rel < kExStageCount ? m_aryExStageCofigCtrls[static_cast<std::size_t>(rel)].Get()
                                                      : nullptr;
      if (panel) {
        engine::Ref<Ctl> self = this;
        panel->ReqPlayClear([self, rel] {
          Trace(fmt::format("unlocked {}", rel));
          if (Ctl* c = self.Get()) c->SetGroupActions(true);
        });
      } else {
        SetGroupActions(true);
      }
      m_CtrlStatus = 33;
      break;
    }
    case 48: {
      zorvTranslucentBack* back = m_priv_TranslucentBack.Get();
      auto* alpha = back ? back->Get<engine::ui::GroupAlpha>() : nullptr;
      // Leaving the status at 48 repeats this test each frame until the backdrop is fully
      // transparent. Without a backdrop or a GroupAlpha the teardown goes ahead at once.
      if (alpha && alpha->Alpha() > 0.0f) break;
      if (back) engine::Destroy(back->node());
      m_priv_TranslucentBack = nullptr;
      if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) {
        // Each opening adds the playable buttons afresh, so they are taken out here; otherwise one
        // that is locked for the next stage would stay in the group.
        for (auto& b : m_aryTchPushBtn_PlayExStage) g->_Remove(b.Get());
      }
      m_CtrlStatus = 0;
      Trace("closed");
      break;
    }
    default: break;
  }
}

void Ctl::OpenPanels() {
  const int stage = static_cast<int>(m_eFieldStageID);
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  m_iRelExStage = -1;
  for (int ex = 0; ex < kExStageCount; ++ex) {
    // New means cleared but above the recorded last clear. With 0 recorded and 1 and 2 both
    // cleared, the loop passes 1 and ends with m_iRelExStage at 2, so one unlock plays, for the
    // highest. The record is written now, so the next opening does not play it again.
    if (info && IsCleared(stage, ex) && info->_order_GetExtraStageLastClear(stage) < ex) {
      m_iRelExStage = ex;
      info->_order_SetExtraStageLastClear(stage, ex);
    }
  }
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_PopUpMain.Get();
  for (int ex = 0; ex < kExStageCount; ++ex) {
    Config* panel = m_aryExStageCofigCtrls[static_cast<std::size_t>(ex)].Get();
    if (!panel) continue;
    panel->SetExStageID(m_eFieldStageID, ex);
    bool play = true;
    // Extra stage 0 is open from the start; each later one needs the one before it cleared.
    if (ex >= 1 && !IsCleared(stage, ex - 1)) {
      panel->ResetState();
      play = false;
      panel->SetLockBtn(true);
    } else {
      // The panel after the newly cleared one opens with its lock still showing although it can be
      // played: with m_iRelExStage at 1, that is panel 2. The ex >= 1 test matters when nothing is
      // new, since -1 + 1 would otherwise match panel 0.
      panel->SetLockBtn(ex >= 1 && ex == m_iRelExStage + 1);
    }
    panel->SetPlayBtn(play);
    zorvTouchPushActObject* obj = m_aryTchPushBtn_PlayExStage[static_cast<std::size_t>(ex)].Get();
    if (play && grp && obj) {
      // Locked panels stay out of the group, so the pad cannot focus them.
      grp->_Add(obj);
      if (ex == 0) grp->_SetFocusObject(obj, false);
    }
    // The stamp is held back on the panel whose clear timeline is about to play.
    panel->SetIsClear(IsCleared(stage, ex) && ex != m_iRelExStage);
    const auto gifts = GetExStageGift(stage, ex);
    // The gift list holds two entries or none, so the size test guards both indexes.
    if (gifts.size() == 2) panel->SetGift(gifts[0], gifts[1], m_AtachSpr_GiftRepList);
  }
}

void Ctl::StartOpening() {
  using Hook = void (scr_10_00_PopUpWindowController::*)(zorvPlayableDirector*);
  // The cast is needed because a pointer to a derived class's member does not convert to a base
  // one by itself. The call is still virtual and reaches the override.
  PlayThen(m_AtachPD_IN.Get(), static_cast<Hook>(&Ctl::_OpenEndEventFunc));
  _CreateTranslucentBack();
  // First among the pop-up's children: drawn (and hit) beneath the pop-up's canvases,
  // which share its sorting order.
  if (zorvTranslucentBack* back = m_priv_TranslucentBack.Get()) back->node()->SetSiblingIndex(0);
  _ReqActionEnable();
  if (engine::ui::Button* close = m_AtachCloseButton.Get()) close->SetInteractable(true);
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) {
    if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(g);
  }
}

void Ctl::SetGroupActions(bool on) {
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_PopUpMain.Get()) g->_SetActionEanble(on);
}

// Registers this window as the current one and lets the next frame run the unlock step.
void Ctl::_OpenEndEventFunc(zorvPlayableDirector*) {
  if (scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get()) {
    sys->_ppwctrl_SetNowPopupWindowId(m_PopupWindowID);
  }
  m_CtrlStatus = 32;
}

void Ctl::_CloseEndEventFunc(zorvPlayableDirector* ppd) {
  // The base's closing work runs first; the backdrop may still be fading, so the teardown is left
  // to status 48.
  scr_10_00_PopUpWindowController::_CloseEndEventFunc(ppd);
  m_CtrlStatus = 48;
}

void Ctl::_InputUpdateEventFunc_PupUp(zorvTouchPushActGroup* group) {
  // The base gets the first look at the input; when it returns true, nothing more is done with it
  // this frame.
  if (_InputUpdateEventFunc_PupUpMainBaseFunc(group) || !group) return;
  auto onClose = [group] {
    zorvTouchPushActObject* f = group->m_RefNowFocusObject();
    return f && f->m_CtrlName == kCloseName;
  };
  // Up and Down step over the close button: when a move lands on it, a second move in the same
  // direction goes on to the next object.
  if (Pad::IsPushButton(Pad::eBUTTON_LIST::Up)) {
    group->_ReqFocusBack();
    if (onClose()) group->_ReqFocusBack();
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::Down)) {
    group->_ReqFocusNext();
    if (onClose()) group->_ReqFocusNext();
  } else if (Pad::IsPushButton(Pad::eBUTTON_LIST::A)) {
    group->_ReqEnableFocusObjectOnClickCall();
  }
}

// Compares the entered node with the backdrop itself, so a tap on a panel does not close. The null
// test keeps a missing backdrop from matching an event without a node.
void Ctl::OnPointerClick(engine::ui::PointerEventData& e) {
  // Only an open pop-up whose actions are on closes: a second tap while it closes is ignored.
  if (m_CtrlStatus >= 32 && m_BlackBoard && e.enteredNode.Get() == m_BlackBoard.Get()) _BackButton_OnClick();
}
