// The older HUD's item list.
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_SelItem.h"

#include <algorithm>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/render/SpriteView.h"

using Ctl = scr_03_00_FieldCmn_UIMngCtrl_SelItem;

namespace {
// Pre-order, so the last one met is the last in hierarchy order.
void LastOutside(engine::Node* n, const engine::Node* skip, engine::Node*& last) {
  for (engine::Node* c : n->Children()) {
    // Skips the whole subtree, not just the object itself.
    if (c == skip) continue;
    last = c;
    LastOutside(c, skip, last);
  }
}
}  // namespace

void Ctl::DrawItemI::Init(engine::Node* root) {
  m_pRootObj = root;
  m_pDrawSelectObj = nullptr;
  m_pDrawItemObj = nullptr;
  if (!root) return;
  // The selection mark is left out of the search below, as it would be taken for the picture if it
  // came last in the hierarchy.
  engine::Node* select = root->FindDescendant(kSelectObjName);
  m_pDrawSelectObj = select;
  engine::Node* last = nullptr;
  LastOutside(root, select, last);
  m_pDrawItemObj = last;
}

void Ctl::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  const std::array<engine::Node*, kViewCount> roots = {DrawItemObject_0.Get(), DrawItemObject_1.Get(),
                                                      DrawItemObject_2.Get(), DrawItemObject_3.Get()};
  for (int i = 0; i < kViewCount; ++i) m_aryDrawItems[i].Init(roots[i]);
}

void Ctl::OnFrame() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  // Until the stage has loaded, the views keep the state they were in.
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  DrawItems();
}

// Maps a view to a list index, wrapping at the end: with 6 items and offset 4, view 3 shows item
// (3 + 4) % 6 = 1. An empty list gives -1.
int Ctl::ListIndex(int view) const {
  const int count = Count();
  return count > 0 ? (view + m_iDrawItemOfs) % count : -1;
}

void Ctl::DrawItems() {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const int count = Count();
  for (int i = 0; i < kViewCount; ++i) {
    const DrawItemI& view = m_aryDrawItems[i];
    engine::Node* root = view.m_pRootObj.Get();
    if (!root) continue;
    root->Activate(i < count);
    if (i >= count) continue;
    const int idx = ListIndex(i);
    if (engine::Node* pic = view.m_pDrawItemObj.Get()) {
      auto* image = pic->Get<engine::render::SpriteView>();
      if (image && image->GetSprite() && hub) image->SetSprite(hub->GetItemUIImageSprite(m_aryItemList[idx]));
    }
    // A selection of -1 matches no view, as idx is at least 0 here.
    if (engine::Node* mark = view.m_pDrawSelectObj.Get()) mark->Activate(idx == m_iSelItemIdx);
  }
  for (engine::Node* button : {ScrollButton_L.Get(), ScrollButton_R.Get()}) {
    if (button) button->Activate(count > kViewCount);
  }
}

void Ctl::AddItem(int code) {
  m_aryItemList.insert(m_aryItemList.begin(), code);
  // The front insert moves the held items up one, so the old index would point at a different
  // item.
  m_iSelItemIdx = -1;
}

void Ctl::UseItem() {
  if (m_iSelItemIdx < 0 || m_iSelItemIdx >= Count()) return;
  m_aryItemList.erase(m_aryItemList.begin() + m_iSelItemIdx);
  // Items behind the erased one move down, so the offset follows: with offset 4 and item 1 used,
  // it becomes 3 and the same item stays in the first view. This also keeps the offset inside the
  // shorter list.
  if (m_iDrawItemOfs >= m_iSelItemIdx) m_iDrawItemOfs = std::max(0, m_iDrawItemOfs - 1);
  m_iSelItemIdx = -1;
}

int Ctl::GetSelItemCode() const {
  return m_iSelItemIdx >= 0 && m_iSelItemIdx < Count() ? m_aryItemList[m_iSelItemIdx] : 0;
}

void Ctl::SelectItemCode(int code) {
  auto it = std::find(m_aryItemList.begin(), m_aryItemList.end(), code);
  if (it != m_aryItemList.end()) m_iSelItemIdx = static_cast<int>(it - m_aryItemList.begin());
}

void Ctl::SelectItemCodeEX(int code) {
  // The add has to come before the selection, because AddItem clears it.
  if (std::find(m_aryItemList.begin(), m_aryItemList.end(), code) == m_aryItemList.end()) AddItem(code);
  SelectItemCode(code);
}

// 1 scrolls back and 0 forward, one item at a time with wraparound: from offset 0 of 6 items, back
// gives 5. The selection is dropped whatever the value.
void Ctl::OnClick_ScollBtn(int iDir) {
  const int count = Count();
  if (iDir == 1) {
    if (--m_iDrawItemOfs < 0) m_iDrawItemOfs = std::max(0, count - 1);
  } else if (iDir == 0) {
    if (++m_iDrawItemOfs >= count) m_iDrawItemOfs = 0;
  }
  m_iSelItemIdx = -1;
}

// iItemIdx is a view number, not a list index; ListIndex adds the scroll offset.
void Ctl::OnClick_SelItem(int iItemIdx) {
  const int count = Count();
  if (iItemIdx < 0 || iItemIdx >= std::min(count, kViewCount)) return;
  m_iSelItemIdx = ListIndex(iItemIdx);
}
