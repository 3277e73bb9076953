// The closet: start, the grid, the preview, decisions, the shop rebuild, Back with its
// question, the screenshot buttons and the closet tutorial's entries.
#include "screens/scr_10_08_ClosetController.h"

#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/SaveRecordChecks.h"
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
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_08_ClosetIcon.h"
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_TutorialLinks.h"

using Ctl = scr_10_08_ClosetController;
using Cat = CharaModelCatalogue;
using State = scr_GameDataInfo::eCLOTH_STATE_LIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Num = scr_10_00_CmnNumBaseControl;
using screentrace::Trace;

namespace {
// The divisor of OwnedRate, not counted from the table. It has to follow the number of non-shop
// rows: with 46 of them owned the rate would be 102.
constexpr int kNonShopRows = 45;

// The closet the tutorial links act on; set in OnStart and cleared in OnDestroyed.
engine::Ref<Ctl> s_Live;
ENGINE_STATICS_RESET([] { s_Live = nullptr; });

State StateOf(Cat::eCharaModelID id) {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Without game data a costume counts as locked, so nothing can be chosen.
  return g ? g->_order_GetClothesOpenFlag(id) : State::LOCK;
}
bool IsShop(const Cat::CharaModelDateInfo& row) { return row.m_ModelCateId == Cat::eModelCateID::Shop; }

int OwnedRate() {
  int owned = 0;
  for (const auto& row : Cat::m_CharaModelDataInfoTable) {
    // NEW counts as owned too, since only LOCK is left out.
    if (!IsShop(row) && StateOf(row.m_CharaModelId) != State::LOCK) ++owned;
  }
  // Integer division drops the fraction: 22 owned give 2200 / 45 = 48.
  return owned * 100 / kNonShopRows;
}

// The worn costume, or the default one when the record holds an id outside the catalogue.
Cat::eCharaModelID Worn() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  const Cat::eCharaModelID id = g ? g->_order_GetNowCharaModelID() : Cat::eCharaModelID::_00_Def;
  return savecheck::IsModel(id) ? id : Cat::eCharaModelID::_00_Def;
}
}  // namespace

void Ctl::OnStart() {
  OpenShopCloCount = 0;
  m_nowstep = STEP_TYPE::NONE;
  m_IsClickEnable = true;
  EnterScreen();
  // Set before the load is requested, because _LoadEndCallBack builds the preview and places the
  // cursor from it.
  m_eNowCharaModelID = Worn();
  _RequestAssetBundle();
  engine::Ref<Ctl> self = this;
  auto call = [self](void (Ctl::*action)()) {
    // The buttons' actions look the closet up when they run, so a click after it is gone does
    // nothing.
    return [self, action] { if (Ctl* c = self.Get()) (c->*action)(); };
  };
  m_AtachTouchPushActGrp_Closet = CreateButtonGroup("Closet",
                                                    {{m_AtachButton_Close, "BackButton", call(&Ctl::_OnClickButton_Back)},
                                                     {m_AtachButton_Shop, "ShopButton", call(&Ctl::_OnClickButton_Shop)},
                                                     {m_AtachButton_ScreenShot, "ScrnShotButton", call(&Ctl::_OnClickButton_ScreenShot)}},
                                                    [self](zorvTouchPushActGroup*) {
                                                      // The pad's B means back.
                                                      if (Ctl* c = self.Get(); c && zorvPadManager::IsClickCancelButton()) {
                                                        c->_OnClickButton_Back();
                                                      }
                                                    });

  if (Num* rate = m_GetRateNumCtrl.Get()) rate->SetNumber(OwnedRate());
  AnalyticsController::RegistPlaceId("Closet");
  // Set before the links go in, as they all reach the closet through s_Live.
  s_Live = this;
  InstallTutorialLinks();
}

void Ctl::_RequestAssetBundle() {
  engine::Ref<Ctl> self = this;
  StartCatalogueLoad([self](AssetBundle model, AssetBundle icon) {
    if (Ctl* c = self.Get()) c->_LoadEndCallBack(std::move(model), std::move(icon));
  });
}

void Ctl::_LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle) {
  // Stored before _ChangeModel, which takes the preview model from m_ModelAssetBundle.
  m_ModelAssetBundle = std::move(modelAssetBundle);
  m_IconAssetBundle = std::move(iconAssetBundle);
  _ChangeModel(m_eNowCharaModelID);
  SetIconData();
  Trace(fmt::format("closet open icons {} open {} rate {} worn {}", m_IconList.size(), m_OpenIcons, OwnedRate(),
                    static_cast<int>(Worn())));
}

// Fills the grid with the non-shop rows first, locked or not, then the shop rows already unlocked.
// A place in m_IconList can therefore differ from the costume's id, and SetCursol has to search
// for it.
void Ctl::SetIconData() {
  m_OpenIcons = 0;
  for (const auto& row : Cat::m_CharaModelDataInfoTable) {
    if (!IsShop(row)) AddIconData(row);
  }
  for (const auto& row : Cat::m_CharaModelDataInfoTable) {
    if (IsShop(row) && StateOf(row.m_CharaModelId) != State::LOCK) AddIconData(row);
  }
  // Needs the icons to exist, since the first one gives the row height.
  TakeScrollParts();
  m_Pos = static_cast<int>(m_eNowCharaModelID);
  // During a rebuild the cursor is left to the next OnFrame, which also turns clicks back on.
  if (m_nowstep != STEP_TYPE::RESET_WAIT) _SetCursol(m_Pos);
}

void Ctl::AddIconData(const CharaModelCatalogue::CharaModelDateInfo& data) {
  const int id = static_cast<int>(data.m_CharaModelId);
  scr_10_08_ClosetTouchObjectCtrl* touch = nullptr;
  scr_10_08_ClosetIcon* icon = SpawnIcon(id, m_AtachTouchPushActGrp_Closet.Get(), touch);
  if (!icon) return;
  if (touch) touch->m_eModel = data.m_CharaModelId;
  const State state = StateOf(data.m_CharaModelId);
  const bool open = state != State::LOCK;
  if (open) {
    // A locked costume keeps the template's picture, and the prefix below is set only when the
    // sprite was found.
    const auto sprite = engine::render::Sprites::FromSheet("Sprites/Img/" + data.m_IconAssetName, data.m_IconDataName);
    if (sprite) {
      icon->SetSprite(sprite);
      if (IsShop(data)) {
        icon->SetNumDigit(1);
        icon->SetBefChar(data.m_CharaModelId == Cat::eCharaModelID::_02_Nmk ? Num::eBEF_CHAR::SP : Num::eBEF_CHAR::EX);
      }
    }
    icon->SetVisibleNewMark(state == State::NEW);
    ++m_OpenIcons;
  } else {
    icon->SetVisibleNewMark(false);
  }
  if (touch) {
    touch->m_IsOpen = open;
    // The touch object carries the costume's id, not its place in the list; DecideButton reads its
    // argument as an id too.
    touch->m_Pos = id;
  }
  icon->SetNo(data.m_Index);
  icon->m_ModelId = data.m_CharaModelId;
  m_IconList.push_back(icon);
}

// Moves the cursor and also makes that costume the chosen one, while SetCursol alone changes only
// the cursor.
void Ctl::_SetCursol(int pos) {
  SetCursol(pos);
  if (pos >= 0 && pos < static_cast<int>(Cat::kModelCount)) {
    m_eNowCharaModelID = Cat::m_CharaModelDataInfoTable[static_cast<std::size_t>(pos)].m_CharaModelId;
  }
}

void Ctl::SetCursol(int modelid) {
  // An id with no icon, such as a locked shop costume, falls back to the first icon. If only id 2
  // were a shop row, id 3 would be found at index 2.
  int at = 0;
  for (std::size_t i = 0; i < m_IconList.size(); ++i) {
    if (m_IconList[i] && static_cast<int>(m_IconList[i]->m_ModelId) == modelid) {
      at = static_cast<int>(i);
      break;
    }
  }
  scr_10_08_14_IconListCtrl::SetCursol(at);
}

void Ctl::_ChangeModel(eCharaModelID _CharaModelID) {
  if (!savecheck::IsModel(_CharaModelID)) return;
  // The new model is made before the old one is destroyed. If none could be made, the old one
  // still goes and the preview stays empty.
  engine::Node* model = PlacePreviewModel(m_ModelAssetBundle, _CharaModelID);
  if (engine::Node* old = m_NowPreviewModelObject.Get()) engine::Destroy(old);
  m_NowPreviewModelObject = model;
}

void Ctl::DecideButton(int pos) {
  // The sound comes before the checks, so a locked costume makes it as well.
  scr_10_08_14_IconListCtrl::DecideButton(pos);
  if (pos < 0 || pos >= static_cast<int>(Cat::kModelCount)) return;
  const auto id = static_cast<eCharaModelID>(pos);
  const State state = StateOf(id);
  if (state == State::LOCK) return;
  // Only the choice on this screen changes here; the record of the worn costume is written when
  // the question at Back is answered with Ok.
  m_eNowCharaModelID = id;
  _ChangeModel(id);
  Trace(fmt::format("closet decide {}", pos));
  // The first decision on a NEW costume turns it to OPEN in the game data and takes the mark off
  // its icon; later ones have nothing to update.
  if (state != State::NEW) return;
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetClothesOpenFlag(id, State::OPEN);
  for (auto& icon : m_IconList) {
    if (icon && icon->m_ModelId == id) icon->SetVisibleNewMark(false);
  }
}

void Ctl::_OnClickButton_Shop() {
  const bool was = m_IsShopDialog;
  scr_10_08_14_IconListCtrl::_OnClickButton_Shop();
  // The count is taken only when this click opened the shop. A click while the shop is open must
  // not replace the number ResetIconData compares with.
  if (!was && m_IsShopDialog) OpenShopCloCount = ShopCloLockCount();
}

int Ctl::ShopCloLockCount() {
  int count = 0;
  for (const auto& row : Cat::m_CharaModelDataInfoTable) {
    if (IsShop(row) && StateOf(row.m_CharaModelId) == State::LOCK) ++count;
  }
  return count;
}

void Ctl::ResetIconData() {
  // Runs when the shop closes. An unchanged number of locked shop costumes means no new icon is
  // needed; 3 before and 2 after lead to a rebuild.
  if (ShopCloLockCount() == OpenShopCloCount) return;
  // Set before SetIconData, which skips the cursor in this state. Clicks stay off until OnFrame
  // ends the step.
  m_nowstep = STEP_TYPE::RESET_WAIT;
  m_IsClickEnable = false;
  DestroyChildObject(m_AtachIconPoint.Get());
  m_IconList.clear();
  SetIconData();
  Trace(fmt::format("closet rebuild icons {}", m_IconList.size()));
}

void Ctl::DestroyChildObject(engine::Node* parent) {
  if (!parent) return;
  // A copy is walked, because destroying a child may change the parent's own list.
  std::vector<engine::Node*> children = parent->Children();
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_Closet.Get();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (grp) {
      // The touch object leaves the group before its node is destroyed, so the group is not left
      // holding it.
      if (auto* touch = (*it)->FindInSubtree<scr_10_08_ClosetTouchObjectCtrl>(true)) grp->_Remove(touch);
    }
    engine::Destroy(*it);
  }
}

void Ctl::OnFrame() {
  // Finishes a rebuild before the base handles touch and pad, so input meets a placed cursor. The
  // step is reset first, so this runs once per rebuild.
  if (m_nowstep == STEP_TYPE::RESET_WAIT) {
    m_nowstep = STEP_TYPE::NONE;
    m_IsClickEnable = true;
    _SetCursol(m_Pos);
  }
  scr_10_08_14_IconListCtrl::OnFrame();
}

// Changes only the game data; marks already shown on icons stay until the icons are updated or
// rebuilt.
void Ctl::UpdateNewMark() {
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (!g) return;
  for (int id = 0; id < static_cast<int>(Cat::kModelCount); ++id) {
    const auto m = static_cast<eCharaModelID>(id);
    if (g->_order_GetClothesOpenFlag(m) == State::NEW) g->_order_SetClothesOpenFlag(m, State::OPEN);
  }
}

void Ctl::NotScroll_Tuatrial(bool is_active) {
  engine::Node* point = m_AtachIconPoint.Get();
  engine::Node* parent = point ? point->Parent() : nullptr;
  auto* view = parent ? parent->Get<engine::ui::ScrollView>() : nullptr;
  engine::ui::ScrollBar* bar = view ? view->VerticalBar() : nullptr;
  // Both parts are needed, so scrolling and the bar are switched together or not at all.
  if (!view || !bar) return;
  view->SetVertical(is_active);
  bar->SetInteractable(is_active);
}

void Ctl::GoHome() {
  // Saves before the home is requested, so a newly worn costume has to be in the game data before
  // this call.
  SaveDataManager::Save();
  Trace("closet back save");
  scr_00_00_SystemBaseControl::_RequestToHome(false, false);
}

void Ctl::_OnClickButton_Back() {
  if (!IsClickEnable()) return;
  PlayItemSelect();
  // With the choice equal to the worn costume there is nothing to ask, and the closet closes at
  // once.
  if (m_eNowCharaModelID == Worn()) {
    GoHome();
    return;
  }
  Trace("closet back ask");
  engine::Ref<Ctl> self = this;
  Win::ShowMessageWindow(
      LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::POPUP_CLOSET_TEXT),
      Win::eWindowTYPE::OkCancel,
      [self](Win* w, Win::eMsgWinRESID r) {
        if (Ctl* c = self.Get()) c->_ClosetMsgWinCloseCallBackFunc(w, r);
      },
      engine::Color{0.0f, 0.0f, 0.0f, 0.5f}, true, false, true);
}

void Ctl::_ClosetMsgWinCloseCallBackFunc(Win*, Win::eMsgWinRESID result) {
  // Any other answer leaves the closet open with the choice and the preview as they were.
  if (result != Win::eMsgWinRESID::Ok) return;
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // Has to come before GoHome, which saves; set later, the costume would miss that save.
  if (g) g->_order_SetNowCharaModelID(m_eNowCharaModelID);
  Trace(fmt::format("closet wear {}", static_cast<int>(m_eNowCharaModelID)));
  GoHome();
  // The choice is reported only once the SEL_STAGE bit is set.
  const int selStage = 1 << static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::SEL_STAGE);
  if (g && (g->_order_GetFirstPlayFlag() & selStage) != 0) AnalyticsController::CheckCloset(m_eNowCharaModelID);
}

void Ctl::_OnClickButton_ScreenShot() {
  if (!IsClickEnable()) return;
  // Both handlers are bound weakly, so a screenshot that ends after the closet is gone calls
  // nothing.
  scr_00_30_CameraShareControl::_ShutterON(engine::BindWeak(this, &Ctl::_OnStartScreenShot),
                                          engine::BindWeak(this, &Ctl::_OnRelaseScreenShot));
}

void Ctl::_OnStartScreenShot() { ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot, m_AtachButton_Shop}, false); }
void Ctl::_OnRelaseScreenShot() { ShowButtons({m_AtachButton_Close, m_AtachButton_ScreenShot, m_AtachButton_Shop}, true); }

// The closet tutorial reaches the closet through these while it lives.
void Ctl::InstallTutorialLinks() {
  using L = scr_10_00_TutorialLinks;
  L::IsClosetPresent = [] { return s_Live.Get() != nullptr; };
  L::NotScroll_Tuatrial = [](bool on) {
    if (Ctl* c = s_Live.Get()) c->NotScroll_Tuatrial(on);
  };
  L::SetClosetClickEnable = [](bool on) {
    if (Ctl* c = s_Live.Get()) c->m_IsClickEnable = on;
  };
  L::GetClosetCharaModelID = [] {
    Ctl* c = s_Live.Get();
    // With no closet the answer is -1, which is no costume's id.
    return c ? static_cast<int>(c->m_eNowCharaModelID) : -1;
  };
}

void Ctl::OnDestroyed() {
  scr_10_08_14_IconListCtrl::OnDestroyed();
  // When another closet has already taken s_Live, the links serve that one and must stay. An empty
  // s_Live does not stop the clean-up.
  if (s_Live.Get() != this && s_Live) return;
  s_Live = nullptr;
  using L = scr_10_00_TutorialLinks;
  L::IsClosetPresent = nullptr;
  L::NotScroll_Tuatrial = nullptr;
  L::SetClosetClickEnable = nullptr;
  L::GetClosetCharaModelID = nullptr;
}
