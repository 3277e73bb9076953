/*
 * Runs a room character as a step machine that OnFrame advances: an idle motion starts, plays for
 * its time and ends, then another idle or a walk to a new slot follows. Derived classes replace
 * single steps while OnFrame keeps their order. SetUpCreate must fill m_PosList before SetUpStart
 * places the character. Without an animator the state queries answer false and parameter writes do
 * nothing, but the timers and walks go on.
 */
#include "home/scr_01_00_RoomCharaBase.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

using Base = scr_01_00_RoomCharaBase;
using Step = Base::eSTEP_LIST;
using M = Base::eCharaMotionID;

namespace {
constexpr int kCharaSlots = 6;
constexpr float kCharaSlotLeft = -4.25f, kCharaSlotStep = 1.7f;
constexpr float kCharaLeftYaw = 200.0f, kCharaRightYaw = 160.0f;
constexpr int kMaxDraws = 1000;
constexpr const char* kCharaLoopStates[] = {"Idle_Def", "Idle_Sleepy_LP", "mot_idoling_Squat_LP", "Idle_Song_LP",
                                            "Idle_Sleep_LP"};
}  // namespace

const std::array<Base::CharaMotionHome, 12> Base::m_CharaMotionDataInfoTable{{
    {M::_00_Def, -1, -1, 100},   {M::_01_WATCH, -1, -1, 100}, {M::_02_CROUCH, 5, 2, 100},
    {M::_03_IYAIYA, -1, -1, 100}, {M::_04_LOOK, -1, -1, 100},  {M::_05_STRETCH, -1, -1, 100},
    {M::_06_RUB, 2, 1, 100},     {M::_07_CLOTH, -1, -1, 100}, {M::_08_SHOES, -1, -1, 100},
    {M::_09_SING, 4, 2, 100},    {M::_10_SAMUI, -1, -1, 0},   {M::_11_SLEEP, 20, 10, 50},
}};

// Takes weights off r until it is no longer positive. With weights 100, 100, 50 and r = 150, the
// first row leaves 50 and the second -50, so the result is 1; r = 100 still belongs to row 0. An
// empty list, or an r above the sum, gives -1.
int Base::WeightedPick(const std::vector<int>& weights, int r) {
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= weights[i];
    if (r <= 0) return static_cast<int>(i);
  }
  return -1;
}

int Base::m_MotionProbability() const {
  int sum = 0;
  for (const auto& row : m_CharaMotionDataInfoTable) sum += row.m_AppearanceProbability;
  return sum;
}

engine::anim::Animator* Base::Anim() const { return m_Animator.Get(); }
float Base::Dt() const { return engine::Engine::Current().Time().delta; }
int Base::Rand(int min, int maxExclusive) const { return engine::Engine::Current().Rand().Int(min, maxExclusive); }
float Base::RandF(float a, float b) const { return engine::Engine::Current().Rand().Float(a, b); }

void Base::SetParam(std::string_view name, int v) const {
  if (auto* a = Anim()) a->Set(name, v);
}
void Base::SetParam(std::string_view name, bool v) const {
  if (auto* a = Anim()) a->Set(name, v);
}
void Base::SetParam(std::string_view name, float v) const {
  if (auto* a = Anim()) a->Set(name, v);
}
bool Base::InTransition() const { return Anim() && Anim()->InTransition(0); }
// The layer check lets Blink ask for layer 2 even on an animator with fewer layers.
bool Base::StateIs(std::string_view name, int layer) const {
  const auto* a = Anim();
  return a && layer < a->LayerCount() && a->Current(layer).Is(name);
}
float Base::NormalizedTime() const { return Anim() ? Anim()->Current(0).normalizedTime : 0.0f; }

void Base::Restart() {
  if (engine::Node* n = node()) {
    n->Activate(false);
    n->Activate(true);
  }
}

void Base::Face(float yaw) {
  if (engine::Node* n = node()) n->SetEuler({0.0f, yaw, 0.0f});
}

void Base::SetIdleTime() { m_IdleTime = RandF(m_IdleTimeMin, m_IdleTimeMax); }
void Base::ResetBootBlinkMotTime() { m_fBootBlinkMotTime = RandF(BootBlinkMotion_Min, BootBlinkMotion_Max); }
// The row is used as an index unchecked. Equal bounds of -1 give a time of -1, which IDLING_BEFORE
// treats as already over.
void Base::SetLoopTime(int row) {
  const auto& r = m_CharaMotionDataInfoTable[static_cast<std::size_t>(row)];
  m_MotionLoopTime = RandF(r.m_SetIdleTimeMin, r.m_SetIdleTimeMax);
}

// The six slots lie at x -4.25, -2.55, -0.85, 0.85, 2.55 and 4.25.
void Base::SetUpCreate() {
  m_PosList.clear();
  for (int i = 0; i < kCharaSlots; ++i) m_PosList.push_back(kCharaSlotLeft + kCharaSlotStep * static_cast<float>(i));
  m_MoveBlend = 0.0f;
}

void Base::SetUpStart() {
  if (engine::Node* n = node()) m_Animator = n->FindInSubtree<engine::anim::Animator>(true);
  m_eNowStep = Step::IDLING;
  SetIdleTime();
  ResetBootBlinkMotTime();
  m_WaitTime_Face = 0.0f;
  // Draws a start slot, which needs m_PosList filled. A HOME character is then moved to its fixed
  // place, though m_Pos keeps the drawn slot.
  SetCharaPosX();
  if (m_eType == eTYPE_LIST::HOME && node()) {
    node()->SetPosition({0.21f, -1.95f, -20.0f});
    Face(-150.0f);
  }
  // Writes the blink clip's length into m_WaitTime_Face, so the animator must be found by now. The
  // copy in m_Anim_InitialValue refills that timer after each blink; without a matching clip both
  // stay 0.
  BlinkTimeLength();
  m_Anim_InitialValue = m_WaitTime_Face;
}

// Redraws until a slot outside the list comes up. The cap ends the loop when all slots are
// omitted, and then slot 0 is returned although it is taken.
int Base::GetEnablePos(const std::vector<int>& omitPosList) {
  const int n = static_cast<int>(m_PosList.size());
  for (int i = 0; i < kMaxDraws; ++i) {
    const int pos = Rand(0, n);
    if (std::find(omitPosList.begin(), omitPosList.end(), pos) == omitPosList.end()) return pos;
  }
  return 0;
}

// An index outside the list changes nothing, so m_Pos and x stay in step. Slot 4, for example,
// gives x 2.55 and, being in the right half, yaw 200.
void Base::SetPosition(int pos) {
  if (pos < 0 || pos >= static_cast<int>(m_PosList.size()) || !node()) return;
  engine::Vec3 p = node()->Position();
  p.x = m_PosList[static_cast<std::size_t>(pos)];
  node()->SetPosition(p);
  m_Pos = pos;
  Face(pos >= 3 ? kCharaLeftYaw : kCharaRightYaw);
}

void Base::SetCharaPosX() { SetPosition(Rand(0, static_cast<int>(m_PosList.size()))); }

void Base::SetActive(bool isActive) {
  if (node()) node()->Activate(isActive);
  // A character switched on in the middle of a walk gets its walking parameters written again,
  // since MoveStart will not run a second time for that walk.
  if (isActive && m_eNowStep == Step::MOVE) {
    SetParam("IsMove", true);
    SetParam("Blend", m_MoveBlend);
  }
}

void Base::OnFrame() {
  BlinkMotion();
  switch (m_eNowStep) {
    case Step::IDLING_START:
      // Reset first, so an IdlingStart that sets no loop time leaves no remainder of the previous
      // motion.
      m_MotionLoopTime = 0.0f;
      IdlingStart();
      m_IdlingBeforeTime = 1.0f;
      m_eNowStep = Step::IDLING_BEFORE;
      break;
    case Step::IDLING_BEFORE: {
      const float dt = Dt();
      // The idle time already runs here: with 4 seconds of idle and a 2.5 second loop, IDLING
      // begins with about 1.5 seconds left. Both other timers must be below zero, so this step
      // lasts at least a second.
      m_IdleTime -= dt;
      m_IdlingBeforeTime -= dt;
      m_MotionLoopTime -= dt;
      if (m_MotionLoopTime < 0.0f && m_IdlingBeforeTime < 0.0f) m_eNowStep = Step::IDLING;
      break;
    }
    case Step::IDLING: Idling(); break;
    case Step::IDLING_END: Idling_end(); break;
    case Step::MOVE_START:
      MoveStart();
      // Set after MoveStart, so a step chosen inside MoveStart would be overwritten.
      m_eNowStep = Step::MOVE;
      break;
    case Step::MOVE: MovePos(); break;
    case Step::MOVE_END:
      SetIdleTime();
      m_eNowStep = Step::IDLING;
      break;
    case Step::IDLING_SLEEP:
      // Waits for the wake-up state to start blending out. The idle timer stands still meanwhile,
      // so IDLING_END still has its full second to run.
      if (StateIs("Idl_Sleep_OUT") && InTransition()) m_eNowStep = Step::IDLING_END;
      break;
    default: break;
  }
}

void Base::Idling() {
  const bool inTransition = InTransition();
  bool looping = false;
  for (const char* s : kCharaLoopStates) looping |= StateIs(s);
  // Read before the pattern is reset below; a sleeper must go through IDLING_SLEEP to wake up
  // before it can start or walk.
  const bool sleeping = StateIs("Idle_Sleep_LP");
  if (!inTransition && looping) SetParam("iIdlePtn", 0);
  m_IdleTime -= Dt();
  if (m_IdleTime < 0.0f) {
    SetParam("iIdlePtn", 0);
    m_IdleTime = 1.0f;
    m_eNowStep = sleeping ? Step::IDLING_SLEEP : Step::IDLING_END;
  }
}

void Base::Idling_end() {
  m_IdleTime -= Dt();
  if (m_IdleTime >= 0.0f) return;
  const int r = Rand(0, 100);
  // A HOME character never walks; the others start a new motion or a move with equal chance.
  m_eNowStep = (m_eType == eTYPE_LIST::HOME || r < 50) ? Step::IDLING_START : Step::MOVE_START;
}

// Falls back to the current slot when the draws run out, which makes the walk end on its first
// step if the character already stands there.
int Base::DrawOtherSlot() const {
  const int n = static_cast<int>(m_PosList.size());
  for (int i = 0; i < kMaxDraws; ++i) {
    const int pos = Rand(0, n);
    if (pos != m_Pos) return pos;
  }
  return m_Pos;
}

void Base::MoveStart() {
  Restart();
  SetParam("IsMove", true);
  m_Pos = DrawOtherSlot();
}

// Moves by m_MoveSize per call, not per second, so the speed follows the frame rate. Near a target
// of 0.85, a step of 0.02 from 0.84 reaches 0.86 and is set back to 0.85, so overshoot never
// builds up. IsStopMove runs before the step becomes MOVE_END.
void Base::StepToSlot(float leftYaw, float rightYaw) {
  if (!node() || m_Pos < 0 || m_Pos >= static_cast<int>(m_PosList.size())) return;
  const float t = m_PosList[static_cast<std::size_t>(m_Pos)];
  engine::Vec3 p = node()->Position();
  bool arrived = false;
  if (t < p.x) {
    Face(leftYaw);
    p.x -= m_MoveSize;
    arrived = p.x <= t;
  } else {
    Face(rightYaw);
    p.x += m_MoveSize;
    arrived = p.x >= t;
  }
  if (arrived) p.x = t;
  node()->SetPosition(p);
  if (!arrived) return;
  IsStopMove();
  m_eNowStep = Step::MOVE_END;
}

void Base::MovePos() { StepToSlot(kCharaLeftYaw, kCharaRightYaw); }

void Base::IsStopMove() { SetParam("IsMove", false); }

void Base::BlinkTimeLength(std::string_view clip) {
  const auto* a = Anim();
  if (!a) return;
  for (const auto& c : a->Clips()) {
    if (c.name == clip) m_WaitTime_Face = c.length;  // the last of that name wins
  }
}

void Base::Blink(bool mayStart) {
  const float dt = Dt();
  // Handled before the mayStart check, so a blink under way still ends when the character leaves
  // the state that allowed it.
  if (StateIs("FaceAdd_Blink", 2)) {
    m_WaitTime_Face -= dt;
    if (m_WaitTime_Face <= 0.0f) {
      m_WaitTime_Face = m_Anim_InitialValue;
      SetParam("iFaceAddPtn", 0);
    }
  }
  if (!mayStart) return;
  // The pause between blinks runs down only while a blink may start; otherwise it keeps its
  // remaining time.
  m_fBootBlinkMotTime -= dt;
  if (m_fBootBlinkMotTime <= 0.0f) {
    SetParam("iFaceAddPtn", 1);
    ResetBootBlinkMotTime();
  }
}

void Base::BlinkMotion() { Blink(!InTransition() && StateIs("Idle_Def")); }
