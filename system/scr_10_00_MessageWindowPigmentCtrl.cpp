/*
 * Shows one or two received pigments, each with its amount and the doubled amount. The openers end
 * in one function that picks the prefab and calls SetPigments. OnStart then settles which buttons
 * the offer has, depending on whether ads are disabled in the game data. SetDisableAds is a
 * separate switch for the window itself: it removes the banner area and lets a touch close the
 * window once the opening sequence is over.
 */
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvTouchPushActGroup.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Rsrc = scr_SysCommonRsrcInfo;
using Msg = LanguageCommonData::eMSG_LIST;

// Node paths inside the prefab; if one no longer matches, FindPath finds nothing and SetDisableAds
// skips that step.
constexpr const char* kBannerArea = "Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_01";
constexpr const char* kBody = "Canvas_PupMsg/RectMask/Canvas_PupMsg_Ctrl/Panel_BG_00";
constexpr float kBodyYWithoutBanner = 50.0f;

void ShowNumber(const engine::Ref<scr_10_00_CmnNumImageControl>& display, int value) {
  if (scr_10_00_CmnNumImageControl* d = display.Get()) d->SetNumber(value);
}

void ShowButton(const engine::Ref<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.Get()) b->node()->Activate(on);
}
}  // namespace

// The banner flag only chooses the prefab; the contents are filled in the same way for both.
scr_10_00_MessageWindowPigmentCtrl* Base::ShowMessageWindow_PigDuble(
    const MessageWindowResultHandller& _ResultCallBackHandller, ePigmentID eLeftPig, int leftPigNum,
    ePigmentID eRightPig, int rightPigNum, bool isBanner) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowPigmentCtrl>(
      isBanner ? &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_05_00 : &Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_05_ex,
      _ResultCallBackHandller);
  if (!w) return nullptr;
  w->m_IsPlaySEOnClickOK = false;
  w->SetPigments(eLeftPig, leftPigNum, eRightPig, rightPigNum);
  return w;
}

scr_10_00_MessageWindowPigmentCtrl* Base::ShowMessageWindow_PigDuble(
    const MessageWindowResultHandller& _ResultCallBackHandller, ePigmentID ePigment, int pigmentNum, bool isBanner) {
  // _nMAX in place of the right pigment means there is none, and SetPigments then hides that
  // column.
  return ShowMessageWindow_PigDuble(_ResultCallBackHandller, ePigment, pigmentNum, ePigmentID::_nMAX, 0, isBanner);
}

scr_10_00_MessageWindowPigmentCtrl* Base::ShowMessageWindow_PigDuble(
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  return ShowMessageWindow_PigDuble(_ResultCallBackHandller, ePigmentID::_00_Blu, 0, ePigmentID::_nMAX, 0, true);
}

// With ads disabled there is nothing to watch for the bonus, so the usual OK and Cancel are hidden
// and buttonOK takes over as the window's OK. Otherwise the buttons stay as they are and only the
// comment is set. Missing game data is treated as ads enabled.
void scr_10_00_MessageWindowPigmentCtrl::_SetupOfferButtons(Base& window, engine::ui::Button* buttonOK) {
  scr_GameDataInfo* info = scr_GameDataInfo::Instance();
  Msg comment = Msg::POPUP_BNS_PIG_TEXT_0;
  if (info && info->_order_GetAdsDisable()) {
    if (buttonOK) buttonOK->node()->Activate(true);
    ShowButton(window.m_AtachButton_Ok, false);
    ShowButton(window.m_AtachButton_Cancel, false);
    window.m_AtachButton_Ok = buttonOK;
    comment = Msg::POPUP_BNS_PIG_TEXT_DEL_AD;
  }
  _SetText(window.m_AtachText_Comment, LangugeResourceManager::GetCommonMessage(comment));
}

// When the id yields no sprite, the image keeps its current texture.
void scr_10_00_MessageWindowPigmentCtrl::_ShowPigment(engine::ui::TextureImage* image, int pigmentId) {
  SpritePtr sprite = _GiftPigmentSprite(pigmentId);
  if (image && sprite) image->SetTexture(sprite->GetTexture());
}

// A left amount of 5 shows 5 and 10. The doubled value is for display; nothing is credited here.
void scr_10_00_MessageWindowPigmentCtrl::SetPigments(ePigmentID eLeftPig, int leftPigNum, ePigmentID eRightPig,
                                                     int rightPigNum) {
  _ShowPigment(m_LeftImage.Get(), static_cast<int>(eLeftPig));
  ShowNumber(m_LeftNumCtrl, leftPigNum);
  ShowNumber(m_LeftNumx2Ctrl, 2 * leftPigNum);
  if (static_cast<int>(eRightPig) < static_cast<int>(ePigmentID::_nMAX)) {
    _ShowPigment(m_RightImage.Get(), static_cast<int>(eRightPig));
    ShowNumber(m_RightNumCtrl, rightPigNum);
    ShowNumber(m_RightNumx2Ctrl, 2 * rightPigNum);
  } else if (engine::ui::TextureImage* right = m_RightImage.Get()) {
    // The parent is hidden rather than the image, so that whatever else sits under it disappears
    // too.
    if (engine::Node* column = right->node()->Parent()) column->Activate(false);
  }
}

void scr_10_00_MessageWindowPigmentCtrl::SetDisableAds() {
  m_IsDisableAds = true;
  if (engine::Node* banner = node()->FindPath(kBannerArea)) banner->Activate(false);
  if (engine::Node* body = node()->FindPath(kBody)) {
    engine::Vec3 p = body->LocalPosition();
    // Only the height changes; x and z keep the prefab's values.
    p.y = kBodyYWithoutBanner;
    body->SetLocalPosition(p);
  }
}

void scr_10_00_MessageWindowPigmentCtrl::OnStart() {
  // Runs before the base start, so that the base already finds the final OK button in
  // m_AtachButton_Ok.
  _SetupOfferButtons(*this, m_ButtonOK.Get());
  Base::OnStart();
}

void scr_10_00_MessageWindowPigmentCtrl::_ReqOpen_SeqEndFunc(zorvPlayableDirector* wrapper) {
  Base::_ReqOpen_SeqEndFunc(wrapper);
  // Touch closing is armed only for a window without ads, and not when a close is already under
  // way; otherwise the status never reaches 16 here.
  if (m_IsDisableAds && !IsCloseRequested()) m_priv_CtrlStatus = 16;
}

void scr_10_00_MessageWindowPigmentCtrl::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  Base::_InputUpdateEventFunc_MsgWinMain(group);
  if (m_priv_CtrlStatus == 16 && engine::input::Touches::PointerDown()) {
    // Set before the request so that a further touch does not ask again. The caller receives
    // Cancel, not Ok, for a window closed this way.
    m_priv_CtrlStatus = 32;
    _ReqClose(eMsgWinRESID::Cancel);
  }
}
