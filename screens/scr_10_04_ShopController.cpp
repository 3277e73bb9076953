/*
 * Runs the shop showcase from package load to release. OnStart notes which packages are not loaded
 * yet, starts the load and opens the Option tab; the load's callback stores the packages and
 * builds the tiles from kShowcase through the three groups. Groups, templates and showcase lists
 * share one index order, that of eShopListGROUPID. Closing and the end of the load can come in
 * either order, and whichever comes second releases the packages. Only those marked as missing at
 * the start are unloaded.
 */
#include "screens/scr_10_04_ShopController.h"

#include <fmt/format.h>

#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/ui/Image.h"
#include "screens/ScreenTrace.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Ctl = scr_10_04_ShopController;
using Item = scr_10_04_ShopItemDataI;
using Kind = Item::eKIND;
using Group = Ctl::eShopListGROUPID;
using Btn = Ctl::eBTN_SPRITE_LIST;
using Cat = scr_CharaModelInfo;

Ctl::Catalogue CatalogueCalls() {
  return {[](Cat::eLOAD_LIST t) { return Cat::IsLoadAssetBundle(t); },
          [](Cat::LoadCallBack cb, Cat::eLOAD_LIST t) { return Cat::_LoadModelAssetAsync(std::move(cb), t); },
          [](Cat::eLOAD_LIST t) { Cat::_UnloadAssetBundle(t); }};
}

// Puts back the catalogue's own calls too, so a replaced set does not outlive the reset.
ENGINE_STATICS_RESET([] {
  Ctl::Instance = nullptr;
  Ctl::s_Catalogue = CatalogueCalls();
});

Ctl::Entries Costumes(int from, int to) {
  Ctl::Entries e;
  // Both ends are included: 37 to 44 gives eight entries, 45 to 45 gives one.
  for (int id = from; id <= to; ++id) e.push_back({Kind::Costume, id});
  return e;
}
}  // namespace

Ctl::Catalogue Ctl::s_Catalogue = CatalogueCalls();

// Tiles keep plain pointers to these entries, so the lists must stay in place and unchanged while
// a tile lives.
const std::array<Ctl::Entries, 3> Ctl::kShowcase{{
    {{Kind::Motion, 7}, {Kind::Motion, 8}, {Kind::Motion, 9}},
    Costumes(37, 44),
    Costumes(45, 45),
}};

void Ctl::OnCreate() {
  Instance = this;
  m_PopupWindowID = ePOPUPWINDOWID::SHOP;
  const engine::Ref<engine::Node> groups[] = {m_ATach_GameObj_00_Motion, m_ATach_GameObj_01_Clothes,
                                              m_ATach_GameObj_02_Option};
  for (std::size_t i = 0; i < m_ArryGroupObject.size(); ++i) {
    engine::Node* n = groups[i].Get();
    scr_10_04_ShopGroupCtrl* g = n ? n->Get<scr_10_04_ShopGroupCtrl>() : nullptr;
    if (g) g->m_AtachParentCtrl = this;
    // A missing node, or one without a group component, leaves a null slot here, and SetIconData
    // skips that group's tiles.
    m_ArryGroupObject[i] = g;
  }
}

void Ctl::OnDestroyed() {
  // Another screen may have taken Instance since this one was created; its entry must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void Ctl::OnStart() {
  scr_10_00_PopUpWindowController::OnStart();
  _ShopGroupSetActive(Group::Option);
  const Catalogue& cat = s_Catalogue;
  // Both questions come before the load call. Asked later, a package that this screen brought in
  // could not be told from one that was there already, and ReleasePackages would unload the wrong
  // set.
  if (cat.isLoaded && !cat.isLoaded(eLOAD_LIST::MODEL)) m_IsLoadAssetBundle = true;
  if (cat.isLoaded && !cat.isLoaded(eLOAD_LIST::ICON)) m_IsLoadIconAssetBundle = true;
  if (cat.load) {
    // The task lives with this screen: a callback after the scene has gone never comes.
    engine::Ref<Ctl> self = this;
    StartTask(cat.load([self](AssetBundle model, AssetBundle icon) {
      if (Ctl* c = self.Get()) c->_LoadEndCallBack(std::move(model), std::move(icon));
    }, eLOAD_LIST::BOTH));
  }
  SelectTab(Group::Option);
}

void Ctl::_LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle) {
  m_ModelAssetBundle = std::move(modelAssetBundle);
  m_IconAssetBundle = std::move(iconAssetBundle);
  m_IsLoadEnd = true;
  // Closed while loading: nothing is shown any more, so what this screen loaded goes now.
  if (m_IsClosed) {
    ReleasePackages();
    return;
  }
  SetIconData();
}

void Ctl::SetIconData() {
  // Same order as kShowcase and m_ArryGroupObject, since one index g picks from all three.
  const engine::TemplateRef* templates[] = {&m_InstancePrf_Bag_01_Mot_xx, &m_InstancePrf_Bag_01_Clo_xx,
                                            &m_InstancePrf_Bag_02_Opt_xx};
  std::array<int, 3> counts{0, 0, 0};
  // The tiles' tap handlers hold a Ref rather than a bare this, so a tap after the screen has gone
  // finds null and does nothing.
  engine::Ref<Ctl> self = this;
  for (std::size_t g = 0; g < kShowcase.size(); ++g) {
    scr_10_04_ShopGroupCtrl* group = m_ArryGroupObject[g].Get();
    if (!group) continue;
    for (std::size_t i = 0; i < kShowcase[g].size(); ++i) {
      scr_10_04_ShopBagBaseCtrl* bag = group->CreateBag(*templates[g]);
      if (!bag) continue;
      const Item& entry = kShowcase[g][i];
      bag->m_AtachParentGrpCtrl = group;
      bag->m_AtachShopItemDataI = &entry;
      bag->m_AtachShopItemTblIndex = static_cast<int>(i);
      bag->m_IsOwned = true;
      if (engine::Node* mask = bag->m_Atach_SelectedMask.Get()) mask->Activate(true);
      // Has to be set before the SetIcon pass below, which chooses between the catalogue icon and
      // the option picture by this flag.
      if (auto* clo = dynamic_cast<scr_10_04_ShopBag01CloCtrl*>(bag)) clo->m_IsOption = g == 2;
      bag->m_OnBagTouchEvent.Connect([self](scr_10_04_ShopBagBaseCtrl* b) {
        if (Ctl* c = self.Get()) c->_BagTouchEventCallBack(b);
      });
      // Stays 0 on the tile when the catalogue has no record for the id.
      int number = 0;
      if (entry.m_eKind == Kind::Motion) {
        if (auto* m = Cat::GetCharaMotionDateInfo(static_cast<Cat::eCharaMotionID>(entry.m_Id))) number = m->m_Index;
      } else if (auto* m = Cat::GetCharaModelDateInfo(static_cast<Cat::eCharaModelID>(entry.m_Id))) {
        number = m->m_Index;
      }
      if (auto* num = bag->mAtachNumCtrl_Number.Get()) num->SetNumber(number);
      m_ShopBagCtrlList.push_back(bag);
      ++counts[g];
    }
  }
  for (auto& bag : m_ShopBagCtrlList) {
    if (bag) bag->SetIcon(m_IconAssetBundle);
  }
  // With all groups and templates in place the counts are 3, 8 and 1.
  screentrace::Trace(fmt::format("shop tiles {} {} {}", counts[0], counts[1], counts[2]));
}

void Ctl::_ShopGroupSetActive(eShopListGROUPID _id) {
  const engine::Ref<engine::Node> groups[] = {m_ATach_GameObj_00_Motion, m_ATach_GameObj_01_Clothes,
                                              m_ATach_GameObj_02_Option};
  for (int i = 0; i < 3; ++i) {
    // The loop visits all three groups, so showing one also hides the other two.
    if (engine::Node* n = groups[i].Get()) n->Activate(i == static_cast<int>(_id));
  }
}

void Ctl::SelectTab(eShopListGROUPID id) {
  _ShopGroupSetActive(id);
  // The list is indexed by eBTN_SPRITE_LIST and used only when it holds exactly six sprites;
  // otherwise the buttons keep their pictures while the groups still switch.
  if (m_BtnSpriteList.size() == static_cast<std::size_t>(Btn::MAX)) {
    auto sprite = [&](Btn b) { return m_BtnSpriteList[static_cast<std::size_t>(b)]; };
    auto set = [](const engine::Ref<engine::ui::Image>& img, const SpritePtr& s) {
      if (engine::ui::Image* i = img.Get()) i->SetSprite(s);
    };
    set(m_BtnMotionImage, sprite(id == Group::Motion ? Btn::MOT_ON : Btn::MOT_OFF));
    set(m_BtnClothImage, sprite(id == Group::Clothes ? Btn::CLO_ON : Btn::CLO_OFF));
    set(m_BtnOptionImage, sprite(id == Group::Option ? Btn::OPT_ON : Btn::OPT_OFF));
  }
  screentrace::Trace(fmt::format("shop tab {}", engine::EnumName(id)));
}

void Ctl::_OnClick_GrpChangeBtn_Motion() { SelectTab(Group::Motion); }
void Ctl::_OnClick_GrpChangeBtn_Clothes() { SelectTab(Group::Clothes); }
void Ctl::_OnClick_GrpChangeBtn_Option() { SelectTab(Group::Option); }

void Ctl::_BagTouchEventCallBack(scr_10_04_ShopBagBaseCtrl* _TargetBagCtrl) {
  // Every showcase tile is owned, so no tap leads anywhere.
  if (!m_IsClickEnable || !_TargetBagCtrl || _TargetBagCtrl->m_IsOwned) return;
}

void Ctl::DispOffIcon() {
  for (auto& bag : m_ShopBagCtrlList) {
    if (bag) bag->DispOffIcon();
  }
}

void Ctl::ReleasePackages() {
  // Copied because the flags are cleared below and the trace still needs them. Clearing them means
  // a second call unloads nothing.
  const bool model = m_IsLoadAssetBundle;
  const bool icon = m_IsLoadIconAssetBundle;
  if (model && s_Catalogue.unload) s_Catalogue.unload(eLOAD_LIST::MODEL);
  if (icon && s_Catalogue.unload) s_Catalogue.unload(eLOAD_LIST::ICON);
  m_IsLoadAssetBundle = false;
  m_IsLoadIconAssetBundle = false;
  m_ModelAssetBundle = nullptr;
  m_IconAssetBundle = nullptr;
  screentrace::Trace(fmt::format("shop release model {} icon {}", model ? 1 : 0, icon ? 1 : 0));
}

void Ctl::_Close() {
  scr_10_00_PopUpWindowController::_Close();
  // A load still under way reads this in _LoadEndCallBack and then releases its packages instead
  // of building tiles.
  m_IsClosed = true;
  // Before the load has called back nothing is held yet: the flags stay for the callback.
  if (m_IsLoadEnd) {
    ReleasePackages();
  } else {
    screentrace::Trace("shop release model 0 icon 0");
  }
  // When the load has not ended yet the tile list is still empty, and this does nothing.
  DispOffIcon();
}
