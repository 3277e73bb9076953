// The HUD's store ring: slots of items and paints around the selected one.
#include <cassert>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Node.h"

using M = scr_03_00_FieldCmn_UIExMngCtrl;
using Slot = M::StoreObjectI;
using StoreType = scr_03_91_FieldManagerCtrl::eITEM_STORE_TYPE;

// Keeps a ring of at least five slots and the index of the selected one. An add reads the insert
// mode from the field hub, fills an empty slot or grows the ring, then closes gaps and trims spare
// empty slots. Using the selected slot empties it and runs the same tidying. Inserts and erases
// move positions, so the selected index is adjusted along with them and CheckRing asserts the
// result.
M::scr_03_00_FieldCmn_UIExMngCtrl() { ResetStore(); }

void M::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc.Get();
  m_IsClickEnable = true;
  m_bIsEnableCtrl = true;
  // A restore may have filled the ring (made with the component: 5 empty slots, slot 0
  // selected) before this start; what it holds and selects is kept.
  const bool filled = !IsEmpty_StoreObject();
  const int sel = m_iSelStoreObjIdx;
  StartCarousel();
  if (filled) {
    m_iSelStoreObjIdx = sel;
  } else {
    ResetStore();
  }
}

void M::ResetStore() {
  m_lstStoreObjects.clear();
  // Each position needs its own Slot: contents move with CopyFrom, so a shared object would change
  // in several places at once.
  for (int i = 0; i < DEF_STORE_OBJECT_CNT; ++i) m_lstStoreObjects.push_back(std::make_shared<Slot>());
  m_iSelStoreObjIdx = 0;
}

int M::StoreType() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return static_cast<int>(hub ? hub->m_eStoreItemType : StoreType::LEFT_INSERT);
}

void M::CheckRing() const {
  assert(static_cast<int>(m_lstStoreObjects.size()) >= DEF_STORE_OBJECT_CNT);
  assert(m_iSelStoreObjIdx >= 0 && m_iSelStoreObjIdx < static_cast<int>(m_lstStoreObjects.size()));
}

void M::SetSelStoreObjIdx(int idx) {
  const int n = static_cast<int>(m_lstStoreObjects.size());
  if (idx < 0 || idx >= n || idx == m_iSelStoreObjIdx) return;
  m_iSelStoreObjIdx = idx;
  fieldcore::Trace("carousel select " + std::to_string(idx));
}

// Puts obj at idx by shifting the filled slots up to the nearest empty one, so the ring keeps its
// size. With 0 selected, 1 and 2 filled and 3 empty, a LEFT_INSERT at 1 copies 2 to 3, then 1 to
// 2, and writes 1. If the walk meets the selection first, it returns false with nothing changed.
bool M::Add_StoreObject_Sub(const Slot& obj, int idx, int storeType) {
  const int n = static_cast<int>(m_lstStoreObjects.size());
  // Each step moves one slot further; a full lap without an empty slot fails.
  int path = idx;
  int steps = 0;
  int step;
  if (storeType == static_cast<int>(StoreType::RIGHT_INSERT) || storeType == static_cast<int>(StoreType::RIGHT_ADD)) {
    step = -1;
  } else if (storeType == static_cast<int>(StoreType::LEFT_INSERT)) {
    step = 1;
  } else {
    return false;
  }
  // Walk to the first empty slot without passing the selection, then shift back.
  while (true) {
    if (path == m_iSelStoreObjIdx || steps >= n) return false;
    if (m_lstStoreObjects[static_cast<size_t>(path)]->IsEmpty()) break;
    path = (path + step + n) % n;
    ++steps;
  }
  // Runs from the empty slot back to idx, so each slot is copied on before it is overwritten.
  while (path != idx) {
    const int prev = (path - step + n) % n;
    m_lstStoreObjects[static_cast<size_t>(path)]->CopyFrom(*m_lstStoreObjects[static_cast<size_t>(prev)]);
    path = prev;
  }
  m_lstStoreObjects[static_cast<size_t>(idx)]->CopyFrom(obj);
  return true;
}

void M::Add_StoreObject(Slot::TYPE type, int code) {
  const Slot obj(type, code);
  const int n = static_cast<int>(m_lstStoreObjects.size());
  const int s = m_iSelStoreObjIdx;
  const int storeType = StoreType();
  // One subtraction is enough: the selection is below n and the largest offset is 4, while n is at
  // least 5.
  auto wrap = [n](int v) { return v >= n ? v - n : v; };
  int placed = -1;
  if (storeType == static_cast<int>(StoreType::RIGHT_INSERT) || storeType == static_cast<int>(StoreType::LEFT_INSERT)) {
    // In a ring of five, s + 4 is the slot just behind the selection; in a longer ring it is the
    // fourth ahead.
    const int i = wrap(storeType == static_cast<int>(StoreType::LEFT_INSERT) ? s + 1 : s + 4);
    if (Add_StoreObject_Sub(obj, i, storeType)) {
      placed = i;
    } else {
      m_lstStoreObjects.insert(m_lstStoreObjects.begin() + i, std::make_shared<Slot>(obj));
      // An insert below the selection pushes it up one. With five full slots and 2 selected, a
      // RIGHT_INSERT lands at 1 and the selection becomes 3.
      if (i < s) ++m_iSelStoreObjIdx;
      placed = i;
    }
  } else if (storeType == static_cast<int>(StoreType::RIGHT_ADD)) {
    const int i = wrap(s + 4);
    if (Add_StoreObject_Sub(obj, i, storeType)) {
      placed = i;
    } else {
      m_lstStoreObjects.insert(m_lstStoreObjects.begin() + s, std::make_shared<Slot>(obj));
      ++m_iSelStoreObjIdx;
      placed = s;
    }
  } else {
    // Looks from the fourth slot ahead back towards the selection. With 0 selected and only 1
    // filled, the object goes to 4, and the tidying below then moves it to 2, behind what was
    // held.
    int j = wrap(s + 4);
    for (int k = 0; k < n && j != s; ++k) {
      if (m_lstStoreObjects[static_cast<size_t>(j)]->IsEmpty()) {
        m_lstStoreObjects[static_cast<size_t>(j)]->CopyFrom(obj);
        placed = j;
        break;
      }
      j = j == 0 ? n - 1 : j - 1;
    }
    if (placed < 0) {
      m_lstStoreObjects.push_back(std::make_shared<Slot>(obj));
      placed = n;
    }
  }
  DeleteDisableStoreObject(&placed);
  CheckRing();
  fieldcore::Trace("carousel add " + std::to_string(static_cast<int>(type)) + " " + std::to_string(code) + " " +
                   std::to_string(placed));
  // A get sequence refused drags until the next add.
  PlaySwipeProc();
}

// Closes gaps ahead of the selection without changing the order, then erases surplus empty slots;
// the selected slot is kept even when empty. tracked, if given, follows its object through both
// stages.
void M::DeleteDisableStoreObject(int* tracked) {
  int n = static_cast<int>(m_lstStoreObjects.size());
  const int s = m_iSelStoreObjIdx;
  auto at = [&](int offset) { return (s + offset) % n; };
  for (int o = 1; o < n; ++o) {
    Slot& slot = *m_lstStoreObjects[static_cast<size_t>(at(o))];
    if (!slot.IsEmpty()) continue;
    for (int p = o + 1; p < n; ++p) {
      Slot& from = *m_lstStoreObjects[static_cast<size_t>(at(p))];
      if (from.IsEmpty()) continue;
      slot.CopyFrom(from);
      from.Clear();
      if (tracked && *tracked == at(p)) *tracked = at(o);
      break;
    }
  }
  if (n <= DEF_STORE_OBJECT_CNT) return;
  // Only slots five or more steps ahead of the selection can go, so at least five remain. With six
  // slots and 1 selected, limit wraps to 0 and slot 0 is the candidate; with 0 selected, limit is
  // 5 and slot 5 is.
  int limit = s + DEF_STORE_OBJECT_CNT;
  if (limit >= n) limit -= n;
  // Goes from the top down so an erase does not shift the indexes still to be checked.
  for (int j = n - 1; j >= 0; --j) {
    if (!m_lstStoreObjects[static_cast<size_t>(j)]->IsEmpty()) continue;
    const int sel = m_iSelStoreObjIdx;
    bool remove = false;
    bool before = false;
    if (limit > sel) {
      remove = j >= limit;
    } else {
      remove = limit <= j && j < sel;
      before = remove;
    }
    if (!remove) continue;
    m_lstStoreObjects.erase(m_lstStoreObjects.begin() + j);
    if (before) --m_iSelStoreObjIdx;
    if (tracked && *tracked > j) --*tracked;
    --n;
  }
}

void M::AddItem_StoreObject(int code) { Add_StoreObject(Slot::TYPE::ITEM, code); }
void M::GetPaint_StoreObject(int code) { Add_StoreObject(Slot::TYPE::PAINT, code); }

void M::UseItem_StoreObject() {
  CheckRing();
  fieldcore::Trace("carousel use " + std::to_string(m_iSelStoreObjIdx));
  m_lstStoreObjects[static_cast<size_t>(m_iSelStoreObjIdx)] = std::make_shared<Slot>();
  DeleteDisableStoreObject();
  CheckRing();
}

void M::DrawPaint_StoreObject() { UseItem_StoreObject(); }

int M::GetSelItemCode_StoreObject() const {
  const engine::Node* pic = GetItemSeqDrawObj.Get();
  if (pic && pic->IsActiveInTree()) return 0;
  const Slot& sel = *m_lstStoreObjects[static_cast<size_t>(m_iSelStoreObjIdx)];
  return sel.m_eType == Slot::TYPE::ITEM ? sel.m_iCode : 0;
}

int M::GetSelPaintIdx_StoreObject() const {
  const Slot& sel = *m_lstStoreObjects[static_cast<size_t>(m_iSelStoreObjIdx)];
  return sel.m_eType == Slot::TYPE::PAINT ? sel.m_iCode : -1;
}

void M::SelectItemCode_StoreObject(int code) {
  for (size_t i = 0; i < m_lstStoreObjects.size(); ++i) {
    const Slot& slot = *m_lstStoreObjects[i];
    if (slot.m_eType == Slot::TYPE::ITEM && slot.m_iCode == code) {
      SetSelStoreObjIdx(static_cast<int>(i));
      return;
    }
  }
}

void M::SelectItemCodeEX_StoreObject(int code) {
  bool held = false;
  for (const auto& slot : m_lstStoreObjects) held = held || (slot->m_eType == Slot::TYPE::ITEM && slot->m_iCode == code);
  if (!held) AddItem_StoreObject(code);
  SelectItemCode_StoreObject(code);
}

bool M::IsEmpty_StoreObject() const {
  // A ring that has grown counts as not empty even if all its slots are, so OnStart keeps it.
  if (static_cast<int>(m_lstStoreObjects.size()) != DEF_STORE_OBJECT_CNT) return false;
  for (const auto& slot : m_lstStoreObjects) {
    if (!slot->IsEmpty()) return false;
  }
  return true;
}
