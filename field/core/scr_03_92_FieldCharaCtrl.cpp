// The character's set-up, its body, placement, the hand-over to sequences, pause and
// stage clear.
#include "field/core/scr_03_92_FieldCharaCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaMoveTargetCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Spawn.h"

using Chara = scr_03_92_FieldCharaCtrl;
namespace p3 = engine::physics3d;

// Puts the character into its start state and switches it between free movement, sequences, pause
// and stage clear. OnStart finds the hub, agent and colliders, fills the marker pool and ends with
// the presentation set-up. For a sequence, PlaySequenceSetNavOFF takes away body, agent and
// colliders and StartPlaySequence deals with the animator; EndPlaySequence gives all of it back.
// Once StageClear has run, EndPlaySequence does nothing until OnStart resets the flag.
void Chara::OnStart() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  m_pNavAgent = Get<engine::nav::Agent>();
  m_pNavPath.clear();
  iNavPathRefIdx = 0;
  m_vReqAtPos = engine::Vec3(0.0f);
  vBefPos = engine::Vec3(0.0f);
  m_pReqMoveAtPosI = nullptr;
  m_bPlaySeq = false;
  m_bStopForce = false;
  bIsArriveAtPos = true;
  m_fRotMoveDelta = 1.0f;
  m_fApplyRotMoveDelta = 1.0f;
  qReqLookAt = engine::QuatIdentity;
  fReqLookAtLerpCnt = 1.0f;
  MakeMoveTargets();
  m_iMovTargetRefIdx = 0;
  m_bStageClear = false;
  m_SphereCollider = Get<p3::SphereCollider3D>();
  m_CapsuleCollider = Get<p3::CapsuleCollider3D>();
  SetupPresentation();
}

void Chara::MakeMoveTargets() {
  // A negative setting counts as 0. Slots start null and stay so without a template or after a
  // failed spawn, so users of the pool must check each one, as ReqPause does.
  m_aryMovTargetCtrls.assign(static_cast<size_t>(std::max(MoveTargetMaxNum, 0)), nullptr);
  if (!MoveTargetTemplate) return;
  for (auto& slot : m_aryMovTargetCtrls) {
    engine::Node* n = engine::Spawn(MoveTargetTemplate, MoveTargetObject.Get());
    if (!n) return;
    n->SetPosition(engine::Vec3(0.0f));
    slot = n->Add<scr_03_92_FieldCharaMoveTargetCtrl>();
  }
}

// Asking for the body creates it when the node has none. Code that must not bring one back, such
// as DestroyBody or ReqPause, looks on the node instead.
p3::Body3D* Chara::m_pRigidBody() {
  if (p3::Body3D* b = _pRigidBody.Get(); b && !b->IsDestroyed()) return b;
  if (!node()) return nullptr;
  p3::Body3D* b = node()->Get<p3::Body3D>();
  if (!b) {
    b = node()->Add<p3::Body3D>().Get();
    b->SetMass(1.0f);
    b->SetDrag(0.0f);
    b->SetAngularDrag(1.0f);
    b->SetUseGravity(false);
    b->SetKinematic(false);
    b->SetConstraints(p3::freeze3d::Rotation);
  }
  _pRigidBody = b;
  return b;
}

void Chara::DestroyBody() {
  if (p3::Body3D* b = node() ? node()->Get<p3::Body3D>() : nullptr) engine::Destroy(b);
  _pRigidBody = nullptr;
}

bool Chara::HubPaused() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  // The hub's flag decides when there is a hub; the character's own flag counts only without one.
  return hub ? hub->m_bPauseFlag : m_bPaused;
}

void Chara::SetPos(engine::Vec3 vPos) {
  if (node()) node()->SetPosition(vPos);
  bIsArriveAtPos = true;
}

void Chara::SetTransform(const engine::Node* trans) {
  if (trans) SetTransform(trans->Position(), trans->Rotation());
}

void Chara::SetTransform(engine::Vec3 vPos, engine::Quat qRot) {
  if (!node()) return;
  engine::nav::Agent* agent = m_pNavAgent.Get();
  const bool agentOn = agent && agent->enabled();
  // The agent is off while the node jumps and then gets its former state back, so an agent that a
  // sequence switched off stays off.
  if (agent) agent->SetEnabled(false);
  node()->SetPosition(vPos);
  node()->SetRotation(qRot);
  if (agent) agent->SetEnabled(agentOn);
  if (p3::Body3D* b = m_pRigidBody()) b->SetVelocity(engine::Vec3(0.0f));
  // A placed character counts as arrived, as in SetPos.
  bIsArriveAtPos = true;
}

void Chara::SetCollidersEnabled(bool on) {
  if (auto* s = m_SphereCollider.Get()) s->SetEnabled(on);
  if (auto* c = m_CapsuleCollider.Get()) c->SetEnabled(on);
}

void Chara::SetVisibleCollider(bool isVisible) { SetCollidersEnabled(isVisible); }

bool Chara::IsCollidersEnabled() const {
  const auto* s = m_SphereCollider.Get();
  const auto* c = m_CapsuleCollider.Get();
  if (!s && !c) return true;  // nothing to switch: what the areas see stands
  return (s && s->enabled()) || (c && c->enabled());
}

void Chara::PlaySequenceSetNavOFF() {
  if (p3::Body3D* b = node() ? node()->Get<p3::Body3D>() : nullptr) b->SetKinematic(true);
  DestroyBody();
  if (auto* agent = m_pNavAgent.Get()) agent->SetEnabled(false);
  SetCollidersEnabled(false);
}

void Chara::PlaySequenceSetNavON() {
  // The body was destroyed by PlaySequenceSetNavOFF, so this normally makes a new one. Colliders
  // are not switched on here; EndPlaySequence does that itself.
  if (p3::Body3D* b = m_pRigidBody()) b->SetKinematic(false);
  if (auto* agent = m_pNavAgent.Get()) agent->SetEnabled(true);
}

void Chara::StartPlaySequence(bool bIsBindAnim) {
  m_bPlaySeq = true;
  ResetBootIdleMotTime();
  // Taken up by the next UpdateAnimator, which cancels a running idle motion.
  m_bAnimPrm_IdleCancel = true;
  m_fIdlMotLoopSec = 0.0f;
  engine::anim::Animator* animator = m_pAnimator.Get();
  if (!animator) return;
  if (bIsBindAnim) {
    // The timeline drives the model's bones while the controller is off.
    if (animator->GetController()) {
      m_pRuntimeAnimCtrl = animator->GetController();
      animator->SetController(nullptr);
    }
  } else if (m_pRuntimeAnimCtrl) {
    animator->SetController(std::move(m_pRuntimeAnimCtrl));
    m_pRuntimeAnimCtrl = nullptr;
  }
}

void Chara::EndPlaySequence() {
  // Going on would bring back the body and agent that StageClear removed.
  if (m_bStageClear) return;
  m_pOverWriteFootStepEffCtrl = nullptr;
  SetFootStepSEVol(1.0f);
  SetCollidersEnabled(true);
  PlaySequenceSetNavON();
  const int player = engine::Layers::NameToLayer("Player");
  // A negative index means that the layer is not defined; the node then keeps its layer.
  if (node() && player >= 0) node()->SetLayer(player);
  if (engine::anim::Animator* animator = m_pAnimator.Get(); animator && m_pRuntimeAnimCtrl) {
    animator->SetController(std::move(m_pRuntimeAnimCtrl));
  }
  // Matters when the animator is gone: the saved controller is dropped instead of being kept for a
  // later sequence.
  m_pRuntimeAnimCtrl = nullptr;
  ResetBootIdleMotTime();
  ResetBootBlinkMotTime();
  m_bPlaySeq = false;
}

void Chara::ReqPause() {
  m_bPaused = true;
  // The velocity is not saved, and ReqReleasePause does not restore it.
  if (p3::Body3D* b = node() ? node()->Get<p3::Body3D>() : nullptr) b->SetVelocity(engine::Vec3(0.0f));
  for (auto& m : m_aryMovTargetCtrls) {
    if (auto* t = m.Get()) t->ReqPause();
  }
  PausePresentation(true);
}

void Chara::ReqReleasePause() {
  m_bPaused = false;
  for (auto& m : m_aryMovTargetCtrls) {
    if (auto* t = m.Get()) t->ReqReleasePause();
  }
  PausePresentation(false);
}

void Chara::StageClear() {
  ResetAnimation();
  ReqMoveStop();
  DestroyBody();
  if (auto* agent = m_pNavAgent.Get()) agent->SetEnabled(false);
  m_bStageClear = true;
}
