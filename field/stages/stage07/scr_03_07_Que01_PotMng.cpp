// The pot manager: its set-up, the weighing rule, the per-frame step and the record.
#include "field/stages/scr_03_07_Que01_PotMng.h"

#include <cstddef>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_91_FieldSoundMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using M = scr_03_07_Que01_PotMng;
using Goods = M::ePUT_GOODS;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
// The highest goods value a record may hold. BIG_ICE must stay the last value of ePUT_GOODS, or
// RefLoadData would discard records with later ones.
constexpr int kGoodsMax = static_cast<int>(Goods::BIG_ICE);
}  // namespace

void M::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // Indexed by the ePOT value: what holds each pot down at the start.
  const Goods holds[] = {Goods::GROUND_L, Goods::IVY_R};
  for (int i = 0; i < static_cast<int>(ePOT::nMAX); ++i) {
    scr_03_07_Que01_PotCtrl* pot = ArrayPotCtrl[static_cast<size_t>(i)].Get();
    if (!pot) continue;
    pot->Pot = static_cast<ePOT>(i);
    pot->Init(hub);
    // Put in directly and not through GoodsPutON, so no move is requested. The pot is then set
    // straight to its last step, where the hold alone keeps it.
    pot->PutON(holds[i]);
    pot->SetPos(pot->LastStep());
  }
  m_bReqMovePot = false;
  m_bMovePot = false;
}

void M::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // Only the quick answer is cleared; IsFirstMoveDone still finds an earlier first move through
  // the quest flag.
  First_Move = false;
}

scr_03_07_Que01_PotCtrl* M::GetPotCtrl(ePOT pot) const {
  const int i = static_cast<int>(pot);
  return i >= 0 && i < static_cast<int>(ePOT::nMAX) ? ArrayPotCtrl[static_cast<size_t>(i)].Get() : nullptr;
}

M::ePUT_GOODS M::GetGoodsCode(ITEM_CODE itemCode) {
  if (itemCode == ITEM_CODE::STAGE07_ICE_S) return Goods::SMALL_ICE;
  if (itemCode == ITEM_CODE::STAGE07_ICE_L) return Goods::BIG_ICE;
  // Every code other than the two ices counts as the key, so callers must pass pot items only.
  return Goods::KEY;
}

void M::GoodsPutON(ePOT pot, ePUT_GOODS goods) {
  if (scr_03_07_Que01_PotCtrl* p = GetPotCtrl(pot)) p->PutON(goods);
  // The pot is weighed after the list has changed, since the rule looks only at what is in it now.
  PotReqMoveAt(pot);
}

void M::GoodsPutOFF(ePOT pot, ePUT_GOODS goods) {
  if (scr_03_07_Que01_PotCtrl* p = GetPotCtrl(pot)) p->PutOFF(goods);
  PotReqMoveAt(pot);
}

// Chooses the step from the goods: empty goes to 0, big ice to the last step whatever else is
// there, key with small ice to 3 for pot L and 2 for pot R, and either of them alone to 1. Pot L
// with key and small ice therefore heads for 3, for 1 once the key is taken out, and for 0 once
// the ice is out too, if nothing else holds it.
void M::PotReqMoveAt(ePOT pot) {
  scr_03_07_Que01_PotCtrl* p = GetPotCtrl(pot);
  if (!p) return;
  const bool key = p->Has(Goods::KEY), small = p->Has(Goods::SMALL_ICE);
  int target = 0;
  if (p->m_lstPutGoods.empty()) {
    target = 0;
  } else if (p->Has(Goods::BIG_ICE)) {
    target = p->LastStep();
  } else if (key && small) {
    target = pot == ePOT::L ? 3 : 2;
  } else if (key != small) {
    target = 1;
  } else {
    return;  // held by the ground or the ivy alone
  }
  // Compared with the step last reached, not with the target of a move under way.
  if (target == p->m_iPosIdx) {
    p->CancelMove();
    m_bReqMovePot = false;
    return;
  }
  p->StartMove(target, PotMoveSec);
  // The target is set at once, but the sound and m_bMovePot wait for the next frame that OnFrame
  // lets through.
  m_bReqMovePot = true;
}

bool M::IsFirstMoveDone() const {
  if (First_Move) return true;
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  return q && q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, kFirstMoveSubStep);
}

void M::NoteFirstMove() {
  // Set before the quest manager is looked up, so the first move is noted once even when there is
  // none.
  First_Move = true;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  Q* q = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!q) return;
  q->SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, kFirstMoveSubStep);
  // The two sub-steps can come in either order. When the second is already set, the quest is
  // raised here; otherwise this only leaves the flag for a later check, such as the pick-up
  // hook's.
  if (q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, kStepTwoSubStep)) {
    q->SetMainQueStep(Q::MAIN_Q_TYPE::NO_1, Q::MAIN_Q_STEP::STEP_02);
  }
}

void M::PlaySE(const scr_03_00_FieldAudioClipData* se) const {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->SoundMngCtrl && se) hub->SoundMngCtrl->PlaySE(se, false);
}

void M::OnFrame() {
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (!hub || hub->m_bPauseFlag) return;
  // A playing sequence holds back a move that has not started, such as one requested while the key
  // is dropped in. A move already under way runs on.
  if (hub->IsPlaySequence() && !m_bMovePot) return;
  if (m_bReqMovePot) {
    m_bReqMovePot = false;
    m_bMovePot = true;
    PlaySE(SE_PotMove.Get());
  }
  const float dt = engine::Clock::Delta();
  bool moving = false;
  for (const auto& ref : ArrayPotCtrl) {
    scr_03_07_Que01_PotCtrl* p = ref.Get();
    if (!p) continue;
    p->CallUpdate(dt);
    // CallUpdate clears the target on arrival, so a pot that has just landed no longer counts as
    // moving.
    if (p->m_iMoveAtPosIdx < 0) continue;
    moving = true;
    // A pot heading for step 0 is not a first move; only a target below the top counts.
    if (p->m_iMoveAtPosIdx != 0 && !IsFirstMoveDone()) NoteFirstMove();
  }
  // Past this point a started move has just ended for both pots, so the check below runs once per
  // move and not in every frame.
  if (!m_bMovePot || moving) return;
  const scr_03_07_Que01_PotCtrl* l = GetPotCtrl(ePOT::L);
  const scr_03_07_Que01_PotCtrl* r = GetPotCtrl(ePOT::R);
  // Both pots must rest on their own last step, which may differ between them. RefLoadData does
  // not set m_bMovePot, so restoring two lowered pots does not by itself play the sound again.
  if (l && r && l->m_iPosIdx == l->LastStep() && r->m_iPosIdx == r->LastStep()) {
    if (Q* q = hub->m_pQueStepMngCtrl.get()) q->SetMainQueStep(Q::MAIN_Q_TYPE::NO_1, Q::MAIN_Q_STEP::STEP_03);
    PlaySE(SE_Correct.Get());
  }
  m_bMovePot = false;
}

// The record holds the step of L, the step of R, then for each pot a count followed by its goods.
// L at 3 with key and small ice and R at 4 with the ivy gives 3, 4, 2, KEY, SMALL_ICE, 1, IVY_R.
// RefLoadData reads the same order, so the two must change together.
M::SaveDataPtr M::SaveData() {
  SaveDataPtr r = NewSaveData();
  const scr_03_07_Que01_PotCtrl* l = GetPotCtrl(ePOT::L);
  const scr_03_07_Que01_PotCtrl* rp = GetPotCtrl(ePOT::R);
  r->AddIntVal(l ? l->m_iPosIdx : 0);
  r->AddIntVal(rp ? rp->m_iPosIdx : 0);
  for (const scr_03_07_Que01_PotCtrl* p : {l, rp}) {
    // A missing pot still writes a count of 0, which keeps the values after it in their places.
    if (!p) {
      r->AddIntVal(0);
      continue;
    }
    r->AddIntVal(static_cast<int32_t>(p->m_lstPutGoods.size()));
    for (Goods g : p->m_lstPutGoods) r->AddIntVal(static_cast<int32_t>(g));
  }
  return r;
}

void M::RefLoadData() {
  if (!m_pLoadData) return;
  const std::vector<int32_t>& in = m_pLoadData->m_lstIntVal;
  scr_03_07_Que01_PotCtrl* pots[] = {GetPotCtrl(ePOT::L), GetPotCtrl(ePOT::R)};
  auto discard = [&](const std::string& why) {
    engine::Log::Warning("pots {}: record discarded ({}), the pots keep their fresh places", m_pLoadData->m_strPath,
                         why);
  };
  // Checked whole before anything is applied.
  if (in.size() < 2) return discard("shorter than its two steps");
  std::vector<std::vector<Goods>> goods(2);
  std::size_t at = 2;
  for (int i = 0; i < 2; ++i) {
    const scr_03_07_Que01_PotCtrl* p = pots[i];
    // The step is checked only for a pot that exists; without one it is read past and not used.
    if (p && !p->IsStep(in[static_cast<size_t>(i)])) {
      return discard("step " + std::to_string(in[static_cast<size_t>(i)]) + " outside the pot's markers");
    }
    if (at >= in.size()) return discard("shorter than its goods counts");
    const int32_t n = in[at++];
    // The negative test has to come before the cast to an unsigned type. With five markers per
    // pot, the record 4, 4, 1, 0, 3, 1 passes the first pot, then claims three goods with one
    // value left and is discarded.
    if (n < 0 || static_cast<std::size_t>(n) > in.size() - at) return discard("shorter than its goods counts");
    for (int32_t k = 0; k < n; ++k, ++at) {
      if (in[at] < 0 || in[at] > kGoodsMax) return discard("goods value " + std::to_string(in[at]) + " outside 0-4");
      goods[static_cast<size_t>(i)].push_back(static_cast<Goods>(in[at]));
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (scr_03_07_Que01_PotCtrl* p = pots[i]) {
      // SetPos leaves a target in place, so the move is cancelled first; otherwise the next frame
      // would go on from the restored step.
      p->CancelMove();
      p->SetPos(in[static_cast<size_t>(i)]);
      p->SetVisibleActionIcon();
      fieldcore::Trace("pot " + PotName(static_cast<ePOT>(i)) + " at " + std::to_string(p->m_iPosIdx));
    }
  }
  for (int i = 0; i < 2; ++i) {
    scr_03_07_Que01_PotCtrl* p = pots[i];
    if (!p) continue;
    // Removes the hold that OnCreate put in, which would otherwise stay beside the restored goods.
    p->ClearGoods();
    // Goes to the pot directly and in the saved order, so the restored goods are not weighed and
    // the pot stays at its recorded step.
    for (Goods g : goods[static_cast<size_t>(i)]) p->PutON(g);
  }
}
