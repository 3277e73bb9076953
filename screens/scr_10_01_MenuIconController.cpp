/*
 * Sets up the menu bar, connects it to the rest of the program and takes it down again. Creation
 * publishes the bar in refacc and fills function links through which other screens reach it. Start
 * makes the top-set buttons first, then gives each button a touch object with its handler,
 * connects the pad callbacks and records the layout and board alpha. Destruction clears the links
 * and destroys the buttons that have no parent. The remaining methods are small helpers for the
 * click gate, the banner, the board and the badges.
 */
#include "screens/scr_10_01_MenuIconController.h"

#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_03_HintController.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_PopUpWindowController.h"
#include "system/scr_10_00_TutorialLinks.h"

using Ctl = scr_10_01_MenuIconController;
using Icon = Ctl::eMenuIcon;

namespace {
// Mirrors InstallLinks: a link set there must be cleared here too, or it stays set after the bar
// is gone.
void DropLinks() {
  scr_00_00_SystemBaseLinks::_SetMenuMainMode = nullptr;
  scr_00_00_SystemBaseLinks::SetEnableHome = nullptr;
  scr_00_00_SystemBaseLinks::SetEnableOption = nullptr;
  scr_10_00_PopUpWindowController::s_ReqBlackBoardAlpha = nullptr;
  scr_10_00_PopUpWindowController::s_DefBlackBoardAlpha = nullptr;
  scr_10_00_MessageWindowBaseCtrl::s_MenuBlackBoardQuery = nullptr;
  scr_10_00_TutorialLinks::IsOpenMenu = nullptr;
  scr_10_00_TutorialLinks::SetMenuClickEnable = nullptr;
}
// These statics do not belong to a bar instance, so they are put back to their starting values
// separately.
ENGINE_STATICS_RESET([] {
  Ctl::refacc = nullptr;
  scr_10_03_HintController::m_CallPoint = scr_10_03_HintController::eCallPOINT::HomeMenu;
});

// The control names of the icon table; empty for slots without an icon.
constexpr const char* kCtrlNames[Ctl::kIconCount] = {
    "",       "TabMenu", "RoomSelect", "RoomEdit", "ScreeShot", "HomeT",       "Option",         "ScreeShotFieldMenu",
    "Shop",   "Trophy",  "PigList",    "HomeR",    "RoomEditQue", "ScreeShotField", "HintField",
};
}  // namespace

// An icon's enum value is its slot in the arrays; a slot without a button gives null.
engine::ui::Button* Ctl::Btn(Icon i) const { return m_ArryButtons[static_cast<size_t>(i)].Get(); }

zorvTouchPushActObject* Ctl::ActObj(Icon i) const { return m_ArryTochPushActObject[static_cast<size_t>(i)].Get(); }

void Ctl::OnCreate() {
  refacc = this;
  m_IsClickEnable = true;
  InstallLinks();
}

// The top-set templates are made once, as roots, and parented to the anchors when a mode
// lays them out; made at start, when the scene has set the template fields.
void Ctl::CreateTopSet() {
  const auto make = [this](const engine::TemplateRef& t, Icon slot) {
    if (t.name.empty()) return;
    // Spawned under the bar and then detached as a root, so the bar's destruction does not take it
    // along; OnDestroyed destroys it by hand.
    if (engine::Node* n = engine::Spawn(t, node())) {
      n->Reparent(nullptr, false);
      m_ArryButtons[static_cast<size_t>(slot)] = n->Get<engine::ui::Button>();
      // Stays hidden until a mode lays it out.
      n->Activate(false);
    }
  };
  make(m_InstancePrf_10_01_Icn_T_RoomSelect, Icon::RoomSelect);
  make(m_InstancePrf_10_01_Icn_T_MakeSeal, Icon::RoomEdit);
  make(m_InstancePrf_10_01_Icn_T_MakeSealQue, Icon::RoomEditQue);
  make(m_InstancePrf_10_01_Icn_T_ScreenShot, Icon::ScreenShot);
  make(m_InstancePrf_10_01_Icn_T_Home, Icon::Home);
}

void Ctl::InstallLinks() {
  // The links look up refacc at each call instead of capturing this bar, so they follow a bar that
  // replaces it and do nothing when there is none.
  scr_00_00_SystemBaseLinks::_SetMenuMainMode = [](int m) {
    if (Ctl* c = refacc.Get()) c->_SetMenuMainMode(static_cast<eMenuMainMode>(m));
  };
  scr_00_00_SystemBaseLinks::SetEnableHome = [](bool on) {
    if (Ctl* c = refacc.Get()) c->SetEnableHome(on);
  };
  scr_00_00_SystemBaseLinks::SetEnableOption = [](bool on) {
    if (Ctl* c = refacc.Get()) c->SetEnableOption(on);
  };
  scr_10_00_PopUpWindowController::s_ReqBlackBoardAlpha = [](float a) {
    if (Ctl* c = refacc.Get()) c->ReqBlackBoardAlpha(a);
  };
  scr_10_00_PopUpWindowController::s_DefBlackBoardAlpha = [] {
    Ctl* c = refacc.Get();
    // Fully opaque when there is no bar to ask.
    return c ? c->m_fDefBlackBoardAlpha : 1.0f;
  };
  scr_10_00_MessageWindowBaseCtrl::s_MenuBlackBoardQuery = [] {
    Ctl* c = refacc.Get();
    return c && c->m_BlackBoard && c->m_BlackBoard->IsActiveInTree();
  };
  scr_10_00_TutorialLinks::IsOpenMenu = [] {
    Ctl* c = refacc.Get();
    return c && c->IsOpenMenu();
  };
  scr_10_00_TutorialLinks::SetMenuClickEnable = [](bool on) {
    if (Ctl* c = refacc.Get()) c->m_IsClickEnable = on;
  };
}

void Ctl::OnDestroyed() {
  if (refacc.Get() && refacc.Get() != this) return;  // a later bar owns the links
  refacc = nullptr;
  DropLinks();
  // The top-set buttons were made without a parent: they go with the bar.
  for (Icon i : {Icon::RoomSelect, Icon::RoomEdit, Icon::RoomEditQue, Icon::ScreenShot, Icon::Home}) {
    if (engine::ui::Button* b = Btn(i)) engine::Destroy(b->node());
  }
}

// Algorithm 2.
void Ctl::OnStart() {
  // Has to come before the loop below, which skips empty slots: a button made later would get no
  // handler.
  CreateTopSet();
  using Handler = void (Ctl::*)();
  // Indexed by eMenuIcon and parallel to kCtrlNames, so a change in the enum's order must be made
  // in both tables. Slots 4, 7 and 13 are the three screenshot icons and share one handler.
  static constexpr Handler kHandlers[kIconCount] = {
      nullptr,
      &Ctl::_OnClick_TabMenu,
      &Ctl::_OnClick_RoomSelect,
      &Ctl::_OnClick_RoomEdit,
      &Ctl::_OnClick_ScreenShot,
      &Ctl::_OnClick_HomeT,
      &Ctl::_OnClick_Option,
      &Ctl::_OnClick_ScreenShot,
      &Ctl::_OnClick_Shop,
      &Ctl::_OnClick_Trophy,
      &Ctl::_OnClick_PigList,
      &Ctl::_OnClick_HomeR,
      &Ctl::_OnClick_RoomEditQue,
      &Ctl::_OnClick_ScreenShot,
      &Ctl::_OnClick_Hint,
  };
  // Starts at 1 because slot 0 is None, with neither handler nor name.
  for (int i = 1; i < kIconCount; ++i) {
    engine::ui::Button* b = m_ArryButtons[static_cast<size_t>(i)].Get();
    if (!b) continue;
    const Handler h = kHandlers[i];
    auto* obj = zorvTouchPushActObject_Button::_AtachComponent(
        b, [this, h] { if (h) (this->*h)(); }, kCtrlNames[i]);
    // Keeps the tab out of the pad's focus moves.
    if (i == static_cast<int>(Icon::MenuTab)) obj->m_IsNoFocus = true;
    m_ArryTochPushActObject[static_cast<size_t>(i)] = obj;
  }
  // Runs after the loop, so the first mode is applied to buttons that already have their touch
  // objects.
  _SetMenuMainMode(eMenuMainMode::None);
  if (auto* tr = zorvTouchPushTransition::Instance()) {
    if (auto* g = m_AtachTouchPushActGrp_MenuRight.Get()) {
      tr->_SetFreeGroup(g);
      g->m_GroupName = "MenuRight";
      // The group is a separate object, so its callback holds a reference and checks that the bar
      // still exists.
      g->m_AtachInputUpdateEvent.Connect([self = engine::Ref<Ctl>(this)](zorvTouchPushActGroup* grp) {
        if (Ctl* c = self.Get()) c->_InputUpdate_MenuRight(grp);
      });
    }
    if (auto* g = m_AtachTouchPushActGrp_MenuTop.Get()) {
      tr->_SetFreeGroup(g);
      g->m_GroupName = "MenuTop";
      g->m_AtachInputUpdateEvent.Connect([self = engine::Ref<Ctl>(this)](zorvTouchPushActGroup* grp) {
        if (Ctl* c = self.Get()) c->_InputUpdate_MenuTop(grp);
      });
    }
  }
  // Records the resting heights of the right menu's icons from the scene. A node that is missing
  // or has no RectLayout adds no entry.
  m_RightIconsPosYList.clear();
  for (const auto& n : m_ArryRightIconsPosObject) {
    if (auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr) m_RightIconsPosYList.push_back(r->AnchoredPosition().y);
  }
  // The scene's own alpha becomes the default that ReqBlackBoardAlphaDefault restores; without a
  // board image it stays 1.
  if (auto* img = m_BlackBoard ? m_BlackBoard->Get<engine::ui::Image>() : nullptr) m_fDefBlackBoardAlpha = img->GetColor().a;
}

void Ctl::ReqBlackBoardAlpha(float alpha) {
  auto* img = m_BlackBoard ? m_BlackBoard->Get<engine::ui::Image>() : nullptr;
  if (!img) return;
  // Reads the colour back first so that the tint is kept and the alpha alone changes.
  engine::Color c = img->GetColor();
  c.a = alpha;
  img->SetColor(c);
}

// Algorithm 5.
bool Ctl::IsClickEnable() const {
  // Every condition can veto a click: the flag the tutorial link sets, an existing camera share
  // overlay, a fade control, or the room edit scene being known to the scene manager. A missing
  // scene manager does not block.
  if (!m_IsClickEnable) return false;
  if (scr_00_30_CameraShareControl::refacc) return false;
  if (engine::Exists<zorvFadeControl>()) return false;
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get(); sm && sm->_Request_GetSceneI("scn_01_02_RoomEdit")) {
    return false;
  }
  return true;
}

void Ctl::SetEnable(Icon icon, bool isEnable) {
  // Greys or ungreys the button without hiding it; an empty slot is ignored.
  if (engine::ui::Button* b = Btn(icon)) b->SetInteractable(isEnable);
}

void Ctl::PlaySelect() {
  if (m_SE_Itm_Select.empty()) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_SE_Itm_Select);
}

void Ctl::SetBanner(bool show) {
  // The banner is reached through three objects, each of which may be missing; then the request is
  // dropped.
  zorvUtils* utils = zorvUtils::refacc.Get();
  AdsManager* ads = utils ? utils->_GetAdsManager() : nullptr;
  AdMobBanner* banner = ads ? ads->GetAdMobBanner() : nullptr;
  if (!banner) return;
  if (show) {
    banner->ShowBanner();
  } else {
    banner->HideBanner();
  }
}

void Ctl::SetGroupsEnabled(bool on) {
  if (auto* g = m_AtachTouchPushActGrp_MenuTop.Get()) g->_SetActionEanble(on);
  if (auto* g = m_AtachTouchPushActGrp_MenuRight.Get()) g->_SetActionEanble(on);
}

// Algorithm 9.
void Ctl::SetVisibleNewIcon(bool isVisible) {
  // The first pass has to see every badge before the second shows one, because a single unusable
  // button hides them all.
  bool allUsable = true;
  for (const auto& badge : m_NewIconList) {
    if (!badge) continue;
    engine::ui::Button* owner = nullptr;
    for (const auto& b : m_ArryButtons) {
      // A badge belongs to the button whose node is its direct parent, so a badge nested deeper
      // finds no owner and counts as unusable.
      if (b && badge->Parent() == b->node()) owner = b.Get();
    }
    // Looks at the button node's own active flag, so a hidden parent further up does not count
    // against the badge.
    if (!owner || !owner->Interactable() || !owner->node()->IsOwnActive()) allUsable = false;
  }
  for (const auto& badge : m_NewIconList) {
    if (badge) badge->Activate(allUsable && isVisible);
  }
}
