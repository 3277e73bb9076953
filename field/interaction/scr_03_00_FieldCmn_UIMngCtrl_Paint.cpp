// The older HUD's paint slots.
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_Paint.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/render/SpriteView.h"

using Ctl = scr_03_00_FieldCmn_UIMngCtrl_Paint;

namespace {
// Shows a paint slot once its paint is received. OnStart gives each slot its root and picks the
// last object below it as the picture; GetPaint marks the slot and sets the stage's sprite, and
// OnFrame turns each root on or off from that mark. OnStart has to come before GetPaint, because
// Init clears the mark.
void Last(engine::Node* n, engine::Node*& last) {
  for (engine::Node* c : n->Children()) {
    last = c;
    Last(c, last);
  }
}
}  // namespace

void Ctl::DrawPaintI::Init(engine::Node* root) {
  m_pRootObj = root;
  engine::Node* last = nullptr;
  if (root) Last(root, last);
  // Stays null for a missing or childless root; GetPaint then sets no picture.
  m_pDrawPaintObj = last;
  m_ePaintIdxCode = PAINT_IDX_CODE::NONE;
  m_bIsGet = false;
}

void Ctl::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  const std::array<engine::Node*, kSlotCount> roots = {DrawPaintObject_1.Get(), DrawPaintObject_2.Get(),
                                                      DrawPaintObject_3.Get(), DrawPaintObject_4.Get()};
  for (int i = 0; i < kSlotCount; ++i) m_aryDrawPaints[i].Init(roots[i]);
}

void Ctl::OnFrame() {
  for (const DrawPaintI& slot : m_aryDrawPaints) {
    if (engine::Node* root = slot.m_pRootObj.Get()) root->Activate(slot.m_bIsGet);
  }
}

void Ctl::GetPaint(PAINT_IDX_CODE paintIdxCode) {
  const int idx = static_cast<int>(paintIdxCode);
  if (idx < 0 || idx >= kSlotCount) return;
  DrawPaintI& slot = m_aryDrawPaints[idx];
  // Set before the picture is looked up, so the slot shows even if the stage manager or image is
  // missing.
  slot.m_bIsGet = true;
  slot.m_ePaintIdxCode = paintIdxCode;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  engine::Node* pic = slot.m_pDrawPaintObj.Get();
  auto* image = pic ? pic->Get<engine::render::SpriteView>() : nullptr;
  if (!stage || !image) return;
  if (auto sprite = stage->GetPaintSprite(idx)) image->SetSprite(std::move(sprite));
}
