// The mode table and the mode change: what shows, what is greyed, the top set, the
// input groups, the badges and the packing of the right menu.
#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvTouchPushActGroup.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_05_RecordController.h"

using Ctl = scr_10_01_MenuIconController;
using Icon = Ctl::eMenuIcon;
using Mode = Ctl::eMenuMainMode;
using Home = scr_01_00_HomeBaseControl;

// Indexed by eMenuMainMode.
const std::array<Ctl::ModeRow, 8> Ctl::kModeTable = {{
    {false, TopSet::None, 0x6000, false},     // None
    {true, TopSet::Room, 0x6080, true},       // RoomIdle
    {true, TopSet::RoomEdit, 0x600C, true},   // RoomEdit
    {false, TopSet::None, 0x6000, false},     // RoomSelect
    {false, TopSet::WorldMap, 0x6002, true},  // WorldMap
    {true, TopSet::None, 0x2300, true},       // Field
    {true, TopSet::None, 0x6300, true},       // Field_EX
    {false, TopSet::None, 0x6000, false},     // MiniGame
}};

namespace {
// The enum value of an icon is its bit position in the mask and also its slot in m_ArryButtons, so
// renumbering the enum means redoing the masks of the mode table.
constexpr bool Bit(uint16_t mask, Icon i) { return (mask >> static_cast<int>(i)) & 1u; }

// Slots whose mask bit hides them; the others are greyed by it.
constexpr bool HiddenByMask(int slot) { return (slot >= 6 && slot <= 11) || slot == 13 || slot == 14; }

// Entry k belongs to m_ArryRightIconsPosObject[k], from the top of the menu down. PackRight
// depends on the two keeping the same order.
constexpr Icon kRightOrder[] = {Icon::Option, Icon::ScreenShotFieldMenu, Icon::Shop, Icon::Trophy, Icon::PigList};

void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(text);
}
}  // namespace

// The position in the returned list picks the anchor: icon i is laid on
// m_ArryTopIconsPosObject[i].
std::vector<Icon> Ctl::TopSetIcons(eMenuMainMode mode) {
  switch (kModeTable[static_cast<size_t>(mode)].topSet) {
    case TopSet::None:
      return {};
    case TopSet::WorldMap:
      return {Icon::ScreenShot, Icon::Home};
    case TopSet::RoomEdit:
      return {Icon::ScreenShot, Icon::RoomSelect, Icon::RoomEdit};
    case TopSet::Room: {
      const Home::eROOMID room = Home::_GetNowRoomID();
      // No102 cannot be edited, so it gets no editor icon. For other rooms, missing game data
      // counts as not locked and gives RoomEdit.
      if (room == Home::eROOMID::No102) return {Icon::ScreenShot, Icon::RoomSelect};
      const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
      const bool lock = g && g->_order_GetQuestionRoomState(room) == scr_GameDataInfo::eQROOM_STATE_LIST::LOCK;
      return {Icon::ScreenShot, Icon::RoomSelect, lock ? Icon::RoomEditQue : Icon::RoomEdit};
    }
  }
  return {};
}

// Algorithm 3.
void Ctl::_SetMenuMainMode(eMenuMainMode _mode) {
  m_priv_NowMenuMeinMode = _mode;
  // Ends a click lock left by an earlier action, such as opening the room select. Rows with clicks
  // false lock the bar again below.
  m_IsClickEnable = true;
  Trace(fmt::format("menu mode {}", engine::EnumName(_mode)));
  const ModeRow& row = kModeTable[static_cast<size_t>(_mode)];
  if (m_ATachButton_TabMenu) m_ATachButton_TabMenu->node()->Activate(row.tabShown);
  // The order matters. LayTopSet fills m_ArryTopSetBtns, which RebuildGroups and
  // UpdateRoomSelectNew read, and it activates the icons it lays, so ApplyMask must follow to have
  // the last word on hidden ones.
  LayTopSet(TopSetIcons(_mode));
  if (!row.clicks) m_IsClickEnable = false;
  ApplyMask(row.mask);
  // A sub group belongs to the screen of the mode being left; kept, it could still receive the pad
  // focus. The next screen hands in its own afterwards.
  m_AtachTouchPushActGrp_MenuTopSubGrp = nullptr;
  RebuildGroups();
  auto* top = m_AtachTouchPushActGrp_MenuTop.Get();
  auto* right = m_AtachTouchPushActGrp_MenuRight.Get();
  if (row.tabShown) {
    if (top) top->_SetActionEanble(true);
    if (right) right->_SetActionEanble(false);
    _ReqOpen_Top(eAnimMode::Imm);
  } else {
    // Of the modes without the tab, only WorldMap lays a top set, so only there does the top group
    // have icons worth input.
    if (top) top->_SetActionEanble(_mode == Mode::WorldMap);
    if (right) right->_SetActionEanble(false);
  }
  SetVisibleNewIcon(!Bit(row.mask, Icon::MenuTab) && !Bit(row.mask, Icon::Trophy) &&
                    scr_10_05_RecordController::IsNewArrival(false));
  UpdateRoomSelectNew();
  PackRight(row.mask);
}

void Ctl::LayTopSet(const std::vector<Icon>& icons) {
  // The old set is detached and hidden first; otherwise an icon missing from the new set would
  // stay on its anchor.
  for (const auto& b : m_ArryTopSetBtns) {
    if (!b) continue;
    b->node()->Reparent(nullptr, false);
    b->node()->Activate(false);
  }
  m_ArryTopSetBtns.clear();
  for (size_t i = 0; i < icons.size() && i < m_ArryTopIconsPosObject.size(); ++i) {
    engine::ui::Button* b = Btn(icons[i]);
    // Added even when the button is null, so entry i still matches icon i; readers of the list
    // must allow for nulls. Icons beyond the number of anchors are dropped.
    m_ArryTopSetBtns.emplace_back(b);
    engine::Node* anchor = m_ArryTopIconsPosObject[i].Get();
    if (!b || !anchor) continue;
    b->node()->Reparent(anchor, false);
    // Position and scale are reset so that nothing from the button's former place shifts it on the
    // new anchor.
    b->node()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    b->node()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* r = b->node()->Get<engine::ui::RectLayout>()) r->SetAnchoredPosition({0.0f, 0.0f});
    b->node()->Activate(true);
  }
  _ReqClose_Right(eAnimMode::Imm);
}

void Ctl::ApplyMask(uint16_t mask) {
  // A set bit hides some slots and greys the rest. RoomEdit's 0x600C has bits 2, 3, 13 and 14:
  // slots 2 and 3 stay visible but not interactable, 13 and 14 are hidden, and 6 to 11 are shown
  // because their bits are clear.
  for (int i = 0; i < kIconCount; ++i) {
    engine::ui::Button* b = m_ArryButtons[static_cast<size_t>(i)].Get();
    if (!b) continue;
    const bool set = (mask >> i) & 1u;
    if (HiddenByMask(i)) {
      b->node()->Activate(!set);
    } else {
      b->SetInteractable(!set);
    }
  }
  // Home2 follows the field mode and not the mask, so this comes after the loop and overrides what
  // the loop did to it.
  if (engine::ui::Button* home2 = Btn(Icon::Home2)) home2->node()->Activate(IsFieldMode());
}

void Ctl::RebuildGroups() {
  // Objects are numbered in the order they are added. MenuTab goes first and so takes index 0,
  // which the pad code counts on when it searches from index 1. An icon without an action object
  // is skipped and the later ones move up.
  const auto fill = [this](zorvTouchPushActGroup* g, std::initializer_list<Icon> icons, bool withTopSet) {
    if (!g) return;
    g->_Clear();
    for (Icon i : icons) {
      if (auto* o = ActObj(i)) g->_Add(o);
    }
    if (!withTopSet) return;
    for (const auto& b : m_ArryTopSetBtns) {
      // A button does not know its slot, so the slot is searched for; the action object has the
      // same index.
      for (int i = 0; i < kIconCount; ++i) {
        if (b && m_ArryButtons[static_cast<size_t>(i)] == b && m_ArryTochPushActObject[static_cast<size_t>(i)]) {
          g->_Add(m_ArryTochPushActObject[static_cast<size_t>(i)].Get());
        }
      }
    }
  };
  if (auto* top = m_AtachTouchPushActGrp_MenuTop.Get()) {
    fill(top, {Icon::MenuTab, Icon::ScreenShotField, Icon::Hint}, true);
    top->_SetFocusOff();
  }
  if (auto* right = m_AtachTouchPushActGrp_MenuRight.Get()) {
    if (IsFieldMode()) {
      fill(right, {Icon::Option, Icon::ScreenShotFieldMenu, Icon::Shop, Icon::Trophy, Icon::PigList, Icon::Home2}, false);
    } else {
      fill(right, {Icon::Option, Icon::ScreenShotFieldMenu, Icon::Shop, Icon::Trophy, Icon::PigList}, false);
    }
    right->_SetFocusObject(std::string("Option"), false);
  }
}

// Step 9: the new mark on RoomSelect while an open room other than No102 still waits.
void Ctl::UpdateRoomSelectNew() {
  engine::ui::Button* rs = Btn(Icon::RoomSelect);
  if (!rs) return;
  bool inSet = false;
  // The mark is touched only while RoomSelect is in the current set; otherwise it keeps its last
  // state.
  for (const auto& b : m_ArryTopSetBtns) inSet = inSet || b.Get() == rs;
  if (!inSet) return;
  engine::Node* mark = rs->node()->FindPath("spr_10_00_Img_New");
  if (!mark) return;
  bool waiting = false;
  for (int r : {0, 2, 3, 4, 5, 6, 7, 8}) waiting = waiting || Home::IsQuestionRoom(static_cast<Home::eROOMID>(r));
  mark->Activate(waiting);
}

// Step 10: shown icons take the y positions from the top, hidden ones take none.
void Ctl::PackRight(uint16_t mask) {
  if (m_RightIconsPosYList.empty()) return;
  // k walks the icons and next walks the y positions. If only the second icon is masked, the third
  // takes position 1 and the fourth position 2. An unmasked icon without a node still uses up its
  // position. Only y changes.
  size_t next = 0;
  for (size_t k = 0; k < std::size(kRightOrder) && k < m_ArryRightIconsPosObject.size(); ++k) {
    if (Bit(mask, kRightOrder[k])) continue;
    engine::Node* n = m_ArryRightIconsPosObject[k].Get();
    auto* r = n ? n->Get<engine::ui::RectLayout>() : nullptr;
    if (r && next < m_RightIconsPosYList.size()) r->SetAnchoredPosition({r->AnchoredPosition().x, m_RightIconsPosYList[next]});
    ++next;
  }
}
