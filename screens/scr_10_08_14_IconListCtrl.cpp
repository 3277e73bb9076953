// The icon-list base: cursor and scroll, the drag turn, the pad, the shop button.
#include "screens/scr_10_08_14_IconListCtrl.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvPadManager.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "framework/zorvTouchPushTransition.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/AnalyticsController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/device/Device.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_08_ClosetIcon.h"
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_00_00_SystemBaseControl.h"

using List = scr_10_08_14_IconListCtrl;
using Pad = zorvPadManager;
using Touch = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl;

// Defined here because the header only forward-declares the touch manager, and the unique_ptr
// needs the full type to delete it.
List::scr_10_08_14_IconListCtrl() : m_TouchManager(std::make_unique<scr_03_91_FieldTouchManagerCtrl>()) {}
List::~scr_10_08_14_IconListCtrl() = default;

// The base only plays the sound, also for a position that cannot be chosen; derived lists add the
// decision itself.
void List::DecideButton(int) {
  if (!m_DecideSE) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(m_DecideSE, false);
}

void List::PlayItemSelect() {
  auto* bar = scr_10_01_MenuIconController::refacc.Get();
  if (!bar || bar->m_SE_Itm_Select.empty()) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(bar->m_SE_Itm_Select);
}

void List::EnterScreen() {
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) {
    bar->_SetMenuMainMode(scr_10_01_MenuIconController::eMenuMainMode::None);
  }
  if (zorvFadeControl* fade = scr_00_00_SystemBaseControl::m_ref_FadeCtrl.Get()) fade->m_FadeIN_Enable = true;
}

zorvTouchPushActGroup* List::CreateButtonGroup(const char* name, const std::vector<GroupButton>& buttons,
                                               std::function<void(zorvTouchPushActGroup*)> input) {
  engine::Node* gn = engine::Node::Create(std::string("TouchPushActGrp_") + name, node());
  zorvTouchPushActGroup* grp = gn->Add<zorvTouchPushActGroup>().Get();
  grp->m_GroupName = name;
  grp->m_AtachInputUpdateEvent.Connect(std::move(input));
  // A button missing from the scene is skipped, and the others keep their order in the group.
  for (const GroupButton& b : buttons) {
    if (engine::ui::Button* button = b.button.Get()) {
      grp->_Add(zorvTouchPushActObject_Button::_AtachComponent(button, b.action, b.name));
    }
  }
  if (zorvTouchPushTransition* tr = zorvTouchPushTransition::Instance()) tr->_SetGroup(grp, true);
  grp->_SetActionEanble(true);
  return grp;
}

void List::StartCatalogueLoad(std::function<void(AssetBundle, AssetBundle)> done) {
  StartTask(scr_CharaModelInfo::_LoadModelAssetAsync(std::move(done), scr_CharaModelInfo::eLOAD_LIST::BOTH));
}

engine::Node* List::PlacePreviewModel(const AssetBundle& package, eCharaModelID id) {
  auto controller = engine::anim::Controllers::Load("Models/Animators/ant_10_00_Chr");
  // Without a model the method leaves before anything is placed, so callers must expect null.
  engine::Node* model = scr_CharaModelInfo::CreateModel(package, id, nullptr);
  if (!model) return nullptr;
  if (auto* animator = model->FindInSubtree<engine::anim::Animator>(true); animator && controller) {
    animator->SetController(controller);
  }
  // The local transform is reset after the move to the new parent, so the model sits exactly on
  // the point. The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
  model->Reparent(m_AtachPreveiw_3DModelPoint ? m_AtachPreveiw_3DModelPoint.Get() : node(), false);
  model->SetLocalPosition({0.0f, 0.0f, 0.0f});
  model->SetLocalScale({1.0f, 1.0f, 1.0f});
  model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return model;
}

scr_10_08_ClosetIcon* List::SpawnIcon(int pos, zorvTouchPushActGroup* grp, scr_10_08_ClosetTouchObjectCtrl*& touch) {
  // Cleared first because an icon can come back without a touch object; callers have to check the
  // two separately.
  touch = nullptr;
  engine::Node* parent = m_AtachIconPoint ? m_AtachIconPoint.Get() : node();
  engine::Node* n = m_IconTemplate ? engine::Spawn(m_IconTemplate, parent) : nullptr;
  scr_10_08_ClosetIcon* icon = n ? n->Get<scr_10_08_ClosetIcon>() : nullptr;
  if (!icon) {
    // A template without the icon component is removed again, since Scroll counts the children of
    // the icon point and a stray one could add a row.
    if (n) engine::Destroy(n);
    return nullptr;
  }
  n->SetName("Icon_" + std::to_string(pos));
  touch = n->FindInSubtree<scr_10_08_ClosetTouchObjectCtrl>(true);
  if (touch) {
    touch->m_IconListCtrl = this;
    if (grp) grp->_Add(touch);
  }
  return icon;
}

void List::ShowButtons(std::initializer_list<engine::Ref<engine::ui::Button>> buttons, bool on) {
  for (const auto& b : buttons) {
    if (engine::ui::Button* button = b.Get()) button->node()->Activate(on);
  }
}

bool List::IsClickEnable() const {
  return m_IsClickEnable && !m_IsShopDialog && !scr_00_30_CameraShareControl::refacc &&
         !engine::Exists<zorvFadeControl>();
}

void List::_OnClickButton_Shop() {
  if (!IsClickEnable()) return;
  scr_00_00_SystemBaseControl* sys = scr_00_00_SystemBaseControl::refacc.Get();
  engine::Ref<List> self = this;
  // The window's answer is kept as the flag, so a refused pop-up does not block the list. The
  // callback checks the reference because the list may be gone when the shop closes.
  m_IsShopDialog = sys && sys->_ppwctrl_ReqOpenWindow(scr_00_00_SystemBaseControl::ePOPUPWINDOWID::SHOP, [self] {
    if (List* l = self.Get()) l->_ClosetShopCallBackFunc();
  });
  if (m_IsShopDialog) AnalyticsController::ShopWindowOpen(AnalyticsController::eShopPlaceID::Closet);
}

void List::_ClosetShopCallBackFunc() {
  // Lowered before ResetIconData, so a derived rebuild already sees the shop as closed.
  m_IsShopDialog = false;
  ResetIconData();
}

void List::TakeScrollParts() {
  m_ScrollRect = node()->FindInSubtree<engine::ui::ScrollView>(true);
  m_ScrollRectTransform = m_ScrollRect ? m_ScrollRect->node()->Get<engine::ui::RectLayout>() : nullptr;
  // The first icon stands for the size of all. With an empty list m_IconRect is null and Scroll
  // does nothing.
  scr_10_08_ClosetIcon* first = m_IconList.empty() ? nullptr : m_IconList.front().Get();
  m_IconRect = first ? first->node()->Get<engine::ui::RectLayout>() : nullptr;
}

void List::SetCursol(int pos) {
  // All marks go off before the range check, so a position outside the list leaves no icon marked.
  for (auto& icon : m_IconList) {
    if (icon) icon->SetVisible(false);
  }
  const int count = static_cast<int>(m_IconList.size());
  if (pos < 0 || pos >= count) return;
  if (scr_10_08_ClosetIcon* icon = m_IconList[static_cast<std::size_t>(pos)].Get()) icon->SetVisible(true);
  if (engine::ui::ScrollView* view = m_ScrollRect.Get()) {
    // Two icons share a row, so 0 and 1 are the top row. With 7 icons the last row is 6 / 2 = 3,
    // reached by position 6. Vertical position 1 is the top and 0 the bottom.
    if (pos < 2) {
      view->SetVerticalPosition(1.0f);
    } else if (pos / 2 == (count - 1) / 2) {
      view->SetVerticalPosition(0.0f);
    }
  }
  Scroll(pos / 2);
}

// A grid that fits its view has no range to scroll over: the position is left alone.
void List::Scroll(int nodeIndex) {
  engine::ui::ScrollView* view = m_ScrollRect.Get();
  const engine::ui::RectLayout* icon = m_IconRect.Get();
  const engine::ui::RectLayout* area = m_ScrollRectTransform.Get();
  const engine::Node* content = m_AtachIconPoint.Get();
  if (!view || !icon || !area || !content) return;
  const float step = m_ContentSpacingY + icon->Height();
  const int children = static_cast<int>(content->Children().size());
  // Rounds up for a half-filled last row: 7 children give 3 + 1 = 4 rows.
  const int rows = children / 2 + children % 2;
  const float viewH = area->Height();
  // The height that does not fit the view. With a step of 100, 4 rows and a view of 250 it is 150.
  const float range = step * static_cast<float>(rows) - viewH;
  if (range <= 0.0f) return;
  // The view's middle, measured down from the top of the content: in that example 125 at position
  // 1 and 275 at position 0.
  const float centre = viewH / 2.0f + (1.0f - view->VerticalPosition()) * range;
  const float rowCentre = step * static_cast<float>(nodeIndex) + step / 2.0f;
  // Scrolls only when the row's centre lies outside the view, so a row cut by less than half stays
  // as it is. Here the row's top edge is brought to the view's top.
  if (centre - viewH / 2.0f > rowCentre) {
    view->SetVerticalPosition(1.0f - step * static_cast<float>(nodeIndex) / range);
  } else if (rowCentre > centre + viewH / 2.0f) {
    // Here the row's bottom edge is brought to the view's bottom. In the example row 3 seen from
    // position 1 has its centre at 350, below 250, and gives 1 - (400 - 250) / 150 = 0.
    view->SetVerticalPosition(1.0f - (step * static_cast<float>(nodeIndex + 1) - viewH) / range);
  }
}

float List::PreviewYaw() const {
  const engine::Node* model = m_NowPreviewModelObject.Get();
  return model ? glm::degrees(glm::eulerAngles(model->Rotation()).y) : 0.0f;
}

void List::SetPreviewYaw(float yaw) {
  if (engine::Node* model = m_NowPreviewModelObject.Get()) {
    // Built from the yaw alone, so any tilt the model had is dropped.
    model->SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
  }
}

void List::DragTurn() {
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // The enum value is a bit number, not a mask, hence the shift.
  const int selStage = 1 << static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::SEL_STAGE);
  if (!g || (g->_order_GetFirstPlayFlag() & selStage) == 0 || !m_NowPreviewModelObject) return;
  const Touch& t = *m_TouchManager->m_pTchCtrl;
  if (t.m_eState == Touch::eSTATE::BEGAN) {
    // The yaw at the start of the touch is kept, and each move is worked out from it, so repeated
    // moves do not add up.
    m_InitAnglesY = PreviewYaw();
  } else if (t.m_eState == Touch::eSTATE::MOVED && m_ArrowL && m_ArrowR) {
    const engine::Vec3 l = m_ArrowL->node()->Position();
    const engine::Vec3 r = m_ArrowR->node()->Position();
    const float x = t.m_vPos_Began.x;
    // Only where the touch began counts, so the finger may leave the band while turning. The band
    // reaches one arrow width beyond each arrow's position.
    if (x < l.x - m_ArrowL->Width() || x > r.x + m_ArrowR->Width()) return;
    const float width = static_cast<float>(std::max(1, engine::device::Device::ScreenWidth()));
    // A drag across the whole screen is one full turn. On a width of 1000, 250 to the right gives
    // -90 degrees from the starting yaw.
    SetPreviewYaw(m_InitAnglesY + (t.m_vPos.x - t.m_vPos_Began.x) / width * -360.0f);
  }
}

void List::PadInput() {
  using B = Pad::eBUTTON_LIST;
  const float stick = Pad::GetAnalogStickR().x;
  // Applied on every call, so a stick value of 1.0 asks for -12 degrees each frame.
  if (stick != 0.0f) SetPreviewYaw(PreviewYaw() + stick / -30.0f * 360.0f);
  const int count = static_cast<int>(m_IconList.size());
  if (count <= 0) return;
  int pos = m_Pos;
  const bool oddLastRow = count % 2 == 1 && pos == count - 1;
  if (Pad::IsPushButton(B::Left) || Pad::IsPushButton(B::Right)) {
    // With an odd count the last icon is alone in its row and has no neighbour to move to.
    if (oddLastRow) return;
    pos = pos % 2 == 0 ? pos + 1 : pos - 1;
  } else if (Pad::IsPushButton(B::Up) || Pad::IsPushButton(B::Down)) {
    const int column = pos % 2;
    // Each column wraps over its own rows: 7 icons give 4 rows on the left and 3 on the right. Up
    // adds rows - 1, one step back in the modulo, so Up from position 1 goes to row 2, position 5.
    const int rows = count / 2 + (column == 0 ? count % 2 : 0);
    const int row = (pos / 2 + (Pad::IsPushButton(B::Up) ? rows - 1 : 1)) % rows;
    pos = row * 2 + column;
  } else if (Pad::IsClickDecideButton()) {
    DecideButton(m_Pos);
    return;
  } else {
    return;
  }
  m_Pos = pos;
  SetCursol(m_Pos);
}

void List::OnFrame() {
  if (m_IsShopDialog) return;
  // Updated first, because DragTurn reads the touch state it leaves.
  m_TouchManager->CallUpdate();
  DragTurn();
  PadInput();
}

void List::OnDestroyed() { scr_CharaModelInfo::_UnloadAssetBundle(scr_CharaModelInfo::eLOAD_LIST::BOTH); }
