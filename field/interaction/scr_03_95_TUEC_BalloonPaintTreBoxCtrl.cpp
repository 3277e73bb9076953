/*
 * Turns a tap into one drawn paint and chains the sequences that follow. OnClick draws the
 * selected paint and requests its painting sequence, whose completion calls OnCompleteSeq to
 * choose between bringing the box back and finishing the treasure. A request flag and the hub's
 * own playing test together turn further taps away until the painting is over. Which paints are
 * drawn is kept in the paint manager's bit mask, not here, and OnActivate rebuilds the panels from
 * it.
 */
#include "field/interaction/scr_03_95_TUEC_BalloonPaintTreBoxCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using Bln = scr_03_95_TUEC_BalloonPaintTreBoxCtrl;
using Mng = scr_03_00_FieldCmn_TreBoxMngCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

void Bln::OnCreate() {
  scr_03_95_TouchUIEventCtrl::OnCreate();
  // A manager assigned beforehand is kept; the search only fills an empty reference.
  if (!m_pTreBoxMngCtrl) m_pTreBoxMngCtrl = engine::FindFirst<Mng>();
  for (size_t i = 0; i < kPanelCount; ++i) {
    engine::Node* panel = ArrayPaintPanelObject[i].Get();
    m_aryPanelImage[i] = panel ? panel->Get<engine::ui::Image>() : nullptr;
  }
}

void Bln::OnActivate() {
  scr_03_95_TouchUIEventCtrl::OnActivate();
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldPaintMngCtrl* paints = hub ? hub->m_pPaintMngCtrl.Get() : nullptr;
  // Bit i belongs to panel i: a mask of 5 shows panels 0 and 2 and hides 1 and 3. Without a paint
  // manager the mask is 0 and every panel is hidden.
  const int drawn = paints ? paints->iDrawPaintBit : 0;
  for (size_t i = 0; i < kPanelCount; ++i) {
    engine::Node* panel = ArrayPaintPanelObject[i].Get();
    if (!panel) continue;
    // The mask starts empty again on a new stage, so a panel of an undrawn paint is put
    // away rather than left from before.
    if ((drawn & (1 << i)) == 0) {
      panel->Activate(false);
      continue;
    }
    engine::ui::Image* img = m_aryPanelImage[i].Get();
    // The sprite list may be shorter than the panel array. A panel without a painted sprite keeps
    // its current picture and is still shown.
    const auto& painted = i < ArrayPaintedSprite.size() ? ArrayPaintedSprite[i] : nullptr;
    if (img && painted && img->GetSprite() != painted) img->SetSprite(painted);
    panel->Activate(true);
  }
  SetEnableTouch();
}

bool Bln::IsExecPaintSeq() const {
  // The flag covers the wait before the hub reports the sequence as playing; the loop covers the
  // playing itself, when the start callback has already dropped the flag.
  if (m_bIsReqPaintSeq) return true;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return false;
  for (const auto& seq : ArrayPaintSeqObject) {
    if (seq && hub->IsPlaySequence(seq.Get())) return true;
  }
  return false;
}

void Bln::OnClick() {
  scr_03_95_TouchUIEventCtrl::OnClick();
  if (IsExecPaintSeq()) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  scr_03_91_FieldPaintMngCtrl* paints = hub ? hub->m_pPaintMngCtrl.Get() : nullptr;
  if (!paints) return;
  const int p = paints->GetSelPaintIdx();
  if (p == -1) {
    if (NotPaint_SE && hub->SoundMngCtrl) hub->SoundMngCtrl->PlaySE(NotPaint_SE, false, false);
    return;
  }
  paints->DrawPaint(p);
  if (scr_03_00_FieldCmn_UIExMngCtrl* ui = hub->m_pUIMngCtrl.Get()) ui->PlayUseItemEff();
  // The paint is drawn by now, so an index without a sequence still counts as painted, but no
  // completion follows and OnCompleteSeq is not called for it.
  engine::Node* seq = p >= 0 && static_cast<size_t>(p) < ArrayPaintSeqObject.size() ? ArrayPaintSeqObject[p].Get()
                                                                                     : nullptr;
  if (!seq) return;
  // Set before the request because the callbacks clear it. Set afterwards, it could overwrite a
  // clear made during the call and keep taps blocked.
  m_bIsReqPaintSeq = true;
  engine::Ref<Bln> self(this);
  hub->ReqBootTouchEvent_CallSeq(
      seq, this,
      [self] {
        if (self) self->m_bIsReqPaintSeq = false;
      },
      nullptr,
      [self] {
        if (!self) return;
        // Cleared here as well, so that a completion without a preceding start callback cannot
        // leave the balloon blocked. It also comes before OnCompleteSeq, which may request the
        // next sequence.
        self->m_bIsReqPaintSeq = false;
        self->OnCompleteSeq();
      });
}

void Bln::OnCompleteSeq() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldPaintMngCtrl* paints = hub ? hub->m_pPaintMngCtrl.Get() : nullptr;
  if (!paints) return;
  if (!paints->IsPaintTreBoxComplete()) {
    // The box again, for the next paint.
    engine::Node* in = fieldinteraction::TreBoxSeqObj(m_pTreBoxMngCtrl, hub, Mng::GET_SEQ_TYPE::TRE_BOX_IN);
    if (in) hub->ReqBootTouchEvent_CallSeq(in, this, nullptr, nullptr, nullptr);
    return;
  }
  engine::Node* complete = fieldinteraction::TreBoxSeqObj(m_pTreBoxMngCtrl, hub, Mng::GET_SEQ_TYPE::TRE_BOX_COMPLETE);
  // Without a complete sequence the finish stops here: the picture stays as it is and the cat's
  // sequence is not requested either.
  if (!complete) return;
  const scr_03_96_StageManagerCtrl* stage = hub->m_pStageMngCtrl.Get();
  if (engine::ui::Image* pic = GetTresureDraw.Get()) {
    if (auto got = stage ? stage->GetGetTreSprite() : nullptr) pic->SetSprite(std::move(got));
  }
  const scr_03_00_FieldCmn_TreBoxCtrl* box = stage ? stage->m_pTreBoxCtrl.Get() : nullptr;
  engine::Node* catSeq = box ? box->m_CatSeqObj.Get() : nullptr;
  // The cat's sequence needs its node switched on, a step set on the box and a CAT quest step at
  // or past it, compared by enum value. It must be requested ahead of the complete sequence below
  // for the cat to come first.
  if (catSeq && catSeq->IsOwnActive() && box->m_CatSeqStep != Q::MAIN_Q_STEP::NONE && hub->m_pQueStepMngCtrl &&
      static_cast<int>(hub->m_pQueStepMngCtrl->GetMainQueStep(Q::MAIN_Q_TYPE::CAT)) >=
          static_cast<int>(box->m_CatSeqStep)) {
    hub->ReqBootTouchEvent_CallSeq(catSeq, this, nullptr, nullptr, nullptr);
  }
  fieldcore::Trace("treasure complete");
  hub->ReqBootTouchEvent_CallSeq(complete, this, nullptr, nullptr, nullptr);
}
