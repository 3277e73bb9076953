/*
 * Runs the front and back views of the beaver by polling their touch events once a frame and
 * answering a touch with a process. Progress is kept in the sub-step flags of MainQueType and not
 * in the objects, so views set to the same quest share it: a crank fitted at the back also works
 * from the front. The base frame deals with the beaver's own touch first, then the view looks at
 * its other spots.
 */
#include "field/stages/stage08/scr_03_08_Que01_Bln_Bea.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/stages/stage08/BalloonQuestFlags.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"

using Base = scr_03_08_Que01_Bln_Bea_BaseCtrl;
using Front = scr_03_08_Que01_Bln_Bea_Bef_Ctrl;
using Back = scr_03_08_Que01_Bln_Bea_Bac_Ctrl;
using State = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

void Base::OnCreate() {
  scr_03_95_TEC_BalloonCtrl::OnCreate();
  InitProc(Proc_RotBeaver.Get());
  InitProc(Proc_RotCrank.Get());
  InitProc(Proc_RotCrank_Pencil.Get());
}

void Base::InitProc(scr_03_95_BlnMul_AddProcBaseCtrl* proc) {
  if (proc) proc->Init(m_pFieldMngCtrl.Get(), this);
}

bool Base::CheckTouch(scr_03_95_TouchEventBaseCtrl* tchEv) {
  if (!tchEv) return false;
  tchEv->SetEnableTouch();
  if (tchEv->m_eTouchState != State::TOUCH) return false;
  // Consumes the touch, so that one tap is not answered again on the next frame.
  tchEv->ResetTouch();
  return true;
}

void Base::Click(scr_03_95_BlnMul_AddProcBaseCtrl* proc, const char* name) {
  fieldcore::Trace(std::string("beaver ") + name);
  if (proc) proc->CallOnClick();
}

void Base::RotateBeaver() { Click(Proc_RotBeaver.Get(), "Proc_RotBeaver"); }

bool Base::Flag(int n) const { return stage08::IsFlag(m_pFieldMngCtrl.Get(), MainQueType, n); }

void Base::SetFlag(int n) { stage08::SetFlag(m_pFieldMngCtrl.Get(), MainQueType, n, true); }

int Base::SelectedItem() const { return stage08::SelectedItem(m_pFieldMngCtrl.Get()); }

void Base::TurnCrank() {
  // The plain crank runs before the pencil is in and again after it is sharp. Only with flag 0 on
  // and flag 2 off does the turn reach the sharpening below, which then sets flag 2 and so happens
  // once.
  if (Flag(SUB_STEP_GET_SHARP_PENCIL) || !Flag(SUB_STEP_USE_NOT_SHARP_PENCIL)) {
    Click(Proc_RotCrank.Get(), "Proc_RotCrank");
    return;
  }
  Click(Proc_RotCrank_Pencil.Get(), "Proc_RotCrank_Pencil");
  SetFlag(SUB_STEP_GET_SHARP_PENCIL);
}

void Base::OnFrame() {
  scr_03_95_TEC_BalloonCtrl::OnFrame();
  if (CheckTouch(TchEv_RotBeaver.Get())) RotateBeaver();
}

void Front::OnCreate() {
  Base::OnCreate();
  InitProc(Proc_SetPencil.Get());
}

void Front::OnFrame() {
  // Read before the base frame, so the test below uses the item selected when the frame began,
  // whatever a process run in between does to the selection.
  const int sel = SelectedItem();
  Base::OnFrame();
  if (CheckTouch(TchEv_SetPencil.Get())) {
    if (sel == kPencilBrk) {
      Click(Proc_SetPencil.Get(), "Proc_SetPencil");
      SetFlag(SUB_STEP_USE_NOT_SHARP_PENCIL);
    } else {
      RotateBeaver();
    }
  }
  if (CheckTouch(TchEv_RotCrank.Get())) {
    if (!Flag(SUB_STEP_USE_CRANK))
      RotateBeaver();
    else
      TurnCrank();
  }
}

void Back::OnCreate() {
  Base::OnCreate();
  InitProc(Proc_SetCrank.Get());
}

void Back::OnFrame() {
  const int sel = SelectedItem();
  Base::OnFrame();
  if (!CheckTouch(TchEv_RotCrank.Get())) return;
  // The flag is tested before the item, so a crank that is still selected turns the fitted one and
  // is not fitted a second time.
  if (Flag(SUB_STEP_USE_CRANK)) {
    TurnCrank();
  } else if (sel == kCrank) {
    Click(Proc_SetCrank.Get(), "Proc_SetCrank");
    SetFlag(SUB_STEP_USE_CRANK);
  } else {
    RotateBeaver();
  }
}

void scr_03_08_Que01_AI_Bea_AftGetKeyCtrl::OnClick() {
  // Copied before the base click, so the request below passes the value this click came with even
  // if the base changes it.
  const bool proxy = m_bBootFromBootActIcnCtrl;
  scr_03_95_TEC_ActionIconMQCtrl::OnClick();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub) return;
  const scr_03_08_Que01_Bln_Bea_BaseCtrl* front = BeaverBlnCtrl_BeaverFront.Get();
  const bool frontShown = front && front->node() && front->node()->IsOwnActive();
  // The sequence can end after this call has returned, so the callback tests a Ref before using
  // the icon.
  engine::Ref<scr_03_08_Que01_AI_Bea_AftGetKeyCtrl> self(this);
  hub->ReqBootTouchEvent_CallSeq((frontShown ? BootSeqObj_BeaverFront : BootSeqObj_BeaverBack).Get(), this, nullptr,
                                 nullptr,
                                 [self] {
                                   if (self) self->OnCompleteSeq();
                                 },
                                 proxy);
}
