// The field camera's life: creation and start, the frame with the view size, the aim
// point and its limits, the follow, and the requests that set a mode.
#include "field/core/scr_03_93_FieldCameraCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "framework/zorvUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"

using Cam = scr_03_93_FieldCameraCtrl;
using engine::Vec3;

void Cam::OnCreate() {
  if (zorvUtils* utils = zorvUtils::refacc.Get()) utils->_AtachCameraSetActive(false);
  m_pCamera = Get<engine::render::Camera>();
  if (!m_pTargetCharCtrl) m_pTargetCharCtrl = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  // The requests and the follow use these objects without a test, so they must exist before the
  // first of them runs.
  m_pCharFollowI = std::make_shared<CharFollowI>();
  m_pReqObjDrawI = std::make_shared<ReqDrawObjI>();
  m_pReqDrawTransI = std::make_shared<LerpMoveI>();
}

void Cam::OnStart() {
  // The character scene may have come after the field scene.
  if (!m_pTargetCharCtrl) m_pTargetCharCtrl = engine::FindFirst<scr_03_92_FieldCharaCtrl>();
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = engine::FindFirst<scr_03_91_FieldManagerCtrl>();
  ReqFollowChar(true);
  Resize();
}

void Cam::OnFrame() {
  // Done before the pause test, so the view still adapts to a new screen size while the field is
  // paused.
  Resize();
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_bPauseFlag) return;
  UpdatePosition(engine::Engine::Current().Time().delta);
}

void Cam::Resize() {
  engine::render::Camera* cam = m_pCamera.Get();
  if (!cam) return;
  const engine::Vec2 size = cam->TargetSize();
  const float w = size.x, h = size.y;
  if (w == m_deviceW && h == m_deviceH) return;
  if (w > 0.0f && h > 0.0f) {
    // A 16:9 or wider screen shows 2.7 units above and below, a narrower one 4.8 to each side.
    const float fit = h / w <= 0.5625f ? DEVELOP_H / h : DEVELOP_W / w;
    // The height cancels out on wide screens, leaving DEVELOP_H / 400. On narrow ones the result
    // is h / w * DEVELOP_W / 400, so a square view gets 4.8.
    cam->SetOrthographicSize(h / 100.0f * 0.25f * fit);
  }
  // Remembered even when a side is 0; such a size is not applied, and the next real size differs
  // and is.
  m_deviceW = w;
  m_deviceH = h;
}

// The aim is the character's x and y, raised by OffsetY, at the camera's own depth and within the
// limits. Without a character it is the camera's own position, so nothing moves.
Vec3 Cam::GetPositionFromTargetPos() const {
  const Vec3 own = node() ? node()->Position() : Vec3(0.0f);
  const scr_03_92_FieldCharaCtrl* chara = m_pTargetCharCtrl.Get();
  if (!chara || !chara->node()) return own;
  const Vec3 c = chara->node()->Position();
  return CheckPositionLimit(Vec3(c.x, c.y + OffsetY, own.z));
}

// One corner holds the smallest x and largest y, the other the largest x and smallest y. With
// corners (-5, 3) and (5, -3), the point (7, -4) becomes (5, -3).
Vec3 Cam::CheckPositionLimit(Vec3 vPos) const {
  if (vPos.x < EnbaleMove_LeftUp.x) {
    vPos.x = EnbaleMove_LeftUp.x;
  } else if (vPos.x > EnbaleMove_RightDown.x) {
    vPos.x = EnbaleMove_RightDown.x;
  }
  if (vPos.y > EnbaleMove_LeftUp.y) {
    vPos.y = EnbaleMove_LeftUp.y;
  } else if (vPos.y < EnbaleMove_RightDown.y) {
    vPos.y = EnbaleMove_RightDown.y;
  }
  // The camera's depth always wins over the one passed in.
  vPos.z = node() ? node()->Position().z : vPos.z;
  return vPos;
}

void Cam::SetCamXY(Vec3 p) {
  if (!node()) return;
  node()->SetPosition(Vec3(p.x, p.y, node()->Position().z));
}

void Cam::UpdatePosition(float dt) {
  // Without a character even the two draw modes stand still.
  if (!m_pTargetCharCtrl || !node()) return;
  switch (m_eMode) {
    case MODE::REQ_DRAW_TRANSFORM: SetCamXY(m_pReqDrawTransI->CallUpdate(dt)); break;
    case MODE::REQ_DRAW_OBJ: SetCamXY(m_pReqObjDrawI->m_pLerpMoveI->CallUpdate(dt)); break;
    case MODE::FOLLOW_CHAR: UpdateFollow(dt); break;
    case MODE::STAY: break;
  }
}

void Cam::UpdateFollow(float dt) {
  const scr_03_92_FieldCharaCtrl* chara = m_pTargetCharCtrl.Get();
  if (!chara || !chara->node()) return;
  CharPosLerpMoveI& ax = *m_pCharFollowI->m_pLerpMoveI_X;
  CharPosLerpMoveI& ay = *m_pCharFollowI->m_pLerpMoveI_Y;
  const Vec3 charPos = chara->node()->Position();
  // A character out of view ends the waiting on both axes at once.
  if (!CheckIsAllInCamera(charPos, 0.0f, 0.0f)) m_pCharFollowI->SetState(STATE::LERP);
  const Vec3 a = GetPositionFromTargetPos();
  const Vec3 c = node()->Position();
  const Vec3 m = chara->GetMoveDir();
  if (ax.m_bIsArrive && ay.m_bIsArrive) {
    // After arrival the camera rests until the aim is farther off than FollowMoveDistance, so
    // small steps do not start a new lerp.
    if (engine::Distance(engine::Vec2(a.x, a.y), engine::Vec2(c.x, c.y)) > FollowMoveDistance) {
      // The qualified call picks the base class's Set. The zero target does not last: m_vAftPos is
      // filled in further down in the same call.
      ax.LerpMoveI::Set(Vec3(c.x, 0.0f, c.z), Vec3(0.0f), CharFollowMoveLerpTime, eLERP_TYPE::TESSEL_SLERP);
      ay.LerpMoveI::Set(Vec3(0.0f, c.y, c.z), Vec3(0.0f), CharFollowMoveLerpTime, eLERP_TYPE::TESSEL_SLERP);
      m_pCharFollowI->SetState(STATE::LERP);
    }
  } else {
    // A waiting axis starts once the character heads towards the aim on it.
    if (ax.m_eState == STATE::WAIT_LERP && m.x * (a.x - c.x) > 0.0f) ax.m_eState = STATE::LERP;
    // The product is positive only if both signs agree: heading up by 0.5 with the aim 2 above
    // gives 1 and starts the axis, heading down gives -1 and it keeps waiting.
    if (ay.m_eState == STATE::WAIT_LERP && m.y * (a.y - c.y) > 0.0f) ay.m_eState = STATE::LERP;
  }
  // The aim is renewed every frame, so a running lerp chases the moving character. Each axis
  // object leaves the other axis at 0.
  ax.m_vAftPos = Vec3(a.x, 0.0f, a.z);
  ay.m_vAftPos = Vec3(0.0f, a.y, a.z);
  SetCamXY(m_pCharFollowI->CallUpdate(c, charPos, m, dt));
}

void Cam::ReqSetFollowChar(STATE state) {
  const Vec3 here = node() ? node()->Position() : Vec3(0.0f);
  m_pCharFollowI->Set(CheckPositionLimit(here), GetPositionFromTargetPos(), CharFollowMoveLerpTime);
  // The state is set after Set, so the caller's choice is the one that stays.
  m_pCharFollowI->SetState(state);
  m_eMode = MODE::FOLLOW_CHAR;
}

void Cam::ReqFollowChar() { ReqSetFollowChar(STATE::LERP); }

void Cam::ReqFollowChar(bool bComp) {
  ReqSetFollowChar(STATE::LERP);
  // Must come after ReqSetFollowChar, which passes the usual CharFollowMoveLerpTime to Set.
  if (bComp) m_pCharFollowI->SetLerpTime(1.0f);
}

// Each axis waits on its own until UpdateFollow sees the character head towards the aim, or lose
// the view.
void Cam::ReqWaitFollowChar() { ReqSetFollowChar(STATE::WAIT_LERP); }

void Cam::ReqDrawTransform(const engine::Node* trans, float lerpTime, eLERP_TYPE type) {
  if (!trans || !node()) return;
  // The node's position is read once, so the camera does not follow it if it moves later.
  m_pReqDrawTransI->Set(node()->Position(), CheckPositionLimit(trans->Position()), lerpTime, type);
  m_eMode = MODE::REQ_DRAW_TRANSFORM;
}

// Jumps to the aim at once, without a lerp and without changing the mode.
void Cam::MoveDefault() { SetCamXY(GetPositionFromTargetPos()); }
