// The gift box's start, rows, message, scroll creep, pad, Back with its upload and the
// screenshot buttons. The take flow is in scr_10_09_GiftController_Take.cpp.
#include "screens/scr_10_09_GiftController.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/AnalyticsController.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_09_GetSetControl.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Ctl = scr_10_09_GiftController;
using Row = scr_10_09_GetSetControl;
using Pad = zorvPadManager;
using Button = Pad::eBUTTON_LIST;
using Access = scr_00_10_BackEndAccessManager;
using Msg = LanguageCommonData::eMSG_LIST;
using AC = AnalyticsController;
using screentrace::Trace;

namespace {
// Positions in the touch group, which follow the order of the _Add calls: OnStart adds Back, then
// the screenshot button, and _AddGiftSet appends the rows. Gift row n therefore sits at n + 2, and
// a change to that order needs a change here.
constexpr int kBack = 0;      // "BackButton"
constexpr int kShot = 1;      // "ScrnShotButton"
constexpr int kFirstRow = 2;  // the first take button
}  // namespace

// Sets up the group and its fixed buttons first, then the rows, then the message that depends on
// them, and only then enables the fade-in.
void Ctl::OnStart() {
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) {
    bar->_SetMenuMainMode(scr_10_01_MenuIconController::eMenuMainMode::None);
  }
  engine::Node* gn = engine::Node::Create("TouchPushActGrp_GiftBase", node());
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = "GiftBase";
  m_AtachTouchPushActGrp_GiftBase = grp;
  engine::Ref<Ctl> self = this;
  grp->m_AtachInputUpdateEvent.Connect([self](zorvTouchPushActGroup* g) {
    if (Ctl* c = self.Get()) c->_InputUpdateEventFunc_GiftBase(g);
  });
  // Skips a button that is not set. The action is run through self at the moment of the press, so
  // a press after the controller is gone does nothing.
  auto add = [&](const engine::Ref<engine::ui::Button>& b, void (Ctl::*action)(), const char* name) {
    if (!b) return;
    grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(
        b.Get(), [self, action] { if (Ctl* c = self.Get()) (c->*action)(); }, name));
  };
  add(m_AtachButton_Close, &Ctl::_OnClickButton_Back, "BackButton");
  add(m_AtachButton_ScreenShot, &Ctl::_OnClickButton_ScreenShot, "ScrnShotButton");
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
  grp->_SetActionEanble(true);
  grp->_SetFocusObject(std::string("BackButton"), false);

  std::vector<GiftRef> gifts;
  if (const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) gifts = g->_order_GetNowOneGiftDataIList();
  // Reset before the loop because _AddGiftSet names each row from this count and then raises it. A
  // focus index of -1 means that no row has the focus.
  m_iAddGift = 0;
  m_iFocusGiftIdx = -1;
  for (const GiftRef& gift : gifts) _AddGiftSet(gift);

  _RefreshMessage();
  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Enable = true;
  AC::AdGift(AC::eAD_PROC_LIST::OFFER);
  AC::RegistPlaceId("Gift");
  Trace(fmt::format("gift open rows {}", m_iAddGift));
}

// When _Create gives no row, nothing is counted, so the names stay consecutive and
// m_lstAddGiftRect keeps one entry per counted row. KeepFocusedRowInView finds the focused row's
// rect by that index.
void Ctl::_AddGiftSet(const GiftRef& _GiftDataI) {
  Row* row = Row::_Create(_GiftDataI, m_InstancePrf_Get_Set);
  if (!row) return;
  engine::Ref<Ctl> self = this;
  row->m_GiftOnClickEventHandller = [self](Row* r) {
    if (Ctl* c = self.Get()) c->_OnClickGiftEventCallBackFunc(r);
  };
  engine::Node* n = row->node();
  n->Reparent(m_priv_GiftContent ? m_priv_GiftContent.Get() : node(), false);
  n->SetLocalPosition({0.0f, 0.0f, 0.0f});
  n->SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::Ref<Row> ref = row;
  const std::string name = GET_GIFT_BTN_NAME + std::to_string(m_iAddGift);
  if (zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GiftBase.Get(); grp && row->m_AtachGetButton) {
    // The button's node carries the control name too, so scripts find the row's button.
    row->m_AtachGetButton->node()->SetName(name);
    grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(
        row->m_AtachGetButton.Get(), [ref] { if (Row* r = ref.Get()) r->_OnClick_GetGift(); }, name));
  }
  ++m_iAddGift;
  m_lstAddGiftRect.push_back(n->Get<engine::ui::RectLayout>());
}

void Ctl::_RefreshMessage() {
  bool any = false;
  if (engine::Node* content = m_priv_GiftContent.Get()) {
    // One active child is enough for GIFT_COME. The nodes are checked rather than m_iAddGift, so a
    // row that is switched off does not count, and without a content node the answer is
    // GIFT_NOT_COME.
    for (engine::Node* child : content->Children()) any = any || child->IsOwnActive();
  }
  if (engine::ui::Text* text = m_priv_Message.Get()) {
    text->SetText(LangugeResourceManager::GetCommonMessage(any ? Msg::GIFT_COME : Msg::GIFT_NOT_COME));
  }
}

bool Ctl::IsClickEnable() const {
  return m_IsClickEnable && !scr_00_30_CameraShareControl::refacc && !engine::Exists<zorvFadeControl>();
}

// Matches by node, since the group holds touch objects attached to the buttons and not the rows
// themselves. The result includes the fixed buttons, so the first row gives 2, not 0; -1 means not
// found.
int Ctl::GroupIndexOf(const Row* row) const {
  const zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GiftBase.Get();
  const engine::ui::Button* button = row ? row->m_AtachGetButton.Get() : nullptr;
  if (!grp || !button) return -1;
  for (std::size_t i = 0; i < grp->m_AtachActionObjects.size(); ++i) {
    const zorvTouchPushActObject* obj = grp->m_AtachActionObjects[i].Get();
    if (obj && obj->node() == button->node()) return static_cast<int>(i);
  }
  return -1;
}

// Corner 1 supplies the left and upper edges, corner 3 the right and lower ones, so y is the lower
// edge. Corners 1 at (100, 500) and 3 at (400, 420) give x 100, y 420, width 300, height 80.
// Without a view camera the world corners are used as they are.
engine::Rect Ctl::CalcurateScreenSpaceRect(const engine::ui::RectLayout* rectTrans) {
  if (!rectTrans) return {};
  rectTrans->SyncChain();
  std::array<engine::Vec3, 4> c = rectTrans->WorldCorners();
  const engine::ui::Canvas* canvas = engine::ui::CanvasOf(rectTrans->node());
  if (engine::render::Camera* cam = canvas ? canvas->ViewCamera() : nullptr) {
    for (auto& p : c) p = cam->ToScreen(p);
  }
  return {c[1].x, c[3].y, c[3].x - c[1].x, c[1].y - c[3].y};
}

// A step of the scroll bar a frame towards the focused row.
void Ctl::KeepFocusedRowInView() {
  engine::ui::ScrollBar* bar = m_AtachScrollBar.Get();
  if (!bar || m_iAddGift <= 0 || m_iFocusGiftIdx >= static_cast<int>(m_lstAddGiftRect.size())) return;
  const engine::ui::RectLayout* row = m_lstAddGiftRect[static_cast<std::size_t>(m_iFocusGiftIdx)].Get();
  if (!row) return;
  const engine::Rect area = CalcurateScreenSpaceRect(m_AtachRect_ScrollView.Get());
  // The step shrinks as rows are added: with a multiplier of 1, a bar size of 0.5 and 10 rows it
  // is 0.05 a frame. A row below the area moves the bar towards 0, a row above it towards 1.
  const float step = m_Atach_AdjustScrollMulti * bar->Size() / static_cast<float>(m_iAddGift);
  engine::Rect r = CalcurateScreenSpaceRect(row);
  if (r.y < area.y) {
    bar->SetValue(std::max(0.0f, bar->Value() - step));
    // Measured again because the bar has just moved, so the check of the upper edge works on the
    // row's new place.
    r = CalcurateScreenSpaceRect(row);
  }
  if (r.y + r.height > area.y + area.height) bar->SetValue(std::min(1.0f, bar->Value() + step));
}

void Ctl::OnFrame() {
  // This check keeps -1 out of KeepFocusedRowInView, which tests the index only against the upper
  // end of the list.
  if (m_iFocusGiftIdx >= 0) KeepFocusedRowInView();
}

void Ctl::_InputUpdateEventFunc_GiftBase(zorvTouchPushActGroup* group) {
  if (!group) return;
  const int idx = group->RefNowFocusObjectIdx();
  // Taken before the keys below move the focus, so the scrolling follows a move from the next call
  // on.
  m_iFocusGiftIdx = idx >= kFirstRow ? idx - kFirstRow : -1;
  // With 3 gifts the rows are 2 to 4 and last is 4. Up from row 2 goes to the screenshot button
  // and Down from row 4 to Back, while Up from either fixed button wraps round to row 4.
  const int last = m_iAddGift + kFirstRow - 1;
  if (Pad::IsPushButton(Button::Left) || Pad::IsPushButton(Button::Right)) {
    group->_SetFocusObject(idx == kBack ? kShot : kBack, false);
  } else if (Pad::IsPushButton(Button::Up)) {
    // With no rows, Up and Down do nothing; Left and Right still switch between the fixed buttons.
    if (m_iAddGift <= 0) return;
    if (idx > kFirstRow) {
      group->_SetFocusObject(idx - 1, false);
    } else if (idx == kFirstRow) {
      group->_SetFocusObject(kShot, false);
    } else {
      group->_SetFocusObject(last, false);
    }
  } else if (Pad::IsPushButton(Button::Down)) {
    if (m_iAddGift <= 0) return;
    if (idx < kFirstRow) {
      group->_SetFocusObject(kFirstRow, false);
    } else if (idx >= last) {
      group->_SetFocusObject(kBack, false);
    } else {
      group->_SetFocusObject(idx + 1, false);
    }
  } else if (Pad::IsPushButton(Button::A)) {
    group->_ReqEnableFocusObjectOnClickCall();
  } else if (Pad::IsPushButton(Button::B)) {
    _OnClickButton_Back();
  }
}

void Ctl::_OnClickButton_Back() {
  // An access already running would never answer this one, and home would stay black.
  if (!IsClickEnable() || Access::IsExec()) return;
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get(); bar && !bar->m_SE_Itm_Select.empty()) {
    if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(bar->m_SE_Itm_Select);
  }
  Trace(fmt::format("gift back rows {}", m_iAddGift));
  // The same check goes to the upload's callback and to the home request, and the upload's success
  // is what marks it OK. The callback holds its own copy instead of this controller, so the answer
  // does not need the screen to exist.
  const CheckPtr check = m_priv_FadeInWaitCheckI;
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord,
                         [check](Access::eRESULT r) { _BackEndAccessExitResultCallBackFunc(check, static_cast<int>(r)); });
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // The NEW mark is cleared and saved only when no gift is left; otherwise it stays for the next
  // visit.
  if (m_iAddGift <= 0 && g) {
    g->_order_SetGiftNewMark(false);
    SaveDataManager::Save();
  }
  scr_00_00_SystemBaseControl::_RequestToHome(check, false, false);
}

void Ctl::_BackEndAccessExitResultCallBackFunc(const CheckPtr& check, int result) {
  const bool ok = result == static_cast<int>(Access::eRESULT::SUCC);
  Trace(fmt::format("gift upload {}", ok ? "SUCC" : "FAIL"));
  // On FAIL the access's own failure dialog takes the game back to the company logo.
  if (!ok) return;
  // The gifts are stored before the check is released, so the move to home does not get ahead of
  // the save.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_Save_HaveGifts();
  if (check) check->_CheckOK();
}

void Ctl::_OnClickButton_ScreenShot() {
  if (!IsClickEnable()) return;
  scr_00_30_CameraShareControl::_ShutterON(engine::BindWeak(this, &Ctl::_OnStartScreenShot),
                                          engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
}

// Off when the shutter starts and on again at its release; the rows' take buttons are left as they
// are.
void Ctl::ShowButtons(bool on) {
  for (const auto& b : {m_AtachButton_Close, m_AtachButton_ScreenShot}) {
    if (engine::ui::Button* button = b.Get()) button->node()->Activate(on);
  }
}

void Ctl::_OnStartScreenShot() { ShowButtons(false); }
void Ctl::_OnRelaseScreenShot() { ShowButtons(true); }
