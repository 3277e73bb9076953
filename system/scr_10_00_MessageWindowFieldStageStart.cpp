/*
 * Opens the stage-start window and turns the player's choice into a result id: beginning, continue
 * or extra stage. The start hook ties each button to its id through the base class, so a click
 * closes the window by the base's usual path. Pad directions only move the focus between those
 * buttons, and a click on the panel behind them closes with Back.
 */
#include "system/scr_10_00_MessageWindowFieldStageStart.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Pad = zorvPadManager;
using PadButton = zorvPadManager::eBUTTON_LIST;
}  // namespace

scr_10_00_MessageWindowFieldStageStart* Base::ShowMessageWindow_FieldStageStart(
    const std::string& _strTitle, const MessageWindowResultHandller& _ResultCallBackHandller, bool bIsEnableExtraStage,
    bool isEnableContinue) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowFieldStageStart>(
      &scr_SysCommonRsrcInfo::m_InstancePrf_MsgWin_10_00_PupMsg_10_Stg, _ResultCallBackHandller);
  if (!w) return nullptr;
  _SetText(w->m_AtachText_Title, _strTitle);
  w->SetEnableExtraStage(bIsEnableExtraStage);
  w->SetEnableContinue(isEnableContinue);
  return w;
}

void scr_10_00_MessageWindowFieldStageStart::SetEnableExtraStage(bool bFLAG) {
  if (engine::ui::Button* b = m_AtachBtn_ExtraStage.Get()) {
    if (engine::Node* parent = b->node()->Parent()) parent->Activate(bFLAG);
  }
  if (engine::ui::Button* b = m_AtachBtn_ExtraStage2.Get()) b->node()->Activate(bFLAG);
}

void scr_10_00_MessageWindowFieldStageStart::SetEnableContinue(bool isEnable) {
  // The button stays visible and is still wrapped at start; only its interactable state changes.
  if (engine::ui::Button* b = m_AtachBtn_Continue.Get()) b->SetInteractable(isEnable);
}

// The button's own flag: hiding its parent leaves it set.
bool scr_10_00_MessageWindowFieldStageStart::IsExtraStageOn() const {
  engine::ui::Button* b = m_AtachBtn_ExtraStage.Get();
  return b && b->node()->IsOwnActive();
}

void scr_10_00_MessageWindowFieldStageStart::OnStart() {
  // Runs first because the base start hook puts the window's group on the stack, and the result
  // buttons below become members of that group.
  Base::OnStart();
  m_TouchPushActBtn_Beginning =
      _AttachResultButton(m_AtachBtn_Beginning.Get(), "Beginning", eMsgWinRESID::opt10_Beginning);
  m_TouchPushActBtn_Continue = _AttachResultButton(m_AtachBtn_Continue.Get(), "Continue", eMsgWinRESID::opt10_Continue);
  if (IsExtraStageOn()) {
    m_TouchPushActBtn_ExtraStage =
        _AttachResultButton(m_AtachBtn_ExtraStage.Get(), "Extra", eMsgWinRESID::opt10_ExtraStage);
    // Both extra buttons report opt10_ExtraStage, so the caller cannot tell which one was clicked.
    m_TouchPushActBtn_ExtraStage2 =
        _AttachResultButton(m_AtachBtn_ExtraStage2.Get(), "Extra", eMsgWinRESID::opt10_ExtraStage);
  }
  if (zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get()) {
    g->_SetFocusObject(m_TouchPushActBtn_Continue.Get(), false);
  }
  m_BlackBoard = node()->FindPath("Canvas_PupMsg/RectMask/Panel");
}

void scr_10_00_MessageWindowFieldStageStart::OnPointerClick(engine::ui::PointerEventData& e) {
  zorvTouchPushActGroup* g = m_AtachTouchPushActGrp_MsgWinMain.Get();
  engine::Node* hit = e.currentHit.node.Get();
  // The hit must be the panel node itself, so a click landing on a button does not count. Testing
  // hit first matters when the panel was not found: a null hit would otherwise equal the null
  // reference. Clicks are ignored while the group's input is disabled.
  if (hit && hit == m_BlackBoard.Get() && g && g->m_InputActionEnable) _ReqClose(eMsgWinRESID::Back);
}

void scr_10_00_MessageWindowFieldStageStart::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  Base::_InputUpdateEventFunc_MsgWinMain(group);
  if (!group) return;
  zorvTouchPushActObject* focus = group->m_RefNowFocusObject();
  zorvTouchPushActObject* begin = m_TouchPushActBtn_Beginning.Get();
  zorvTouchPushActObject* cont = m_TouchPushActBtn_Continue.Get();
  zorvTouchPushActObject* extra = m_TouchPushActBtn_ExtraStage.Get();
  if (Pad::IsPushButton(PadButton::Left) || Pad::IsPushButton(PadButton::Right)) {
    // The focus test guards against null equal to null, when nothing has focus and the button is
    // missing. Left and Right both swap Beginning and Continue, and do nothing from the extra
    // button.
    if (focus && focus == begin)
      group->_SetFocusObject(cont, false);
    else if (focus && focus == cont)
      group->_SetFocusObject(begin, false);
  } else if ((Pad::IsPushButton(PadButton::Up) || Pad::IsPushButton(PadButton::Down)) && IsExtraStageOn()) {
    // Up and Down act alike: from the extra button to Beginning, from anywhere else, or with no
    // focus, to the extra button. Starting at Continue, two presses therefore end on Beginning,
    // not back on Continue.
    group->_SetFocusObject(focus && focus == extra ? begin : extra, false);
  }
}
