// The sketch book: start, the preview, the motion icons, playing a motion, Back.
#include "screens/scr_10_14_SketchBookController.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "online/AnalyticsController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_08_ClosetIcon.h"
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_00_00_SystemBaseControl.h"

using Ctl = scr_10_14_SketchBookController;
using Cat = CharaModelCatalogue;
using screentrace::Trace;

namespace {

// Without game data every motion counts as locked.
bool Open(Cat::eCharaMotionID id) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  return g && g->_order_GetMotionsOpenFlag(id);
}
std::shared_ptr<engine::render::Sprite> IconOf(const Cat::CharaMotionDateInfo& row) {
  return engine::render::Sprites::FromSheet("Sprites/Img/" + row.m_IconAssetName, row.m_IconDataName);
}
}  // namespace

// Walks the motion table, leaves Shop rows out of both counts and divides as integers, so the
// result rounds down: 7 open of 12 rows is 700 / 12 = 58. The NotRelease row stays in the divisor,
// so with the other eleven open and that one closed the rate is 1100 / 12 = 91, not 100. The test
// on rows avoids a division by zero.
int Ctl::UnlockedRate() {
  int open = 0, rows = 0;
  for (const auto& row : Cat::m_CharaMotionDataInfoTable) {
    if (row.m_ModelCateId == Cat::eModelCateID::Shop) continue;
    ++rows;
    if (Open(row.m_CharaMotionId)) ++open;
  }
  return rows > 0 ? open * 100 / rows : 0;
}

void Ctl::OnStart() {
  m_IsClickEnable = true;
  EnterScreen();
  // The button, input and load callbacks each hold this Ref and test it before use, so one that
  // fires after the screen is gone does nothing.
  engine::Ref<Ctl> self = this;
  auto call = [self](auto action) {
    return [self, action] { if (Ctl* c = self.Get()) (c->*action)(); };
  };
  // The group has to exist before the catalogue load is requested below, because SetIconData hands
  // it to SpawnIcon for each icon.
  m_AtachTouchPushActGrp = CreateButtonGroup(
      "SketchBook",
      {{m_AtachButton_Close, "BackButton", call(&Ctl::_OnClickButton_Back)},
       {m_AtachButton_Shop, "ShopButton", call(&Ctl::_OnClickButton_Shop)},
       {m_AtachButton_ScreenShot, "ScrnShotButton", call(&Ctl::_OnClickButton_ScreenShot)}},
      [self](zorvTouchPushActGroup* g) {
        if (Ctl* c = self.Get()) c->_InputUpdateEventFunc_SBook(g);
      });

  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Set before the load is requested, since _LoadEndCallBack builds the preview from this id.
  // Without game data the default costume is shown.
  m_eNowCharaModelID = g ? g->_order_GetNowCharaModelID() : eCharaModelID::_00_Def;
  _RequestAssetBundle();
  if (auto* rate = m_GetRateNumCtrl.Get()) rate->SetNumber(UnlockedRate());
  if (scr_GameDataInfo* gd = scr_GameDataInfo::refacc.Get()) gd->_order_SetSketchBookNewMark(false);
  if (engine::ui::Button* shop = m_AtachButton_Shop.Get()) shop->node()->Activate(false);
  AnalyticsController::RegistPlaceId("Sketchbook");
}

// The pad's cancel goes through the same handler as the Back button and so meets the same
// IsClickEnable test.
void Ctl::_InputUpdateEventFunc_SBook(zorvTouchPushActGroup*) {
  if (zorvPadManager::IsClickCancelButton()) _OnClickButton_Back();
}

void Ctl::_RequestAssetBundle() {
  engine::Ref<Ctl> self = this;
  StartCatalogueLoad([self](AssetBundle model, AssetBundle icon) {
    if (Ctl* c = self.Get()) c->_LoadEndCallBack(std::move(model), std::move(icon));
  });
}

// The second half of the start, run when the catalogue load calls back: it keeps the packages,
// then places the worn costume and builds the icons. Until then there is neither a preview nor an
// icon list.
void Ctl::_LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle) {
  m_ModelAssetBundle = std::move(modelAssetBundle);
  m_IconAssetBundle = std::move(iconAssetBundle);
  ChangeModel(m_eNowCharaModelID);
  SetIconData();
  Trace(fmt::format("sketchbook open icons {} rate {}", m_IconList.size(), UnlockedRate()));
}

// A worn costume outside the catalogue builds nothing (the catalogue warns).
void Ctl::ChangeModel(eCharaModelID _CharaModelID) {
  // The member changes only when a model was really placed, so a failed call leaves the earlier
  // reference as it was.
  if (engine::Node* model = PlacePreviewModel(m_ModelAssetBundle, _CharaModelID)) m_NowPreviewModelObject = model;
}

// Spawns one icon for each released motion, in table order. The id serves as the icon's position
// as well, and DecideButton turns a position straight back into a motion id, so the two must stay
// equal. The NotRelease row is the last one, id 11, so skipping it leaves no gap among ids 0 to
// 10.
void Ctl::SetIconData() {
  for (const auto& row : Cat::m_CharaMotionDataInfoTable) {
    if (row.m_ModelCateId == Cat::eModelCateID::NotRelease) continue;
    const int id = static_cast<int>(row.m_CharaMotionId);
    scr_10_08_ClosetTouchObjectCtrl* touch = nullptr;
    // SpawnIcon may leave touch null, so each later use of it is guarded; an icon without it is
    // still listed.
    scr_10_08_ClosetIcon* icon = SpawnIcon(id, m_AtachTouchPushActGrp.Get(), touch);
    if (!icon) continue;
    if (touch) touch->m_eMotion = row.m_CharaMotionId;
    const bool open = Open(row.m_CharaMotionId);
    // A locked motion gets no sprite of its own here and keeps what the spawned icon shows.
    // ResetIconData gives it the real one once the motion is open.
    if (open) {
      if (auto sprite = IconOf(row)) icon->SetSprite(sprite);
    }
    icon->SetVisibleNewMark(false);
    if (touch) {
      touch->m_IsOpen = open;
      touch->m_Pos = id;
    }
    icon->SetNo(row.m_Index);
    m_IconList.push_back(icon);
  }
  TakeScrollParts();
  SetCursol(m_Pos);
}

// Needs both a placed model and a catalogue row; otherwise the preview is left alone. The caller
// does the lock test, not this method.
void Ctl::_ChangeMotion(eCharaMotionID _CharaMotionID) {
  engine::Node* model = m_NowPreviewModelObject.Get();
  const Cat::CharaMotionDateInfo* row = Cat::GetCharaMotionDateInfo(_CharaMotionID);
  if (!model || !row) return;
  // Off and on again, so the animator starts over from its entry.
  model->Activate(false);
  model->Activate(true);
  auto* animator = model->FindInSubtree<engine::anim::Animator>(true);
  if (!animator) return;
  // The value sent is the row's m_eMotion, not the id that was asked for, and it is set after the
  // restart so that it applies to the new run.
  const int idle = static_cast<int>(row->m_eMotion);
  animator->Set("iIdlePtn", idle);
  Trace(fmt::format("sketchbook motion {} idle {}", static_cast<int>(_CharaMotionID), idle));
}

// The base handles the position first, even when the motion turns out to be locked. Positions 0 to
// 11 pass the range test, 12 does not. A locked motion returns before anything is stored, so the
// current motion, the preview and the analytics stay untouched.
void Ctl::DecideButton(int pos) {
  scr_10_08_14_IconListCtrl::DecideButton(pos);
  if (pos < 0 || pos >= static_cast<int>(Cat::kMotionCount)) return;
  const auto id = static_cast<eCharaMotionID>(pos);
  if (!Open(id)) return;
  m_eNowCharaMotionID = id;
  _ChangeMotion(id);
  AnalyticsController::CheckSketchbook(id);
}

// Brings the lock state of the existing icons up to date without spawning them again. Each icon
// finds its row through the m_eMotion that SetIconData stored in its touch object; inactive icons
// and those without a row are passed over. The sprite is replaced just for open motions.
void Ctl::ResetIconData() {
  for (auto& icon : m_IconList) {
    if (!icon || !icon->node()->IsOwnActive()) continue;
    auto* touch = icon->node()->FindInSubtree<scr_10_08_ClosetTouchObjectCtrl>(true);
    const Cat::CharaMotionDateInfo* row = touch ? Cat::GetCharaMotionDateInfo(touch->m_eMotion) : nullptr;
    if (!row) continue;
    touch->m_IsOpen = Open(row->m_CharaMotionId);
    if (touch->m_IsOpen) {
      if (auto sprite = IconOf(*row)) icon->SetSprite(sprite);
    }
  }
}

void Ctl::_OnClickButton_Back() {
  if (!IsClickEnable()) return;
  PlayItemSelect();
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
}

void Ctl::_OnClickButton_ScreenShot() {
  if (!IsClickEnable()) return;
  // The two callbacks form a pair around the shot: the first hides the buttons, the second brings
  // them back. They are bound weakly because the screen may be gone by the time they are called.
  scr_00_30_CameraShareControl::_ShutterON(engine::BindWeak(this, &Ctl::_OnStartScreenShot),
                                          engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
}

// The shop button is left out of both lists because OnStart has switched it off, and showing it on
// release would bring it back.
void Ctl::_OnStartScreenShot() { ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, false); }
void Ctl::_OnRelaseScreenShot() { ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot}, true); }
