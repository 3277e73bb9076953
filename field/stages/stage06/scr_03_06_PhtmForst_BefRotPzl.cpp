/*
 * Runs a puzzle in which pieces trade angles in pairs. A piece holds an index into a table of
 * twelve angles and turns its node to it each frame, so changing the index is enough to move it. A
 * click hands the piece to the controller; CallUpdate acts on it, selecting on the first tap and
 * swapping on the second, and reports CORRECT once the pieces stand right.
 */
#include "field/stages/stage06/scr_03_06_PhtmForst_BefRotPzl.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/math/Euler.h"
#include "platform/render/SpriteView.h"

using Piece = scr_03_06_PhtmForst_BefRotPzl_PieceCtrl;
using P = scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl;

float Piece::GetRotDeg(eROT_TABLE_INDEX idx) const {
  const int i = static_cast<int>(idx);
  if (i < 0 || i >= 12) return 0.0f;
  return ArrayRotTable[static_cast<size_t>(i)];
}

void Piece::RotationRot() {
  float a = GetRotDeg(m_eRotIdx);
  // A table angle of -90 becomes 270, which is then negated for the z rotation.
  if (a < 0.0f) a += 360.0f;
  const engine::Quat q = engine::Euler(0.0f, 0.0f, -a);
  node()->SetLocalRotation(q);
  // Skipped when the sprite sits on the piece's own node, which has just been turned.
  if (engine::render::SpriteView* s = Sprr.Get(); s && s->node() != node()) s->node()->SetLocalRotation(q);
}

void Piece::OnStart() {
  scr_03_95_TouchEventCtrl::OnStart();
  m_bIsSelect = false;
  RotationRot();
}

void Piece::OnActivate() {
  scr_03_95_TouchEventCtrl::OnActivate();
  SetEnableTouch();
}

void Piece::OnFrame() {
  scr_03_95_TouchEventCtrl::OnFrame();
  RotationRot();
}

void Piece::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  if (P* p = m_pParentCtrl.Get()) p->CallOnPiece(this);
  // Touch is reset and enabled again so that the same piece can take another tap.
  ResetTouch();
  SetEnableTouch();
}

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  for (auto& p : ArrayPieceCtrls)
    if (p) {
      p->SetParent(this);
      p->Init();
    }
}

void P::CallOnEnable() {
  m_pSelPieceCtrl = nullptr;
  m_pOnClickPieceCtrl = nullptr;
  if (engine::Node* n = SelectEffectObject.Get()) n->Activate(false);
}

void P::CallOnDisable() {
  if (engine::Node* n = SelectEffectObject.Get()) n->Activate(false);
}

// Also drops the selection, as CallOnEnable clears both stored pieces and hides the marker.
void P::ResetSetRot() {
  for (auto& p : ArrayPieceCtrls)
    if (p) {
      p->ResetRot();
      p->SetSelect(false);
    }
  CallOnEnable();
}

int P::IndexOf(const Piece* piece) const {
  for (size_t i = 0; i < ArrayPieceCtrls.size(); ++i)
    if (ArrayPieceCtrls[i].Get() == piece) return static_cast<int>(i);
  return -1;
}

void P::PlaySE(const engine::Ref<scr_03_00_FieldAudioClipData>& se) const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && se) hub->SoundMngCtrl->PlaySE(se.Get(), false);
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl*, float) {
  // Comes before the two pointers are read, so a reset made here also discards a waiting tap.
  PzlSwitchCheckTouch(TchEvResetBtn.Get(), [this] { ResetSetRot(); });
  Piece* sel = m_pSelPieceCtrl.Get();
  Piece* tap = m_pOnClickPieceCtrl.Get();
  // Cleared at once so that a tap is handled by one update only.
  m_pOnClickPieceCtrl = nullptr;
  if (engine::Node* marker = SelectEffectObject.Get()) {
    marker->Activate(sel != nullptr);
    if (sel) marker->SetRotation(sel->node()->Rotation());
  }
  // Judged before the tap: a swap that solves the puzzle still returns BEF and is reported by the
  // next update. Empty slots are ignored.
  bool solved = true;
  for (const auto& p : ArrayPieceCtrls)
    if (p && !p->IsCorrect()) solved = false;
  if (solved) return eANSWER_STATE::CORRECT;
  if (!tap) return eANSWER_STATE::BEF;
  if (!sel) {
    tap->SetSelect(true);
    m_pSelPieceCtrl = tap;
    fieldcore::Trace(fmt::format("rotpzl piece select {}", IndexOf(tap)));
    PlaySE(SE_Select);
    return eANSWER_STATE::BEF;
  }
  // Indices 3 and 7 become 7 and 3. Tapping the selected piece again swaps it with itself, which
  // just deselects it.
  sel->SetSelect(false);
  const auto a = sel->GetRotIdx();
  sel->SetRotIdx(tap->GetRotIdx());
  tap->SetRotIdx(a);
  m_pSelPieceCtrl = nullptr;
  fieldcore::Trace(fmt::format("rotpzl piece swap {} {}", IndexOf(sel), IndexOf(tap)));
  PlaySE(SE_Set);
  return eANSWER_STATE::BEF;
}

void P::CallOnCorrect() {
  scr_03_95_PzlAddProcBaseCtrl::CallOnCorrect();
  for (auto& p : ArrayPieceCtrls)
    if (p) p->SetRotIdx(p->CorrectRot);
}

P::SaveDataPtr P::SaveData() {
  SaveDataPtr r = NewSaveData();
  // An empty slot writes 0 to keep the later values at their piece's index.
  for (const auto& p : ArrayPieceCtrls) r->AddIntVal(p ? static_cast<int>(p->GetRotIdx()) : 0);
  return r;
}

void P::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // A shorter list leaves the remaining pieces as they are, and a refused value affects only its
  // own piece.
  for (size_t j = 0; j < ArrayPieceCtrls.size() && j < in.size(); ++j) {
    Piece* p = ArrayPieceCtrls[j].Get();
    if (!p) continue;
    if (in[j] < 0 || in[j] > 11) {
      engine::Log::Warning("piece puzzle {}: saved angle {} of piece {} is not 0..11, left at its start angle",
                           m_pLoadData->m_strPath, in[j], j);
      continue;
    }
    p->SetRotIdx(static_cast<Piece::eROT_TABLE_INDEX>(in[j]));
  }
}
