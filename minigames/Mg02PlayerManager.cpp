/*
 * Runs the catcher as a small state machine whose growth and stun animations lock it. ChangeState
 * applies a step at once, but for a hit or a growth it only records start and target values and
 * sets m_IsScale; OnFrame then blends scale and height over kAnimSeconds and releases the lock.
 * Overlaps with falling objects feed this: they play sounds, report to m_ItemGetEvent and ask for
 * the state that fits the object. The size takes its new value when the animation starts, not when
 * it ends.
 */
#include "minigames/Mg02PlayerManager.h"

#include <cmath>

#include "framework/zorvUtilSoundManager.h"
#include "minigames/Mg02FallObjBase.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTrace.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Spawn.h"

namespace {
using Type = Mg02FallObjBase::eTYPE_LIST;

// Facing is stored in the sign of the x scale, so a new size has to take over the old sign or the
// catcher would turn round.
float WithSign(float value, float sign) { return sign < 0.0f ? -std::fabs(value) : std::fabs(value); }
}  // namespace

void Mg02PlayerManager::OnCreate() {
  engine::Node* n = node();
  if (!m_Animator) m_Animator = engine::Ref<engine::anim::Animator>(n->FindInSubtree<engine::anim::Animator>(true));
  m_NameHashHit = engine::anim::Animator::Hash("Base Layer.Bear_hit");
  m_NameHashInactivity = engine::anim::Animator::Hash("Base Layer.Bear_inactivity");
  // The height at creation is the ground level that Reset and the end of a hit return to.
  m_DefaultPosY = n->Position().y;
  SetLimits(kNormalLimit);
}

// Narrower limits do not move the catcher by themselves; the next step towards that side clamps
// it.
void Mg02PlayerManager::SetLimits(float limit) {
  m_LeftX = -limit;
  m_RightX = limit;
}

void Mg02PlayerManager::PlaySe(const ClipPtr& clip) const {
  if (!clip) return;
  if (zorvUtil::SoundManager* s = zorvUtil::SoundManager::Instance()) s->PlaySE(clip, false);
}

// The fields are written directly because ChangeState would refuse while an animation runs. The x
// position stays as it is.
void Mg02PlayerManager::Reset() {
  engine::Node* n = node();
  glm::vec3 p = n->Position();
  p.y = m_DefaultPosY;
  n->SetPosition(p);
  n->SetLocalScale({1.0f, 1.0f, 1.0f});
  m_eNowState = eSTATE_LIST::NONE;
  m_IsScale = false;
  // A catcher that was big before a retry plays at normal size again.
  m_eSize = eSIZE_LIST::NORMAL;
  SetLimits(kNormalLimit);
}

// OnFrame blends from the scale and time stored here, so this has to run before anything changes
// the scale for the new animation.
void Mg02PlayerManager::BeginAnimation() {
  m_IsScale = true;
  m_StartTime = engine::Clock::Elapsed();
  m_StartScale = node()->LocalScale();
}

void Mg02PlayerManager::ChangeState(eSTATE_LIST state) {
  if (m_IsScale) return;
  m_eNowState = state;
  engine::Node* n = node();
  engine::anim::Animator* a = m_Animator.Get();
  glm::vec3 p = n->LocalPosition();
  glm::vec3 s = n->LocalScale();
  switch (state) {
    case eSTATE_LIST::NONE:
    case eSTATE_LIST::IDLE:
      if (a) a->Set("IsWalk", false);
      break;
    case eSTATE_LIST::WALK_L:
      if (a) a->Set("IsWalk", true);
      if (s.x > 0.0f) n->SetLocalScale({-s.x, s.y, s.z});
      // The step is a fixed distance per call and is not scaled by frame time, so walking speed
      // follows how often this is called.
      p.x = std::max(p.x - m_MoveSize, m_LeftX);
      n->SetLocalPosition(p);
      break;
    case eSTATE_LIST::WALK_R:
      if (a) a->Set("IsWalk", true);
      if (s.x < 0.0f) n->SetLocalScale({-s.x, s.y, s.z});
      p.x = std::min(p.x + m_MoveSize, m_RightX);
      n->SetLocalPosition(p);
      break;
    case eSTATE_LIST::HIT:
      if (a) a->Fire("Hit");
      BeginAnimation();
      // The hit animation works in world height, since its goal m_DefaultPosY is a world value;
      // growth below uses local height. OnFrame has to read and write each in the same space.
      m_StartPosY = n->Position().y;
      m_eSize = eSIZE_LIST::NORMAL;
      SetLimits(kNormalLimit);
      break;
    case eSTATE_LIST::SCALE:
    case eSTATE_LIST::SCALE2: {
      // With the default sizes, SCALE from NORMAL goes to 1.3 and rises 0.175; a second SCALE goes
      // to 1.6 and rises another 0.175. SCALE2 goes to 1.6 from either size, rising 0.6 from
      // NORMAL and 0.175 from MIDDLE.
      float target = m_MaxScaleSize;
      float rise = m_ScaleSize - 0.125f;
      if (state == eSTATE_LIST::SCALE && m_eSize == eSIZE_LIST::NORMAL) {
        m_eSize = eSIZE_LIST::MIDDLE;
        target = m_ScaleSize + 1.0f;
        SetLimits(kMiddleLimit);
      } else {
        if (state == eSTATE_LIST::SCALE2 && m_eSize == eSIZE_LIST::NORMAL) rise = m_MaxScaleSize - 1.0f;
        m_eSize = eSIZE_LIST::BIG;
        SetLimits(kBigLimit);
      }
      // Walking has to be switched off here, as the lock refuses the IDLE change that would
      // otherwise do it.
      if (a) a->Set("IsWalk", false);
      BeginAnimation();
      m_StartPosY = p.y;
      m_TargetScale = engine::Vec3(WithSign(target, s.x), target, s.z);
      m_TargetPosY = p.y + rise;
      break;
    }
    default:
      break;
  }
  if (state == eSTATE_LIST::HIT || state == eSTATE_LIST::SCALE || state == eSTATE_LIST::SCALE2) {
    mg::TraceGame("mg02", "catcher " + std::string(engine::EnumName(state)) + " size " +
                              std::string(engine::EnumName(m_eSize)));
  }
}

void Mg02PlayerManager::OnFrame() {
  if (!m_IsScale) return;
  engine::Node* n = node();
  const float t = static_cast<float>(engine::Clock::Elapsed() - m_StartTime);
  // The clamp makes the last frame land exactly on the target, however late it comes.
  const float k = std::min(t / kAnimSeconds, 1.0f);
  if (m_eNowState == eSTATE_LIST::HIT) {
    const engine::Vec3 target(WithSign(1.0f, m_StartScale.x), 1.0f, 1.0f);
    n->SetLocalScale(m_StartScale + (target - m_StartScale) * k);
    glm::vec3 p = n->Position();
    p.y = m_StartPosY + (m_DefaultPosY - m_StartPosY) * k;
    n->SetPosition(p);
    if (t < kAnimSeconds) return;
    const engine::anim::Animator* a = m_Animator.Get();
    // The stun lasts at least kAnimSeconds and then until the animator has left both the hit and
    // the inactivity state. Without an animator the hash is 0 and the time alone decides.
    const int32_t now = a ? a->Current(0).fullPathHash : 0;
    if (now == m_NameHashHit || now == m_NameHashInactivity) return;
    // The lock must be cleared first, or ChangeState would refuse the return to IDLE.
    m_IsScale = false;
    ChangeState(eSTATE_LIST::IDLE);
  } else if (m_eNowState == eSTATE_LIST::SCALE || m_eNowState == eSTATE_LIST::SCALE2) {
    n->SetLocalScale(m_StartScale + (m_TargetScale - m_StartScale) * k);
    glm::vec3 p = n->LocalPosition();
    p.y = m_StartPosY + (m_TargetPosY - m_StartPosY) * k;
    n->SetLocalPosition(p);
    if (t >= kAnimSeconds) m_IsScale = false;
  } else {
    m_IsScale = false;
  }
}

void Mg02PlayerManager::CreateGetEffect(const engine::TemplateRef& effect) {
  if (!effect) return;
  engine::Node* n = node();
  engine::Node* fx = engine::Spawn(effect, n->Parent());
  if (!fx) return;
  const glm::vec3 local = fx->LocalPosition();
  // The effect hangs on the catcher's parent, so it does not inherit the catcher's scale or
  // mirroring. Its own height offset is scaled by hand instead: an offset of 2 at scale 1.3 puts
  // it 2.6 above the catcher.
  fx->SetPosition({n->Position().x, n->Position().y + local.y * n->LocalScale().y, n->Position().z});
  engine::Destroy(fx, kEffectSeconds);
}

void Mg02PlayerManager::OnOverlap2DBegin(engine::physics2d::Collider2D& other) {
  engine::Node* o = other.node();
  if (!o || other.Tag() != MgCommon::TAG_OBJ) return;
  Mg02FallObjBase* obj = o->Get<Mg02FallObjBase>();
  if (!obj) obj = o->FindInSubtree<Mg02FallObjBase>();
  // An object already on its way out is ignored, so it cannot be caught twice.
  if (!obj || obj->m_eState == Mg02FallObjBase::eSTATE_LIST::DESTORY) return;
  const Type type = obj->m_eType;
  // Ice has no effect during a growth or a stun, while other objects still count then.
  if (type == Type::ICE && m_IsScale) return;
  mg::TraceGame("mg02", "catch " + std::string(engine::EnumName(type)));
  auto callback = [&] {
    if (m_ItemGetEvent) m_ItemGetEvent(*obj);
  };
  switch (type) {
    case Type::SWEETS:
      PlaySe(m_SeGet);
      callback();
      CreateGetEffect(m_EffectGet);
      break;
    case Type::RARE:
      PlaySe(m_SeGet);
      callback();
      CreateGetEffect(m_EffectGetRare);
      break;
    case Type::SWEETS_BIG:
    case Type::POWUP:
      callback();
      if (type == Type::SWEETS_BIG) CreateGetEffect(m_CakeEffectGet);
      // At full size the item still scores through the callback but starts no animation, so it
      // does not lock the catcher.
      if (m_eSize != eSIZE_LIST::BIG) {
        PlaySe(m_SeScale);
        ChangeState(type == Type::SWEETS_BIG ? eSTATE_LIST::SCALE : eSTATE_LIST::SCALE2);
      }
      break;
    // Ice does not call m_ItemGetEvent; its effect stays within the catcher.
    case Type::ICE:
      PlaySe(m_SeHit);
      m_eSize = eSIZE_LIST::NORMAL;
      ChangeState(eSTATE_LIST::HIT);
      break;
    default:  // TIME, FEVER
      callback();
      break;
  }
}
