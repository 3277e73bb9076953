/*
 * Runs one frog as a step machine: OnFrame moves it while it walks, falls or grows, and a separate
 * task moves it during a jump. The physics body links the two, because a contact or the water
 * level switches its simulation off and the jump task ends when it sees that. Contacts then choose
 * between landing, a fall at the leaf's side and a fall from rain. m_eStep decides what may happen
 * next, while ChangeState handles animation, sound and removal and leaves m_eStep alone. Walks and
 * falls share the same start, target and time fields, so one must be over before the other begins.
 */
#include "minigames/Mg01FrogController.h"

#include <cmath>
#include <cstdio>

#include "framework/zorvUtilSoundManager.h"
#include "minigames/Mg01ItemData.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Task.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"

namespace {
using Step = Mg01FrogController::eSTEP_LIST;

void MoveBy(engine::Node& n, float dx, float dy) { n.SetPosition(n.Position() + glm::vec3(dx, dy, 0.0f)); }
void SetWorldY(engine::Node& n, float y) {
  glm::vec3 p = n.Position();
  p.y = y;
  n.SetPosition(p);
}
void SetWorldX(engine::Node& n, float x) {
  glm::vec3 p = n.Position();
  p.x = x;
  n.SetPosition(p);
}
}  // namespace

void Mg01FrogController::OnCreate() {
  engine::Node* n = node();
  m_Rigidbody = engine::Ref<engine::physics2d::Body2D>(n->Get<engine::physics2d::Body2D>());
  m_Animator = engine::Ref<engine::anim::Animator>(n->FindInSubtree<engine::anim::Animator>(true));
  m_Colider = engine::Ref<engine::physics2d::BoxCollider2D>(n->FindInSubtree<engine::physics2d::BoxCollider2D>(true));
  m_MgCommon = engine::FindFirst<MgCommon>();
}

// Without an MgCommon in the scene the frog counts as not paused.
bool Mg01FrogController::IsPaused() const {
  const MgCommon* flow = m_MgCommon.Get();
  return flow && flow->m_IsPause;
}

void Mg01FrogController::PlaySe(const ClipPtr& clip) const {
  if (!clip) return;
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->PlaySE(clip, false);
}

// Returns false and changes nothing unless the frog is IDLE, so a queued frog must finish its walk
// first. A power of 1 gives 0.4 up and 0.35 sideways for the first move.
bool Mg01FrogController::Jump(float power) {
  if (m_eStep != Step::IDLE) return false;
  m_eStep = Step::JUMP;
  if (engine::anim::Animator* a = m_Animator.Get()) a->Set("IsJump", true);
  PlaySe(m_SeJump);
  char text[48];
  std::snprintf(text, sizeof text, "jump power %.2f", power);
  mg::TraceGame("mg01", text);
  StartTask(JumpRoutine(0.2f * power + 0.2f, 0.25f * power + 0.1f));
  if (engine::physics2d::BoxCollider2D* c = m_Colider.Get()) c->SetOffset({c->Offset().x, kJumpColliderOffsetY});
  return true;
}

// The arc is counted in frames, not seconds: each frame the rise shrinks by a tenth of its first
// value. With up 0.4 the moves are 0.4, 0.36, 0.32 and so on, which peaks 2.2 above the start and
// is back at start height after 20 frames. By then 21 sideways moves have been made, 7.35 at a
// side of 0.35. Motion from the physics body comes on top.
engine::Task Mg01FrogController::JumpRoutine(float up, float side) {
  engine::Node* n = node();
  const float startY = n->Position().y;
  MoveBy(*n, side, up);
  float rise = up;
  for (;;) {
    co_await engine::NextFrame{};
    // The node is fetched again after each wait, since the frog may have been destroyed in
    // between.
    n = node();
    if (!n) co_return;
    engine::physics2d::Body2D* body = m_Rigidbody.Get();
    // Landing, falling and reaching the water all switch the simulation off, and this check is how
    // they stop the arc. Without it the task would go on moving a frog that sits on a leaf.
    if (n->Position().y < startY - kJumpEndDrop || !body || !body->Simulated()) co_return;
    if (IsPaused()) continue;  // frozen in place, its speed kept for the resume
    rise -= up / 10.0f;
    MoveBy(*n, side, rise);
  }
}

void Mg01FrogController::MoveNextPos(bool isMove) {
  engine::Node* n = node();
  if (!n) return;
  const float x = n->Position().x;
  // The instant form leaves m_eStep as it was, so a new frog stays in NONE and can't jump until it
  // has walked once.
  if (!isMove) {
    SetWorldX(*n, x + kWalkStep);
    return;
  }
  // The jump task ends at once on a body that isn't simulated, so the walk before the jump
  // switches it on.
  if (engine::physics2d::Body2D* b = m_Rigidbody.Get()) b->SetSimulated(true);
  m_StartPos = x;
  m_TargetPos = x + kWalkStep;
  m_MoveTime = 0.0f;
  m_eStep = Step::MOVE_WAIT;
}

void Mg01FrogController::ChangeBig() {
  engine::Node* n = node();
  if (!n) return;
  // Set before the early return, so a frog that turns big in the air still lands at the big
  // height.
  m_IsBig = true;
  mg::TraceGame("mg01", "big");
  // A frog in the air keeps its flight (and so its landing or fall); it is big from now on.
  if (m_eStep == Step::JUMP || m_eStep == Step::FALL_WAIT || m_eStep == Step::RAIN_WAIT) return;
  // A walking frog ends its walk at once, so it grows in its place in the queue.
  if (m_eStep == Step::MOVE_WAIT) SetWorldX(*n, m_TargetPos);
  m_StartTime = engine::Clock::Elapsed();
  m_StartScale = n->LocalScale();
  m_TargetScale = engine::Vec3(kBigScale, kBigScale, m_StartScale.z);
  m_StartPosY = n->LocalPosition().y;
  m_TargetPosY = m_StartPosY + kGrowRise;
  // SCALE replaces the walk and keeps Jump refused until the growth ends in IDLE.
  m_eStep = Step::SCALE;
}

void Mg01FrogController::ChangeState(eSTATE_LIST state) {
  engine::anim::Animator* a = m_Animator.Get();
  switch (state) {
    case eSTATE_LIST::IDLE:
      if (a) a->Set("IsJump", false);
      break;
    case eSTATE_LIST::JUMP:
      if (a) a->Set("IsJump", true);
      break;
    case eSTATE_LIST::FALL: {
      // Without a splash the frog is neither animated nor removed (the scene check warns).
      if (!m_SprashTemplate) break;
      PlaySe(m_SeFall);
      if (a) a->Set("IsFall", true);
      engine::Node* n = node();
      // The splash goes under the frog's parent, not the frog, because it lasts 0.26 s and the
      // frog is gone after 0.15 s.
      if (engine::Node* splash = engine::Spawn(m_SprashTemplate, n->Position(), glm::quat(1, 0, 0, 0), n->Parent())) {
        engine::Destroy(splash, kSplashSeconds);
      }
      engine::Destroy(n, kGoneSeconds);
      break;
    }
    case eSTATE_LIST::NONE:
      break;
  }
}

void Mg01FrogController::StartFall(eSTEP_LIST step, const char* cause) {
  m_eStep = step;
  // The fields that hold x during a walk hold y here. From y 0.25 the frog is at -0.75 after 0.05
  // s and at the water level, -1.75, after 0.1 s.
  m_StartPos = node()->Position().y;
  m_TargetPos = FALL_POS_Y;
  m_MoveTime = 0.0f;
  mg::TraceGame("mg01", std::string("fall ") + cause);
}

void Mg01FrogController::OnFrame() {
  engine::Node* n = node();
  if (!n || IsPaused()) return;
  const float dt = engine::Clock::Delta();
  switch (m_eStep) {
    case Step::MOVE_WAIT:
      m_MoveTime += dt;
      if (m_MoveTime < kWalkSeconds) {
        SetWorldX(*n, m_StartPos + (m_TargetPos - m_StartPos) * (m_MoveTime / kWalkSeconds));
      } else {
        SetWorldX(*n, m_TargetPos);
        m_eStep = Step::IDLE;
      }
      break;
    case Step::JUMP:
      if (n->Position().y < FALL_POS_Y) {
        if (engine::physics2d::Body2D* b = m_Rigidbody.Get()) {
          b->SetVelocity({0.0f, 0.0f});
          b->SetSimulated(false);
        }
        SetWorldY(*n, FALL_POS_Y);
        // Leaving JUMP keeps this branch from running again on the next frame and starting a
        // second splash.
        m_eStep = Step::NONE;
        mg::TraceGame("mg01", "fall water");
        ChangeState(eSTATE_LIST::FALL);
      }
      break;
    case Step::FALL_WAIT:
    case Step::RAIN_WAIT:
      m_MoveTime += dt;
      if (m_MoveTime < kFallSeconds) {
        SetWorldY(*n, m_StartPos + (m_TargetPos - m_StartPos) * (m_MoveTime / kFallSeconds));
      } else {
        SetWorldY(*n, m_TargetPos);
        m_eStep = Step::IDLE;
        ChangeState(eSTATE_LIST::FALL);
      }
      break;
    case Step::SCALE: {
      const float t = static_cast<float>(engine::Clock::Elapsed() - m_StartTime);
      glm::vec3 p = n->LocalPosition();
      if (t < kGrowSeconds) {
        // Halfway through, at 0.15 s, a frog of scale 1 is at 1.5 and 0.2 higher.
        const float k = t / kGrowSeconds;
        n->SetLocalScale(m_StartScale + (m_TargetScale - m_StartScale) * k);
        p.y = m_StartPosY + (m_TargetPosY - m_StartPosY) * k;
        n->SetLocalPosition(p);
      } else {
        n->SetLocalScale(m_TargetScale);
        p.y = m_TargetPosY;
        n->SetLocalPosition(p);
        m_eStep = Step::IDLE;
      }
      break;
    }
    default:
      break;
  }
}

void Mg01FrogController::OnContactBegin(const engine::physics2d::Contact2D& contact) {
  engine::Node* n = node();
  engine::Node* other = contact.node.Get();
  if (!n || !other) return;
  engine::physics2d::Body2D* body = m_Rigidbody.Get();
  if (contact.tag == MgCommon::TAG_PLAYER) {
    if (body) body->SetVelocity({0.0f, 0.0f});
    return;
  }
  if (contact.tag != MgCommon::TAG_OBJ) return;
  // Runs for a touch with any object, rain included, before the cause is known. Switching the
  // simulation off here is also what ends JumpRoutine.
  if (body) {
    body->SetVelocity({0.0f, 0.0f});
    body->SetRotation(0.0f);
    body->SetSimulated(false);
  }
  n->SetRotation(glm::quat(1, 0, 0, 0));
  if (other->Name() == "mg_ST1_rain") {
    if (m_eStep == Step::JUMP) StartFall(Step::RAIN_WAIT, "rain");
  } else if (std::fabs(other->Position().x - n->Position().x) <= kLandReach) {
    if (m_eStep == Step::JUMP || m_eStep == Step::FALL_WAIT) Land(*other);
  } else if (m_eStep == Step::JUMP) {
    StartFall(Step::FALL_WAIT, "side");
  }
}

void Mg01FrogController::Land(engine::Node& leaf) {
  engine::Node* n = node();
  SetWorldY(*n, leaf.Position().y + kLandHeight + (m_IsBig ? kLandHeight : 0.0f));
  Mg01ItemData* item = leaf.FindInSubtree<Mg01ItemData>();
  const auto type = item ? item->m_eType : Mg01ItemData::eTYPE_LIST::NONE;
  mg::TraceGame("mg01", std::string("land item ") + std::string(engine::EnumName(type)));
  if (item) {
    // The item is still read below, after GetItem has asked for its node to be destroyed, so this
    // relies on Destroy leaving the component in place until the call is over.
    item->GetItem();
    if (m_ItemGetEvent) {
      using T = Mg01ItemData::eTYPE_LIST;
      if (type == T::COIN || type == T::RARE || type == T::BIGCOIN) PlaySe(m_SeCoin);
      m_ItemGetEvent(*item);
    }
  }
  ChangeState(eSTATE_LIST::IDLE);
  n->Reparent(&leaf, true);
  // Below every frog already on the leaf at or below the running depth.
  float depth = kFirstDepth;
  // This frog is already a child of the leaf, so its own depth is compared too. With frogs at
  // -0.10 and -0.11, in that order, and the newcomer at 0, the depth ends at -0.12.
  for (engine::Node* c : leaf.Children()) {
    if (!c->Get<Mg01FrogController>()) continue;
    if (c->LocalPosition().z <= depth) depth -= kDepthStep;
  }
  glm::vec3 p = n->LocalPosition();
  p.z = depth;
  n->SetLocalPosition(p);
  if (m_NoneTemplate) engine::Spawn(m_NoneTemplate, n->Position(), glm::quat(1, 0, 0, 0), &leaf);
  m_eStep = Step::IDLE;
}
