/*
 * Drives a cat through the step machine of scr_01_00_RoomCharaBase, replacing its idle, move and
 * blink steps. m_IdleType (0 sit, 1 loaf, 2 loll) is drawn when a walk ends and decides which
 * table IdlingStart picks from. Idling waits for a motion to end and draws m_iRand, which
 * Idling_end then reads to choose between another idle motion and a move. MoveStart looks through
 * m_CatList for the slots that cats of the same room hold.
 */
#include "home/scr_01_00_RoomCatControl.h"

#include <cstdlib>

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

using Cat = scr_01_00_RoomCatControl;
using Step = Cat::eSTEP_LIST;

namespace {
constexpr int kCatSlots = 7;
// Slot x runs from -4.5 to 4.5, with slot 3 at 0.
constexpr float kCatSlotLeft = -4.5f, kCatSlotStep = 1.5f;
constexpr float kCatLeftYaw = 210.0f, kCatRightYaw = 150.0f;
// Postures that play once; the idle waits for their end.
constexpr const char* kOneShots[] = {"Cat_Mot_Idl_Loll_Hunt", "Cat_Mot_Idl_LollLook",  "Cat_Mot_Idl_LollWag",
                                     "Cat_Mot_Idl_LoafLook",  "Cat_Mot_Idl_LoafSleep", "Cat_Mot_Idl_LoafWag"};
// Holds the six one-shots and the two default loops; Idling needs a stand-up or a change of
// posture to leave these.
constexpr const char* kLying[] = {"Cat_Mot_Idl_LollDefault_LP", "Cat_Mot_Idl_Loll_Hunt",  "Cat_Mot_Idl_LollLook",
                                  "Cat_Mot_Idl_LollWag",        "Cat_Mot_Idl_LoafDefault_LP", "Cat_Mot_Idl_LoafLook",
                                  "Cat_Mot_Idl_LoafSleep",      "Cat_Mot_Idl_LoafWag"};

template <std::size_t N>
int Sum(const std::array<Cat::CatMotionHome, N>& t) {
  int s = 0;
  for (const auto& r : t) s += r.m_AppearanceProbability;
  return s;
}
}  // namespace

// Row i holds motion id i; sit row 0 keeps its bounds the other way round.
const std::array<Cat::CatMotionHome, 6> Cat::m_CatSitMotionDataInfoTable{
    {{0, 1, 3, 100}, {1, -1, -1, 100}, {2, -1, -1, 100}, {3, -1, -1, 50}, {4, 20, 5, 100}, {5, -1, -1, 100}}};
const std::array<Cat::CatMotionHome, 5> Cat::m_CatLoafMotionDataInfoTable{
    {{0, -1, -1, 0}, {1, 10, 4, 100}, {2, -1, -1, 100}, {3, -1, -1, 40}, {4, -1, -1, 100}}};
const std::array<Cat::CatMotionHome, 5> Cat::m_CatLollMotionDataInfoTable{
    {{0, -1, -1, 0}, {1, 10, 4, 100}, {2, -1, -1, 30}, {3, -1, -1, 100}, {4, -1, -1, 100}}};

// Replaces the base set-up, so the cat gets seven slots instead of six. The sums are the draw
// ranges for IdlingStart: 550 for sit, 340 for loaf and 330 for loll.
void Cat::SetUpCreate() {
  m_PosList.clear();
  for (int i = 0; i < kCatSlots; ++i) m_PosList.push_back(kCatSlotLeft + kCatSlotStep * static_cast<float>(i));
  m_CatSitProbabilityNum = Sum(m_CatSitMotionDataInfoTable);
  m_CatLoafProbabilityNum = Sum(m_CatLoafMotionDataInfoTable);
  m_CatLollProbabilityNum = Sum(m_CatLollMotionDataInfoTable);
}

// The base set-up finds the animator, so the first motion can only be set after it. It also leaves
// the step at IDLING, past IDLING_START, which is why IdlingStart is called by hand here.
void Cat::SetUpStart() {
  m_MoveSize = m_MoveSizeWalk;
  scr_01_00_RoomCharaBase::SetUpStart();
  m_IdleType = 0;
  m_RoomIn_FirstFlag = 0;
  IdlingStart();
}

void Cat::SetPriority(ePRIORITY_LIST ePos) {
  m_ePriority = ePos;
  if (!node()) return;
  const int slot = static_cast<int>(ePos);
  engine::Vec3 p = node()->Position();
  if (slot <= 2) {
    p.y = -1.9f - static_cast<float>(slot - 2) / 20.0f;
    p.z += static_cast<float>(3 - slot);
  } else {
    p.y = -2.05f - static_cast<float>(slot - 3) / 20.0f;
    p.z -= static_cast<float>(slot - 2);
  }
  node()->SetPosition(p);
}

// The value 6 is outside the sit table's ids 0 to 5, so it asks for none of those motions.
void Cat::StandingParams() const {
  SetParam("iIdlePtn", 6);
  SetParam("iIdlePtn_Loaf", 0);
  SetParam("iIdlePtn_Loll", 0);
}

// Gives a yaw of 120, 150, 180, 210 or 240 degrees.
void Cat::TurnSomewhere() { Face(120.0f + 30.0f * static_cast<float>(Rand(0, 5))); }

void Cat::IdlingStart() {
  const auto pick = [&](const auto& table, int sum, const char* param) {
    std::vector<int> weights;
    for (const auto& r : table) weights.push_back(r.m_AppearanceProbability);
    // WeightedPick answers -1 when no row fits; the clamp keeps that from becoming a table index.
    const int row = std::max(0, WeightedPick(weights, Rand(0, sum)));
    SetParam(param, table[static_cast<std::size_t>(row)].m_CatMotionId);
    const auto& r = table[static_cast<std::size_t>(row)];
    // Sit motion 4 gets 5 to 20 seconds. Rows with -1 for both bounds get -1, so IDLING_BEFORE
    // then waits only for its own one second.
    m_MotionLoopTime = RandF(r.m_SetIdleTimeMin, r.m_SetIdleTimeMax);
  };
  switch (m_IdleType) {
    case 2: pick(m_CatLollMotionDataInfoTable, m_CatLollProbabilityNum, "iIdlePtn_Loll"); break;
    case 1: pick(m_CatLoafMotionDataInfoTable, m_CatLoafProbabilityNum, "iIdlePtn_Loaf"); break;
    case 0: pick(m_CatSitMotionDataInfoTable, m_CatSitProbabilityNum, "iIdlePtn"); break;
    default: break;
  }
  SetIdleTime();
}

void Cat::Idling() {
  const bool inTransition = InTransition();
  const auto in = [&](const auto& names) {
    for (const char* s : names) {
      if (StateIs(s)) return true;
    }
    return false;
  };
  const bool oneShot = in(kOneShots);
  const bool lying = in(kLying);
  const bool standing = StateIs("Idle_Def");
  const bool lyingDefault = StateIs("Cat_Mot_Idl_LollDefault_LP") || StateIs("Cat_Mot_Idl_LoafDefault_LP");
  const float normalized = NormalizedTime();

  // A one-shot freezes the idle timer once its transition is over, and its end forces the timer
  // below zero. The other states simply count down.
  if (inTransition || !oneShot) {
    m_IdleTime -= Dt();
  } else if (normalized >= 1.0f) {
    m_IdleTime = -1.0f;
  }
  if (!inTransition && standing) StandingParams();
  if (m_IdleTime >= 0.0f) return;
  // Kept in a member because Idling_end decides by the same number: 50 and above means a move,
  // which must agree with the stand-up requested below.
  m_iRand = Rand(0, 100);
  m_IdleTime = 3.0f;
  m_eNowStep = Step::IDLING_END;
  if (!inTransition && standing) StandingParams();
  if (inTransition || !lying) return;
  if (m_iRand >= 50) {
    // Idling_end holds its timer while the stand-up state plays, so the walk waits for the motion
    // to finish.
    SetParam("IsStandUp", true);  // stands up before walking off
  } else if (lyingDefault && Rand(1, 4) != 1) {
    m_eNowStep = Step::IDLING_START;  // another motion of the same posture group
  } else {
    // Back to sitting: after one second Idling_end goes to IDLING_START, since m_iRand is below 50
    // here, and the sit table is used.
    SetParam("iIdlePtn", 0);
    m_IdleType = 0;
    m_IdleTime = 1.0f;
  }
}

void Cat::Idling_end() {
  if (!InTransition() && (StateIs("Cat_Mot_Idl_LollStandUp") || StateIs("Cat_Mot_Idl_LoafStandUp"))) {
    if (NormalizedTime() >= 1.0f) {
      m_IdleTime = -1.0f;
      SetParam("IsMove", true);
    }
  } else {
    m_IdleTime -= Dt();
  }
  if (m_IdleTime < 0.0f) m_eNowStep = m_iRand < 50 ? Step::IDLING_START : Step::MOVE_START;
}

// m_Pos becomes the target slot at once, so other cats already see it as held while this one is
// still walking. The old slot is saved first to measure the distance: slot 1 to 4 is three slots
// and a run, slot 1 to 3 a walk.
void Cat::MoveStart() {
  const int old = m_Pos;
  StandingParams();
  SetParam("iIdlePtn_Stand", false);
  SetParam("IsMove", true);
  SetParam("IsStandUp", false);
  std::vector<int> held;
  if (m_CatList) {
    for (const auto& ref : *m_CatList) {
      if (const Cat* c = ref.Get(); c && c->m_eRoom == m_eRoom) held.push_back(c->m_Pos);
    }
  }
  m_Pos = GetEnablePos(held);
  const bool run = std::abs(old - m_Pos) >= 3;
  SetParam("Blend", run ? 1.0f : 0.0f);
  m_MoveSize = run ? m_MoveSizeRun : m_MoveSizeWalk;
  m_MoveBlend = run ? 1.0f : 0.0f;
}

void Cat::MovePos() {
  StepToSlot(kCatLeftYaw, kCatRightYaw);
  // StepToSlot changes the step on arrival, so the random turn happens once, after the last
  // walking yaw was set.
  if (m_eNowStep == Step::MOVE_END) TurnSomewhere();
}

// Draws the posture for the coming idle. MoveStart has already zeroed the loaf and loll
// parameters, so only the chosen one needs writing.
void Cat::IsStopMove() {
  m_IdleType = Rand(0, 3);
  if (m_IdleType == 2) SetParam("iIdlePtn_Loll", 1);
  if (m_IdleType == 1) SetParam("iIdlePtn_Loaf", 1);
  if (m_IdleType == 0) SetParam("iIdlePtn", 0);
  SetParam("IsMove", false);
}

void Cat::SetPosition(int pos) {
  if (pos < 0 || pos >= static_cast<int>(m_PosList.size()) || !node()) return;
  engine::Vec3 p = node()->Position();
  p.x = m_PosList[static_cast<std::size_t>(pos)];
  node()->SetPosition(p);
  m_Pos = pos;
  TurnSomewhere();
}

void Cat::SetActive(bool isActive) {
  scr_01_00_RoomCharaBase::SetActive(isActive);
  if (isActive && m_eNowStep == Step::MOVE) StandingParams();
}

void Cat::BlinkMotion() {
  const bool lyingDefault = StateIs("Cat_Mot_Idl_LoafDefault_LP") || StateIs("Cat_Mot_Idl_LollDefault_LP");
  // Standing allows a blink only outside a transition, while the two lying loops allow it during
  // one as well.
  Blink((!InTransition() && StateIs("Idle_Def")) || lyingDefault);
}
