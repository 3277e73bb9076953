// The life of a message window: build at start, open when the IN timeline ends, close
// once, report after the OUT timeline.
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

#include "framework/zorvPadManager.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvTranslucentBack.h"
#include "framework/zorvUtilSoundManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
ENGINE_STATICS_RESET([] { scr_10_00_MessageWindowBaseCtrl::s_MenuBlackBoardQuery = nullptr; });

using Pad = zorvPadManager;
using PadButton = zorvPadManager::eBUTTON_LIST;

// A button wrapped as a member of the window's group, its click calling `action` on the
// window while the window lives.
zorvTouchPushActObject_Button* AttachButton(engine::ui::Button* button, scr_10_00_MessageWindowBaseCtrl* window,
                                            void (scr_10_00_MessageWindowBaseCtrl::*action)(), const char* ctrlName,
                                            zorvTouchPushActGroup* group) {
  // Null tells the caller that the window has no such button, so OnStart skips its set-up.
  if (!button) return nullptr;
  engine::Ref<scr_10_00_MessageWindowBaseCtrl> self(window);
  auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
      button,
      [self, action] {
        if (auto* w = self.Get()) (w->*action)();
      },
      ctrlName);
  if (obj && group) group->_Add(obj);
  return obj;
}
}  // namespace

void scr_10_00_MessageWindowBaseCtrl::OnStart() {
  engine::Node* self = node();
  // 1. The backdrop, drawn with the window's canvas order and first among its children,
  //    so the window is drawn over it.
  engine::Node* canvasNode = self->FindPath("Canvas_PupMsg");
  // A window without this canvas gets a backdrop with sorting order 0.
  engine::ui::Canvas* canvas = canvasNode ? canvasNode->Get<engine::ui::Canvas>() : nullptr;
  if (zorvTranslucentBack* back = zorvTranslucentBack::_Create(canvas ? canvas->SortingOrder() : 0)) {
    back->node()->Reparent(self, false);
    back->node()->SetSiblingIndex(0);
    if (engine::ui::Image* panel = back->m_AtachImage_Panel.Get()) panel->SetColor(m_TranslucentBackColor);
    // Kept so that _ReqClose can close the backdrop together with the window.
    m_priv_TranslucentBack = back;
    // 2. Not darkened twice under the menu bar's board.
    if (s_MenuBlackBoardQuery && s_MenuBlackBoardQuery()) back->SetBlackBoardVisible(false);
  }
  // 3. The IN timeline; its end opens the input.
  if (engine::timeline::Director* in = m_AtachiSeq_IN.Get()) {
    zorvPlayableDirector* wrapper = zorvPlayableDirector::_Create(in, true);
    // The wrapper gets the pause setting now, since the member is cleared at the end of OnStart.
    wrapper->m_IsPauseDisable = m_IsPauseDisable;
    wrapper->m_PlayEndEventHandler += engine::Bind(this, &scr_10_00_MessageWindowBaseCtrl::_ReqOpen_SeqEndFunc);
  }
  // 4. The window's own group on top of the stack, input and clicks still off.
  auto group = self->Add<zorvTouchPushActGroup>();
  group->m_GroupName = "MsgWinMain";
  engine::Ref<scr_10_00_MessageWindowBaseCtrl> me(this);
  group->m_AtachInputUpdateEvent.Connect([me](zorvTouchPushActGroup* g) {
    if (auto* w = me.Get()) w->_InputUpdateEventFunc_MsgWinMain(g);
  });
  // Stored because opening, closing and _AttachResultButton all reach the group through this
  // member. It has to exist before the buttons below, which are added to it.
  m_AtachTouchPushActGrp_MsgWinMain = group;
  if (zorvTouchPushTransition* t = zorvTouchPushTransition::Instance()) t->_SetGroup(group.Get());
  // 5.-7. Back takes no focus; with both OK and Cancel the focus rests on Cancel.
  if (auto* back = AttachButton(m_AtachButton_Back.Get(), this, &scr_10_00_MessageWindowBaseCtrl::_OnClick_Back,
                                "BackButton", group.Get())) {
    back->m_IsNoFocus = true;
    m_priv_TouchPushActObjBtn_Back = back;
  }
  if (auto* ok = AttachButton(m_AtachButton_Ok.Get(), this, &scr_10_00_MessageWindowBaseCtrl::_OnClick_Ok, "OkButton",
                              group.Get())) {
    m_TouchPushActObjBtn_Ok = ok;
    group->_SetFocusObject(ok, false);
  }
  // Runs after the OK block so that its focus call is the last one; swapping the two blocks would
  // start the focus on OK.
  if (auto* cancel = AttachButton(m_AtachButton_Cancel.Get(), this, &scr_10_00_MessageWindowBaseCtrl::_OnClick_Cancel,
                                  "CancelButton", group.Get())) {
    m_TouchPushActObjBtn_Cancel = cancel;
    group->_SetFocusObject(cancel, false);
  }
  // 8.
  m_IsClickEnable = true;
  // Saved for the OUT timeline before the member is cleared. A change to m_IsPauseDisable after
  // OnStart therefore reaches neither timeline.
  m_priv_IsPauseDisableOut = m_IsPauseDisable;
  m_IsPauseDisable = false;
}

void scr_10_00_MessageWindowBaseCtrl::_ReqOpen_SeqEndFunc(zorvPlayableDirector* /*wrapper*/) {
  // A window asked to close while opening stays shut.
  if (m_IsCloseRequested) return;
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get()) g->_SetActionEanble(true);
}

void scr_10_00_MessageWindowBaseCtrl::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  // A positive time makes this a timed window: its input is handled here alone, and the button
  // handling below is not reached while time remains.
  if (m_NoButtonWindowShowTime > 0.0f) {
    // An exact 0 closes as well, so the countdown can never stop short of the close.
    m_NoButtonWindowShowTime -= engine::Clock::Delta();
    // With 0.01 left and a frame of 0.016 the time falls to -0.006, is set to 0 and the window
    // closes.
    if (m_NoButtonWindowShowTime <= 0.0f) {
      m_NoButtonWindowShowTime = 0.0f;
      _ReqClose(eMsgWinRESID::Ok);
    } else if (Pad::IsClickDecideButton() || Pad::IsClickCancelButton() || engine::input::Touches::PointerUp()) {
      // An early dismissal gives Ok just as the timeout does, so the callbacks cannot tell the two
      // apart.
      _ReqClose(eMsgWinRESID::Ok);
    }
    return;
  }
  // The chain handles one kind of press per frame: B comes before A, and A before Left and Right.
  if (Pad::IsPushButton(PadButton::B)) {
    // With a Back button, B goes through that button's click. Without one, B closes the window
    // only if it has neither OK nor Cancel, so a window that asks for an answer is not dismissed
    // this way.
    if (m_AtachButton_Back) {
      if (auto* back = m_priv_TouchPushActObjBtn_Back.Get()) back->_OutCall_CtrlOnClick(true);
    } else if (!m_TouchPushActObjBtn_Ok && !m_TouchPushActObjBtn_Cancel && m_IsClickEnable) {
      _ReqClose(eMsgWinRESID::Back);
    }
  } else if (Pad::IsPushButton(PadButton::A)) {
    if (group) group->_ReqEnableFocusObjectOnClickCall();
  } else if (Pad::IsPushButton(PadButton::Left) || Pad::IsPushButton(PadButton::Right)) {
    if (!group) return;
    zorvTouchPushActObject* focus = group->m_RefNowFocusObject();
    // Left and Right do the same thing, swapping between OK and Cancel when both exist; a focus on
    // another member stays where it is. The null test matters: with no focus and no Cancel button
    // the two nulls would compare equal and the focus would jump to OK.
    if (focus && focus == m_TouchPushActObjBtn_Cancel.Get() && m_TouchPushActObjBtn_Ok) {
      group->_SetFocusObject(m_TouchPushActObjBtn_Ok.Get(), false);
    } else if (focus && focus == m_TouchPushActObjBtn_Ok.Get() && m_TouchPushActObjBtn_Cancel) {
      group->_SetFocusObject(m_TouchPushActObjBtn_Cancel.Get(), false);
    }
  }
}

// Starts the close and reports twice: m_AtachOnClickCallBackHandller is called during this
// request, m_AtachCallBackHandller from _CloseEnd once the OUT timeline has finished. Input goes
// off first, then the result is stored, because _CloseEnd reads it later.
void scr_10_00_MessageWindowBaseCtrl::_ReqClose(eMsgWinRESID _resid) {
  // One close per window: a tap during the OUT timeline must not report a second time.
  if (m_IsCloseRequested) return;
  m_IsCloseRequested = true;
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get()) g->_SetActionEanble(false);
  m_priv_Result = _resid;
  if (engine::timeline::Director* out = m_AtachiSeq_OUT.Get()) {
    zorvPlayableDirector* wrapper = zorvPlayableDirector::_Create(out, true);
    // Uses the copy saved in OnStart; m_IsPauseDisable itself was cleared there.
    wrapper->m_IsPauseDisable = m_priv_IsPauseDisableOut;
    wrapper->m_PlayEndEventHandler += engine::Bind(this, &scr_10_00_MessageWindowBaseCtrl::_ReqClose_SeqEndFunc);
  } else {
    // With no OUT timeline the window ends inside this call, so m_AtachCallBackHandller runs
    // before m_AtachOnClickCallBackHandller.
    _CloseEnd();
  }
  if (zorvTranslucentBack* back = m_priv_TranslucentBack.Get()) back->_ReqClose();
  if (m_AtachOnClickCallBackHandller) m_AtachOnClickCallBackHandller(this, m_priv_Result);
}

void scr_10_00_MessageWindowBaseCtrl::_ReqClose_SeqEndFunc(zorvPlayableDirector* /*wrapper*/) { _CloseEnd(); }

void scr_10_00_MessageWindowBaseCtrl::_CloseEnd() {
  if (m_IsCloseEnded) return;
  m_IsCloseEnded = true;
  // Called before the group is removed and the node destroyed, so the handler still receives a
  // window with its node and group in place.
  if (m_AtachCallBackHandller) m_AtachCallBackHandller(this, m_priv_Result);
  zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get();
  // A missing group gives a null transition and skips the removal. The group leaves the stack
  // before its node is destroyed, so the stack is not left holding the group of a destroyed
  // window.
  if (zorvTouchPushTransition* t = g ? zorvTouchPushTransition::Instance() : nullptr) t->_RemoveGroup(g);
  if (engine::Node* n = node()) engine::Destroy(n);
}

void scr_10_00_MessageWindowBaseCtrl::_OnClick_Back() {
  // m_IsClickEnable blocks the Back, Cancel and OK clicks independently of the group's input
  // state.
  if (m_IsClickEnable) _ReqClose(eMsgWinRESID::Back);
}

void scr_10_00_MessageWindowBaseCtrl::_OnClick_Cancel() {
  if (m_IsClickEnable) _ReqClose(eMsgWinRESID::Cancel);
}

void scr_10_00_MessageWindowBaseCtrl::_OnClick_Ok() {
  // Tested before the sound, so a blocked click is silent as well.
  if (!m_IsClickEnable) return;
  if (m_AtachAudioClip_OK && m_IsPlaySEOnClickOK) {
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_AtachAudioClip_OK, 0.0f, nullptr, false);
  }
  _ReqClose(eMsgWinRESID::Ok);
}

// Gives a derived window an extra button that closes it with a result of its own. Call it after
// OnStart has made the group: earlier, the button would still close the window on a click but
// would not be a group member. Its click goes straight to _ReqClose, so m_IsClickEnable does not
// hold it back.
zorvTouchPushActObject_Button* scr_10_00_MessageWindowBaseCtrl::_AttachResultButton(engine::ui::Button* button,
                                                                                    const char* ctrlName,
                                                                                    eMsgWinRESID result) {
  if (!button) return nullptr;
  engine::Ref<scr_10_00_MessageWindowBaseCtrl> self(this);
  auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
      button,
      [self, result] {
        if (auto* w = self.Get()) w->_ReqClose(result);
      },
      ctrlName);
  if (obj && m_AtachTouchPushActGrp_MsgWinMain) m_AtachTouchPushActGrp_MsgWinMain->_Add(obj);
  return obj;
}

// Collects the timelines found under the window's node, or an empty list when there is no node.
// The pointers are not owned and must not be kept beyond the life of the window.
std::vector<engine::timeline::Director*> scr_10_00_MessageWindowBaseCtrl::_Directors() const {
  engine::Node* n = node();
  return n ? n->FindAllInSubtree<engine::timeline::Director>(true) : std::vector<engine::timeline::Director*>{};
}
