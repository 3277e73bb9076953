// The character's moves: requests, the fixed step that drives the body, arrival, stop,
// the frame update with the stuck test, and rotation requests.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/math/Angles.h"
#include "platform/nav/Agent.h"
#include "platform/physics3d/Body3D.h"

using Chara = scr_03_92_FieldCharaCtrl;
using engine::Vec3;
namespace p3 = engine::physics3d;

namespace {
std::string Xyz(Vec3 p) { return fmt::format("{:.2f} {:.2f} {:.2f}", p.x, p.y, p.z); }
}  // namespace

void Chara::ReqMoveAtPos(const MoveAtPosI& moveAtPosI, bool bUseNav, bool bIsNeedTarget) {
  // No new move is taken while a fade control exists; a move already under way is not touched
  // here.
  if (!node() || zorvFadeControl::Exists()) return;
  using T = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  Vec3 target = moveAtPosI.m_vPos;
  if (bUseNav) {
    // These two types look for the mesh by stepping along z; the others step back towards the
    // character.
    const bool front = moveAtPosI.m_eType == T::FAR_END || moveAtPosI.m_eType == T::WALL_FRONT;
    target = SearchOnMeshPoint(target, front ? eSEARCH_MESH_POINT_TYPE::Z_FRONT : eSEARCH_MESH_POINT_TYPE::DIR_VEC);
  }
  const Vec3 pos = node()->Position();
  // Tested before any state changes, so a request too close to the character leaves a running move
  // as it was.
  if (engine::Distance(pos, target) < MoveStartLength) return;

  m_pNavPath.clear();
  engine::nav::Agent* agent = m_pNavAgent.Get();
  // Without an agent on the mesh the path stays empty, and StepMotion steers straight at the
  // target.
  if (bUseNav && agent && agent->enabled() && agent->IsOnMesh()) {
    m_pNavPath = agent->PlanPath(target).corners;
    iNavPathRefIdx = 0;
  }
  // The path's last corner replaces the target, so arrival is measured against the point the path
  // really leads to.
  m_vReqAtPos = m_pNavPath.empty() ? target : m_pNavPath.back();

  // The turn in place before the first leg: a half turn takes 17 steps by default.
  m_fRotMoveDelta = 0.0f;
  m_vTmpLookAt = node()->Forward();
  // With two or more corners the turn faces corner 1, otherwise the goal itself.
  const Vec3 legEnd = m_pNavPath.size() > 1 ? m_pNavPath[1] : m_vReqAtPos;
  Vec3 leg = legEnd - pos;
  leg.y = 0.0f;
  m_vTmpTargetLookAt = engine::Normalized(leg);
  const float angle = engine::Angle(engine::Vec2(m_vTmpLookAt.x, m_vTmpLookAt.z), engine::Vec2(leg.x, leg.z));
  const float a = angle / (360.0f * MoveStartRotApplySpeed);
  // Share of the turn made per fixed step. With a MoveStartRotApplySpeed of 0.05, a 90 degree turn
  // gives a = 90 / 18 = 5 and a share of 0.2, about five steps. Small angles finish in one step,
  // which also keeps an angle of 0 out of the division.
  m_fApplyRotMoveDelta = a <= 1.0f ? 1.0f : 1.0f / a;

  if (bIsNeedTarget) ReqCreateMoveTarget(m_vReqAtPos);
  // A copy of the request is kept for the hub, which gets it back on arrival.
  m_pReqMoveAtPosI = std::make_shared<MoveAtPosI>(moveAtPosI);
  m_bStopForce = false;
  // This is what lets StepMove act; until the next fixed step the move is only pending.
  bIsArriveAtPos = false;
}

void Chara::SetMoveType(eMOVE_CTRL_LIST type) {
  m_eMoveCtrlType = type;
  // Measured to m_vReqAtPos, so the distance fits a new move only after ReqMoveAtPos has set its
  // goal. Both sides are squared: with a run distance of 3, a goal 2 away gives 4 < 9 and a touch
  // move walks.
  const float sq = node() ? engine::SqrLength(m_vReqAtPos - node()->Position()) : 0.0f;
  if (type == eMOVE_CTRL_LIST::TOUCH && sq < m_TouchRunDistance * m_TouchRunDistance) {
    m_eMoveType = eMOVE_TYPE_LIST::WALK;
    MoveSpeed = m_MoveSpeedWalk;
  } else {
    m_eMoveType = eMOVE_TYPE_LIST::RUN;
    MoveSpeed = m_MoveSpeedRun;
  }
  engine::Log::Info("{}:{}", sq, std::sqrt(sq));
}

// Breaks a move off without telling the hub, unlike ArriveAtPos, which reports the finished
// request.
void Chara::ReqMoveStop() {
  // Also a request not yet taken up by a fixed step, so a stop in its frame is not lost.
  if (!bAnimPrm_IsMove && bIsArriveAtPos) return;
  bAnimPrm_IsMove = false;
  if (p3::Body3D* b = node() ? node()->Get<p3::Body3D>() : nullptr) b->SetVelocity(Vec3(0.0f));
  m_vReqAtPos = Vec3(0.0f);
  m_fMoveSpeed = 0.0f;
  m_pNavPath.clear();
  bIsArriveAtPos = true;
  m_pReqMoveAtPosI = nullptr;
}

void Chara::ArriveAtPos() {
  m_vReqAtPos = Vec3(0.0f);
  m_fMoveSpeed = 0.0f;
  m_pNavPath.clear();
  bIsArriveAtPos = true;
  if (node()) fieldcore::Trace("char arrive " + Xyz(node()->Position()));
  // The request moves into a local that keeps it alive while the hub works with it.
  std::shared_ptr<MoveAtPosI> done = std::move(m_pReqMoveAtPosI);
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get(); hub && done) hub->CharArriveAtReqPos(*done);
  m_pReqMoveAtPosI = nullptr;
}

// Picks which z multiplier StepMotion uses; without a hub or stage the normal one applies.
bool Chara::IsVertStage() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  return stage && stage->Stage == scr_03_96_StageManagerCtrl::eFieldStageID::_06 &&
         stage->SubStage == scr_03_96_StageManagerCtrl::eSUB_STAGE::_00;
}

void Chara::OnFixedStep() {
  if (HubPaused()) return;
  // The flag is cleared here and set again by StepMove only if the body is still under way, so
  // comparing both values shows a start or a stop. The pause test comes first, so a pause does not
  // look like a stop.
  const bool wasMoving = bAnimPrm_IsMove;
  bAnimPrm_IsMove = false;
  m_vMoveDir = Vec3(0.0f);
  StepMove();
  // A start or a stop ends the idle and face requests; standing starts both timers anew.
  if (wasMoving == bAnimPrm_IsMove) return;
  iAnimPrm_IdlePtn = 0;
  iAnimPrm_FaceAddPtn = 0;
  if (!bAnimPrm_IsMove) {
    ResetBootIdleMotTime();
    ResetBootBlinkMotTime();
  }
}

void Chara::StepMove() {
  if (bIsArriveAtPos) return;
  p3::Body3D* body = m_pRigidBody();
  if (!body) return;
  // Arrival needs the turn to be past MoveStartRotDelta and is measured to the final goal, not to
  // the current corner.
  if (m_fRotMoveDelta > MoveStartRotDelta && engine::Distance(body->Position(), m_vReqAtPos) <= ArriveLength) {
    ArriveAtPos();
    // ArriveAtPos leaves the body's velocity alone, so it is zeroed here.
    body->SetVelocity(Vec3(0.0f));
    return;
  }
  bAnimPrm_IsMove = true;
  StepMotion(*body);
}

void Chara::StepMotion(p3::Body3D& body) {
  const Vec3 pos = body.Position();
  Vec3 wayPoint = m_vReqAtPos;
  if (!m_pNavPath.empty()) {
    iNavPathRefIdx = std::clamp(iNavPathRefIdx, 0, static_cast<int>(m_pNavPath.size()) - 1);
    const size_t i = static_cast<size_t>(iNavPathRefIdx);
    // Moves on by at most one corner per step and stays on the last one, which StepMove's arrival
    // test then handles.
    if (engine::Distance(pos, m_pNavPath[i]) < ArriveLength && i + 1 < m_pNavPath.size()) ++iNavPathRefIdx;
    wayPoint = m_pNavPath[static_cast<size_t>(iNavPathRefIdx)];
  }
  m_vMoveDir = engine::Normalized(wayPoint - pos);

  if (m_fRotMoveDelta < 1.0f) {
    m_fRotMoveDelta = std::min(m_fRotMoveDelta + m_fApplyRotMoveDelta, 1.0f);
    // A goal straight above or below gives no flat direction to face. The rotation is skipped, but
    // the share still counts up, or the body would never be released below.
    if (!engine::VecEqual(m_vTmpTargetLookAt, Vec3(0.0f))) {
      node()->SetRotation(engine::Slerp(engine::LookAlong(m_vTmpLookAt), engine::LookAlong(m_vTmpTargetLookAt),
                                        m_fRotMoveDelta));
    }
  }
  // The body is held still until the turn has passed MoveStartRotDelta, so the character does not
  // slide off sideways.
  if (m_fRotMoveDelta <= MoveStartRotDelta) {
    body.SetVelocity(Vec3(0.0f));
    return;
  }
  // The speed only rises during a move; arrival and stop set it back to 0.
  if (m_fMoveSpeed < MoveSpeed) m_fMoveSpeed = std::min(m_fMoveSpeed + MoveAccel, MoveSpeed);
  const float k = IsVertStage() ? MoveSpeedMultipleZ_Vert : MoveSpeedMultipleZ;
  const engine::Vec2 flat(m_vMoveDir.x, m_vMoveDir.z);
  // Share of z in the flat direction; Vec2's y holds z here. Squared, it ignores the sign: a move
  // along z adds the full k, a diagonal one 0.707 * 0.707 = 0.5 of it, and one along x nothing.
  const float nz = engine::SqrLength(flat) > 0.0f ? engine::Normalized(flat).y : 0.0f;
  body.SetVelocity(m_vMoveDir * (m_fMoveSpeed + k * nz * nz));
  const Vec3 horizontal(m_vMoveDir.x, 0.0f, m_vMoveDir.z);
  // The std::min above ends on exactly 1.0f, so the equality holds once the first turn is done.
  // From then on the character eases towards the current way point's direction.
  if (m_fRotMoveDelta == 1.0f && !engine::VecEqual(horizontal, Vec3(0.0f))) {
    node()->SetRotation(
        engine::Slerp(node()->Rotation(), engine::LookAlong(engine::Normalized(horizontal)), ApplyRotSpeed));
  }
}

void Chara::CallUpdate(float deltaTime) {
  if (HubPaused() || !node()) return;
  UpdateBlend();
  const Vec3 pos = node()->Position();
  // Stuck: ten frames in a row with too little progress once the turn is past its start.
  if (bAnimPrm_IsMove && m_fRotMoveDelta > MoveStartRotDelta && engine::Distance(pos, vBefPos) < StopMoveLength) {
    if (static_cast<float>(++iIsStopMoveFrmCnt) >= StopMoveFrmCnt) {
      ReqMoveStop();
      iIsStopMoveFrmCnt = 0;
      // Set after ReqMoveStop and kept until the next accepted move request clears it.
      m_bStopForce = true;
      fieldcore::Trace("char stuck " + Xyz(pos));
    }
  } else {
    iIsStopMoveFrmCnt = 0;
  }
  vBefPos = pos;
  // A requested rotation waits while the character moves. The share grows each frame and is
  // applied to the current rotation, so the turn speeds up and lands exactly on the request at 1.
  if (!bAnimPrm_IsMove && fReqLookAtLerpCnt < 1.0f) {
    fReqLookAtLerpCnt = std::min(fReqLookAtLerpCnt + ApplyRotSpeed, 1.0f);
    node()->SetRotation(engine::Slerp(node()->Rotation(), qReqLookAt, fReqLookAtLerpCnt));
  }
  UpdateAnimator(deltaTime);
  DropEndedFootStepSE();
}

void Chara::ReqRotate(engine::Quat qRot) {
  qReqLookAt = qRot;
  fReqLookAtLerpCnt = 0.0f;
}

void Chara::ReqLookAt(Vec3 vPos) {
  if (!node()) return;
  Vec3 d = vPos - node()->Position();
  // Height is dropped so the character turns without tilting.
  d.y = 0.0f;
  ReqRotate(engine::LookAlong(engine::Normalized(d)));
}
