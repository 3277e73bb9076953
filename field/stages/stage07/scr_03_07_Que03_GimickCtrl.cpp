// The tilting floor: the button events' tables, the one-shot read after loading and the
// record.
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"

using G = scr_03_07_Que03_GimickCtrl;
using Floor = G::eFLOOR_STATE;
using Btn = G::eBUTTON_TYPE;

namespace {
// The floor's tilt from the z of its rotation relative to its parent.
constexpr float kTiltZ = 0.1f;
}  // namespace

const char* G::FloorName(eFLOOR_STATE s) {
  switch (s) {
    case Floor::RIGHT:
      return "RIGHT";
    case Floor::LEFT:
      return "LEFT";
    default:
      return "HORI";
  }
}

void G::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // Rearms the one-shot read in OnFrame, which then replaces the level floor and the red flag set
  // here.
  m_isUpdataFlag = false;
  m_bIsPressRedBtn = false;
  m_bIsPressBlueBtn = false;
  m_nFloorState = Floor::HORI;
  m_StageManagerCtrl = pFieldMngCtrl && pFieldMngCtrl->m_pStageMngCtrl ? pFieldMngCtrl->m_pStageMngCtrl.Get()
                                                                          : engine::FindFirst<scr_03_96_StageManagerCtrl>();
}

void G::OnFrame() {
  if (m_isUpdataFlag) return;
  const scr_03_96_StageManagerCtrl* stage = m_StageManagerCtrl.Get();
  if (!stage || stage->m_eLoadProcState != scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) return;
  m_isUpdataFlag = true;
  Floor read = Floor::HORI;
  if (const engine::Node* floor = SpinFloorObj.Get()) {
    const float z = floor->LocalRotation().z;
    // Both bounds are exclusive: a z of -0.2 reads as RIGHT, 0.2 as LEFT, while 0.05 stays HORI.
    if (z < -kTiltZ) {
      read = Floor::RIGHT;
    } else if (z > kTiltZ) {
      read = Floor::LEFT;
    }
  }
  // Red is not in the record, so the ball's own active flag decides it; without a ball node it
  // reads as not held.
  m_bIsPressRedBtn = RideRedBallObj && RideRedBallObj->IsOwnActive();
  m_nFloorState = read;
  // A level floor is the start: only a restored tilt is news.
  if (read != Floor::HORI) fieldcore::Trace(std::string("floor ") + FloorName(read));
}

void G::Play(const engine::Ref<engine::Node>& seq) const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // An empty sequence is skipped, but callers that set the floor still do so, and the state moves
  // on without a tilt being played.
  if (!hub || !seq) return;
  fieldcore::Trace("floor seq " + seq->Name());
  hub->ReqBootTouchEvent_CallSeq(seq.Get(), nullptr, nullptr, nullptr, nullptr);
}

void G::SetFloor(eFLOOR_STATE s) {
  m_nFloorState = s;
  fieldcore::Trace(std::string("floor ") + FloorName(s));
}

void G::CallOnButtonEv(eBUTTON_EV_TYPE ev, eBUTTON_TYPE btn) {
  switch (ev) {
    case eBUTTON_EV_TYPE::PUSH:
      PushButton(btn);
      break;
    case eBUTTON_EV_TYPE::PRESS:
      PressButton(btn);
      break;
    case eBUTTON_EV_TYPE::RELEASE:
      ReleaseButton(btn);
      break;
  }
}

// A button on the side already down does nothing, so RIGHT answers blue alone and LEFT answers red
// alone.
void G::PushButton(eBUTTON_TYPE btn) {
  const bool red = btn == Btn::R_RED;
  switch (m_nFloorState) {
    case Floor::HORI:
      Play(red ? SeqObj_FloorRightDown : SeqObj_FloorLeftDown);
      break;
    case Floor::RIGHT:
      if (!red) Play(SeqObj_FloorRightToHori);
      break;
    case Floor::LEFT:
      if (red) Play(SeqObj_FloorLeftToHori);
      break;
    default:
      break;
  }
}

// Moves the floor one step towards the pressed button. From HORI a red press gives RIGHT, and a
// blue press then gives HORI with both held. Pressing the button of the side already down changes
// only its flag.
void G::PressButton(eBUTTON_TYPE btn) {
  const bool red = btn == Btn::R_RED;
  // The flags are stored in every floor state, since a later release reads the other button's flag
  // to choose its tilt.
  if (red) m_bIsPressRedBtn = true;
  if (btn == Btn::L_BLUE) m_bIsPressBlueBtn = true;
  switch (m_nFloorState) {
    case Floor::HORI:
      Play(red ? SeqObj_FloorRightDownKeep : SeqObj_FloorLeftDownKeep);
      // The state changes at the request, not at the sequence's end, so the next event is judged
      // against the new tilt.
      SetFloor(red ? Floor::RIGHT : Floor::LEFT);
      break;
    case Floor::RIGHT:
      if (!red) {
        Play(SeqObj_FloorRightToHoriKeep);
        SetFloor(Floor::HORI);
      }
      break;
    case Floor::LEFT:
      if (red) {
        Play(SeqObj_FloorLeftToHoriKeep);
        SetFloor(Floor::HORI);
      }
      break;
    default:
      break;
  }
}

// Undoes a press. After both were pressed in turn the floor is HORI, so releasing red tips it LEFT
// and releasing blue tips it RIGHT; with red alone held it is RIGHT, and releasing red levels it.
void G::ReleaseButton(eBUTTON_TYPE btn) {
  const bool red = btn == Btn::R_RED;
  if (red) m_bIsPressRedBtn = false;
  if (btn == Btn::L_BLUE) m_bIsPressBlueBtn = false;
  switch (m_nFloorState) {
    case Floor::HORI:
      // The other button, still held, tips the floor its way.
      if (red && m_bIsPressBlueBtn) {
        Play(SeqObj_FloorLeftDownKeep);
        SetFloor(Floor::LEFT);
      } else if (!red && m_bIsPressRedBtn) {
        Play(SeqObj_FloorRightDownKeep);
        SetFloor(Floor::RIGHT);
      }
      break;
    case Floor::RIGHT:
      if (red) {
        Play(SeqObj_FloorRightToHoriKeep);
        SetFloor(Floor::HORI);
      }
      break;
    case Floor::LEFT:
      if (!red) {
        Play(SeqObj_FloorLeftToHoriKeep);
        SetFloor(Floor::HORI);
      }
      break;
    default:
      break;
  }
}

bool G::IsPressBtn(eBUTTON_TYPE btn) const {
  if (btn == Btn::L_BLUE) return m_bIsPressBlueBtn;
  if (btn == Btn::R_RED) return m_bIsPressRedBtn;
  return false;
}

G::SaveDataPtr G::SaveData() {
  SaveDataPtr r = NewSaveData();
  // Only blue is recorded; OnFrame recovers red and the tilt from the scene after loading.
  r->AddIntVal(m_bIsPressBlueBtn ? 1 : 0);
  return r;
}

void G::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // An empty record counts as not held. OnFrame leaves this flag alone, so its read does not
  // replace the loaded value.
  m_bIsPressBlueBtn = !in.empty() && in[0] == 1;
}
