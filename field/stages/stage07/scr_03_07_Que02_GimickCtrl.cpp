// The gear machine: its start, the per-frame step of gears and levers, the change of
// direction with its sequences, the core gear taken out and seated, and the record.
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_LeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_RoateGearCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using G = scr_03_07_Que02_GimickCtrl;
using Seat = G::eCORE_GEAR_SET_POS;
using Dir = G::eLEVER_DIR;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
Q* Quests(scr_03_91_FieldManagerCtrl* hub) { return hub ? hub->m_pQueStepMngCtrl.get() : nullptr; }

// True only for a lever-direction track that holds at least one clip; a missing node, director or
// asset answers false, as does an empty track.
bool HasLeverDirClip(const engine::Node* seq) {
  const auto* d = seq ? seq->Get<engine::timeline::Director>() : nullptr;
  if (!d || !d->Asset()) return false;
  for (const auto& t : d->Asset()->Tracks()) {
    if (dynamic_cast<const tlt_03_07_Que02_ChangedLevDirEvTrack*>(t.get()) && !t->Clips().empty()) return true;
  }
  return false;
}
}  // namespace

void G::CheckDirectionSequence(const engine::Node* seq, const char* which) const {
  // Without the clip the gears would stand until the change's sequence ends.
  if (seq && !HasLeverDirClip(seq)) {
    engine::Log::Error("gear machine: {} {} has no lever-direction clip", which, seq->Name());
  }
}

// Overwrites seat and direction, so it has to run before RefLoadData or a loaded record would be
// lost.
void G::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  m_pFieldMngCtrl = pFieldMngCtrl;
  m_nCoreGearSetPos = Seat::DOWN_R;
  m_nLeverDir = Dir::DOWN;
  for (const auto& g : ArrayRotateGearCtrls) {
    if (g) g->Init();
  }
  m_bIsLevDirChanging = false;
  m_isPauseGier = false;
  CheckDirectionSequence(SeqObj_LeverUpCommon.Get(), "SeqObj_LeverUpCommon");
  CheckDirectionSequence(SeqObj_LeverDownCommon.Get(), "SeqObj_LeverDownCommon");
}

void G::TraceState() const {
  fieldcore::Trace("gear seat " + std::to_string(static_cast<int>(m_nCoreGearSetPos)) + " lever " +
                   std::to_string(static_cast<int>(m_nLeverDir)));
}

void G::Play(engine::Node* seq) const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && seq) hub->ReqBootTouchEvent_CallSeq(seq, nullptr, nullptr, nullptr, nullptr);
}

void G::OnFrame() {
  // Gears stand while a change plays and while the core gear sits at DOWN_R. A gear that is taken
  // out (NONE) does not stop them here; each gear's own seat need decides then.
  const bool mayTurn = !m_bIsLevDirChanging && m_nCoreGearSetPos != Seat::DOWN_R;
  if (!m_isPauseGier) {
    for (const auto& g : ArrayRotateGearCtrls) {
      if (g) g->CallUpdate(m_nLeverDir, m_nCoreGearSetPos, mayTurn);
    }
  }
  // The lever models are updated even while the gears are paused, so a flipped direction shows
  // during the lever's sequence.
  for (const auto& l : ArrayLeverCtrls) {
    if (l) l->CallUpdate(m_nLeverDir, m_nCoreGearSetPos);
  }
}

// Expects m_nLeverDir to hold the new direction already, since every choice below reads it.
// Besides the common sequence it starts the side effects of the change: the rider, the ball, the
// key, the lift and the conveyor.
void G::PlaySeq(bool IsAreaMove) {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  engine::Node* change = (m_nLeverDir == Dir::DOWN ? SeqObj_LeverDownCommon : SeqObj_LeverUpCommon).Get();
  // Without a common sequence nothing else happens either: no side sequence plays and no quest
  // step moves.
  if (!change) return;
  m_bIsLevDirChanging = true;
  if (hub) {
    engine::Ref<G> self(this);
    hub->ReqBootTouchEvent_CallSeq(change, nullptr, nullptr, nullptr, [self] {
      if (G* g = self.Get()) g->OnComplete_PlayChageLeverDir();
    });
  }
  Q* q = Quests(hub);
  const auto NO_2 = Q::MAIN_Q_TYPE::NO_2;
  // Moves a riding character along with the lift, then clears the flag so that the next change
  // does not carry the character again. A stage change skips this and leaves the flag as it was.
  if (!IsAreaMove && q && q->IsSetSubStepFlagON(NO_2, kSubOnLift)) {
    Play((m_nLeverDir == Dir::DOWN ? SeqObj_CharDownFloor : SeqObj_CharUpFloor).Get());
    q->SetSubStepFlagOFF(NO_2, kSubOnLift);
  }
  if (m_nLeverDir == Dir::DOWN) {
    // Breaks the ball once: with sub-step 1 set and 2 not, the sequence plays and sets 2, so later
    // pulls down skip it.
    if (q && q->IsSetSubStepFlagON(NO_2, kSubBallReady) && !q->IsSetSubStepFlagON(NO_2, kSubBallBroken)) {
      Play(SeqObj_BreakBall.Get());
      q->SetSubStepFlagON(NO_2, kSubBallBroken);
    }
    if (m_nCoreGearSetPos == Seat::UP_R) Play(SeqObj_LiftFromUp.Get());
  } else {
    // Sub-step 6 makes the fall happen once. It also keeps SetCoreGear and GetCoreGear from
    // playing the key's move and stop sequences afterwards.
    if (q && !q->IsSetSubStepFlagON(NO_2, kSubKeyFallen) && m_nCoreGearSetPos == Seat::UP_L) {
      Play(SeqObj_FallKey.Get());
      fieldcore::Trace("gear key fall");
      q->SetMainQueStep(NO_2, Q::MAIN_Q_STEP::STEP_05);
      q->SetSubStepFlagON(NO_2, kSubKeyFallen);
    }
    if (m_nCoreGearSetPos == Seat::UP_R) Play(SeqObj_LiftToUp.Get());
  }
  // The conveyor stops for the length of the change; CallOnLeverDirChanged starts it again in the
  // new direction.
  if (m_nCoreGearSetPos == Seat::UP_L) Play(SeqObj_StopConv.Get());
}

void G::CallOnLeverDirChanged() {
  m_bIsLevDirChanging = false;
  MoveConv();
}

// Only releases the gears; the conveyor is restarted from CallOnLeverDirChanged, not from here.
void G::OnComplete_PlayChageLeverDir() { m_bIsLevDirChanging = false; }

// The conveyor runs only with the core gear at UP_L; at other seats the call does nothing.
void G::MoveConv() {
  if (m_nCoreGearSetPos != Seat::UP_L) return;
  Play((m_nLeverDir == Dir::UP ? SeqObj_MoveConvLevUp : SeqObj_MoveConvLevDown).Get());
}

void G::GetCoreGear() {
  Q* q = Quests(m_pFieldMngCtrl.Get());
  // The seat must be read before it becomes NONE below, because only a gear leaving UP_L has a key
  // and a conveyor to stop.
  if (m_nCoreGearSetPos == Seat::UP_L) {
    if (!q || !q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, kSubKeyFallen)) Play(SeqObj_StopKey.Get());
    Play(SeqObj_StopConv.Get());
  }
  m_nCoreGearSetPos = Seat::NONE;
  if (q) q->SetSubStepFlagOFF(Q::MAIN_Q_TYPE::NO_2, kSubGear);
  TraceState();
}

void G::SetCoreGear(eCORE_GEAR_SET_POS pos) {
  // Stored first because MoveConv tests the stored seat, not the argument; set later, the conveyor
  // would not start.
  m_nCoreGearSetPos = pos;
  TraceState();
  Q* q = Quests(m_pFieldMngCtrl.Get());
  if (pos == Seat::UP_R && q) q->SetSubStepFlagOFF(Q::MAIN_Q_TYPE::NO_2, kSubGear);
  if (pos == Seat::UP_L) {
    if (!q || !q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_2, kSubKeyFallen)) Play(SeqObj_MoveKey.Get());
    MoveConv();
  }
}

void G::FlipLeverDir() {
  if (m_nCoreGearSetPos == Seat::DOWN_R) return;
  m_nLeverDir = m_nLeverDir == Dir::UP ? Dir::DOWN : Dir::UP;
  TraceState();
}

void G::ReqChageLeverDir() { FlipLeverDir(); }

// Sets the direction whatever the seat, unlike FlipLeverDir, and plays nothing; the caller follows
// with PlaySeq if the change is to be seen.
void G::ChangeLeverDir(eLEVER_DIR dir) {
  m_nLeverDir = dir;
  TraceState();
}

// Stores the enumerators' numbers by position, so the starting state is saved as 1, 1. Reordering
// the values or either enum would change what existing records mean.
G::SaveDataPtr G::SaveData() {
  SaveDataPtr r = NewSaveData();
  r->AddIntVal(static_cast<int32_t>(m_nCoreGearSetPos));
  r->AddIntVal(static_cast<int32_t>(m_nLeverDir));
  return r;
}

void G::RefLoadData() {
  if (!m_pLoadData) return;
  const std::vector<int32_t>& in = m_pLoadData->m_lstIntVal;
  // The size test comes first so that short-circuiting guards the indexing. A record of 2, 0 loads
  // as UP_L and UP, while 4, 0 is discarded because 4 is nMAX.
  const bool fits = in.size() == 2 && in[0] >= 0 && in[0] < static_cast<int>(Seat::nMAX) && in[1] >= 0 &&
                    in[1] < static_cast<int>(Dir::nMAX);
  if (!fits) {
    engine::Log::Warning("gear machine {}: record of {} values discarded, the machine keeps its start",
                         m_pLoadData->m_strPath, in.size());
    return;
  }
  m_nCoreGearSetPos = static_cast<Seat>(in[0]);
  m_nLeverDir = static_cast<Dir>(in[1]);
  TraceState();
  // Restarts the conveyor directly instead of through PlaySeq, so loading does not repeat the
  // ball, key or lift events or touch the quest.
  MoveConv();
}
