/*
 * Polls two touch areas and turns each accepted tap into a queued sequence whose completion
 * callback flips one stored state. CallUpdate reads those states: the lever's chooses which valve
 * a tap turns, and the two valves' decide the answer. The playing flags tie the halves together,
 * being set when a sequence is queued and cleared only in its callback, so one move runs at a
 * time.
 */
#include "field/stages/stage02_03/scr_03_03_PzlAddProc_Que01MachineCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"

using M = scr_03_03_PzlAddProc_Que01MachineCtrl;
using Lever = M::LeverInfoI::STATE;
using Dir = M::WaterDirInfoI::STATE;

namespace {
// Notes a tap on the event and makes it touchable again, whatever happens to the tap.
bool PollTouch(scr_03_95_TouchEventCtrl* ev) {
  bool touched = false;
  PzlSwitchCheckTouch(ev, [&] { touched = true; });
  return touched;
}
}  // namespace

void M::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // Back to the scene's defaults with the playing flags cleared; a flag left set would block every
  // later tap.
  LeverInfo.m_eNowState = LeverInfo.DefaultState;
  LeverInfo.m_bIsTouch = false;
  LeverInfo.m_bIsPlaySeq = false;
  for (WaterDirInfoSubI* v : {&WaterDirectionInfo.SubInfo_UP, &WaterDirectionInfo.SubInfo_DOWN}) {
    v->m_eNowState = v->DefaultState;
    v->m_bIsPlaySeq = false;
  }
  WaterDirectionInfo.m_bIsTouch = false;
}

bool M::IsPlaySeq() const {
  return LeverInfo.m_bIsPlaySeq || WaterDirectionInfo.SubInfo_UP.m_bIsPlaySeq ||
         WaterDirectionInfo.SubInfo_DOWN.m_bIsPlaySeq;
}

M::eANSWER_STATE M::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float /*deltaTime*/) {
  // Tested before the taps are polled, so a solved machine takes no more input. A valve counts
  // only after its sequence has ended, because its state flips in the callback.
  if (WaterDirectionInfo.SubInfo_UP.m_eNowState == Dir::RIGHT_DOWN &&
      WaterDirectionInfo.SubInfo_DOWN.m_eNowState == Dir::RIGHT_DOWN) {
    return eANSWER_STATE::CORRECT;
  }
  m_bIsEnabelTouch = true;
  // Both areas are polled before the playing test so that a tap made during a sequence is used up
  // now instead of acting afterwards.
  LeverInfo.m_bIsTouch = PollTouch(LeverInfo.TouchEvCtrl.Get());
  WaterDirectionInfo.m_bIsTouch = PollTouch(WaterDirectionInfo.TouchEvCtrl.Get());
  if (IsPlaySeq()) return eANSWER_STATE::BEF;
  // The lever wins when both areas are tapped in one frame; the valve's tap is lost.
  if (LeverInfo.m_bIsTouch) {
    PlayLever(pFieldMngCtrl);
  } else if (WaterDirectionInfo.m_bIsTouch) {
    PlayValve(pFieldMngCtrl, LeverInfo.m_eNowState == Lever::UP ? WaterDirectionInfo.SubInfo_UP
                                                                  : WaterDirectionInfo.SubInfo_DOWN);
  }
  return eANSWER_STATE::BEF;
}

void M::PlayLever(scr_03_91_FieldManagerCtrl* hub) {
  engine::Node* seq = (LeverInfo.m_eNowState == Lever::UP ? LeverInfo.ClickSeqObj_AtUP : LeverInfo.ClickSeqObj_AtDOWN).Get();
  // Leaves before the playing flag is set: with nothing queued, no callback would ever clear it.
  if (!hub || !seq) return;
  LeverInfo.m_bIsPlaySeq = true;
  engine::Ref<M> self(this);
  hub->ReqBootTouchEvent_CallSeq(seq, LeverInfo.TouchEvCtrl.Get(), nullptr, nullptr, [self] {
    M* m = self.Get();
    if (!m) return;
    m->LeverInfo.m_eNowState = m->LeverInfo.m_eNowState == Lever::UP ? Lever::DOWN : Lever::UP;
    m->LeverInfo.m_bIsPlaySeq = false;
  });
}

void M::PlayValve(scr_03_91_FieldManagerCtrl* hub, WaterDirInfoSubI& valve) {
  engine::Node* seq = (valve.m_eNowState == Dir::LEFT_DOWN ? valve.ClickSeqObj_AtLeftDown : valve.ClickSeqObj_AtRightDOWN).Get();
  if (!hub || !seq) return;
  valve.m_bIsPlaySeq = true;
  // The callback outlives this call, so it carries which valve was meant and finds it again
  // through the checked Ref instead of keeping the reference.
  const bool upper = &valve == &WaterDirectionInfo.SubInfo_UP;
  engine::Ref<M> self(this);
  hub->ReqBootTouchEvent_CallSeq(seq, WaterDirectionInfo.TouchEvCtrl.Get(), nullptr, nullptr, [self, upper] {
    M* m = self.Get();
    if (!m) return;
    WaterDirInfoSubI& v = upper ? m->WaterDirectionInfo.SubInfo_UP : m->WaterDirectionInfo.SubInfo_DOWN;
    // With lever UP and both valves LEFT_DOWN, the shortest solution is valve, lever, valve, which
    // takes the saved values from 0, 0, 0 to 1, 0, 0, then 1, 1, 0, then 1, 1, 1.
    v.m_eNowState = v.m_eNowState == Dir::LEFT_DOWN ? Dir::RIGHT_DOWN : Dir::LEFT_DOWN;
    v.m_bIsPlaySeq = false;
  });
}

M::SaveDataPtr M::SaveData() {
  SaveDataPtr r = NewSaveData();
  r->AddIntVal(static_cast<int>(LeverInfo.m_eNowState));
  r->AddIntVal(static_cast<int>(WaterDirectionInfo.SubInfo_UP.m_eNowState));
  r->AddIntVal(static_cast<int>(WaterDirectionInfo.SubInfo_DOWN.m_eNowState));
  return r;
}

void M::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  auto take = [&](std::size_t i, const char* part, auto& state) {
    // A shorter record leaves the remaining parts as they are; each value is judged on its own, so
    // a bad one does not stop the others.
    if (i >= in.size()) return;
    if (in[i] != 0 && in[i] != 1) {
      engine::Log::Warning("machine {}: saved {} state {} is neither 0 nor 1, kept as it is", m_pLoadData->m_strPath,
                           part, in[i]);
      return;
    }
    state = static_cast<std::remove_reference_t<decltype(state)>>(in[i]);
  };
  take(0, "lever", LeverInfo.m_eNowState);
  take(1, "upper valve", WaterDirectionInfo.SubInfo_UP.m_eNowState);
  take(2, "lower valve", WaterDirectionInfo.SubInfo_DOWN.m_eNowState);
}
