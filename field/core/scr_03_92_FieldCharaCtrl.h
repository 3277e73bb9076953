#pragma once
// The player character of the field (scene "03_92_FieldChar", root "obj_Char"). A move
// request is put onto the nav mesh, planned into corners and walked in the fixed step by
// a body whose velocity the character sets; the agent only plans. The character turns in
// place first, speeds up, follows the corners and arrives or finds itself stuck.
// Animation, idle motions, foot steps and the model come with the animation issue.
//   scr_03_92_FieldCharaCtrl.cpp         set-up, body, placement, sequences, pause, clear
//   scr_03_92_FieldCharaCtrl_Move.cpp    requests, the fixed step, arrival, stop, frame
//   scr_03_92_FieldCharaCtrl_Search.cpp  the nav-mesh point search
//   scr_03_92_FieldCharaCtrl_Marker.cpp  the tap-marker ring
#include <memory>
#include <vector>

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"
#include "screens/CharaSharedEnums.h"
#include "screens/scr_CharaModelInfo.h"

namespace engine {
class Node;
namespace nav {
class Agent;
}
namespace physics3d {
class Body3D;
class SphereCollider3D;
class CapsuleCollider3D;
}  // namespace physics3d
}  // namespace engine
class scr_03_91_FieldManagerCtrl;
class scr_03_92_FieldCharaMoveTargetCtrl;
class scr_03_92_FieldCharFootStepEffCtrl;

class scr_03_92_FieldCharaCtrl : public engine::Component {
 public:
  enum class eMOVE_CTRL_LIST : int { SWIPE = 0, TOUCH = 1 };
  enum class eMOVE_TYPE_LIST : int { WALK = 0, RUN = 1 };
  enum class eSEARCH_MESH_POINT_TYPE : int { DIR_VEC = 0, Z_FRONT = 1 };
  using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;
  using MoveAtPosI = scr_03_91_FieldCharMoveManagerCtrl::ReqMoveAtI::MoveAtPosI;

  // --- settings ---
  float MoveSpeed = 4.0f;
  float MoveAccel = 0.5f;
  float MoveStartLength = 0.2f;
  float ArriveLength = 0.07f;
  float StopMoveLength = 0.05f;
  float StopMoveFrmCnt = 10.0f;
  float MoveSpeedMultipleZ = 1.5f;
  float MoveSpeedMultipleZ_Vert = 3.0f;
  float ApplyRotSpeed = 0.3f;
  float MoveStartRotDelta = 0.6f;
  float MoveStartRotApplySpeed = 0.03f;
  engine::Ref<engine::Node> MoveTargetObject;
  engine::TemplateRef MoveTargetTemplate;
  float SwipeMoveTargetOffstTime = 0.035f;
  int MoveTargetMaxNum = 32;
  float m_TouchRunDistance = 2.0f;
  float m_MoveSpeedWalk = 2.0f;
  float m_MoveSpeedRun = 4.0f;

  // --- requests (virtual where the hub's tests record them) ---
  virtual void ReqMoveAtPos(const MoveAtPosI& moveAtPosI, bool bUseNav, bool bIsNeedTarget);
  virtual void SetMoveType(eMOVE_CTRL_LIST type);
  // Ends a move, also one requested since the last fixed step; the hub is not told.
  virtual void ReqMoveStop();
  bool IsArriveAtPos() const { return bIsArriveAtPos; }
  engine::Vec3 SearchOnMeshPoint(engine::Vec3 vPos, eSEARCH_MESH_POINT_TYPE type);
  void SetPos(engine::Vec3 vPos);
  void SetTransform(const engine::Node* trans);
  void SetTransform(engine::Vec3 vPos, engine::Quat qRot);
  void ReqRotate(engine::Quat qRot);
  void ReqLookAt(engine::Vec3 vPos);
  bool IsCompRotate() const { return fReqLookAtLerpCnt == 1.0f; }
  void EndReqRotate() {}
  void ReqDelMoveTarget() {}
  void ReqCreateMoveTarget(engine::Vec3 vPos);
  void StartPlaySequence(bool bIsBindAnim);
  void EndPlaySequence();
  void PlaySequenceSetNavOFF();
  void PlaySequenceSetNavON();
  void SetVisibleCollider(bool isVisible);
  virtual void ReqPause();
  virtual void ReqReleasePause();
  void StageClear();
  // The stage start's resets; model, animation, shadow and foot steps come with the
  // character-animation issue.
  void SetModel(scr_CharaModelInfo::eCharaModelID /*id*/) {}
  void ResetAnimation() {}
  void ResetShadowModel() {}
  void SetFootStepEffList(const std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>>& /*list*/) {}
  void DestroyFootEff() {}
  // Once per frame from the hub.
  virtual void CallUpdate(float deltaTime);

  // The body on the character's node; one is added (mass 1, no drag, angular drag 1,
  // no gravity, dynamic, every rotation frozen) when there is none.
  engine::physics3d::Body3D* m_pRigidBody();
  engine::Vec3 GetMoveDir() const { return m_vMoveDir; }
  bool IsMoving() const { return bAnimPrm_IsMove; }

  // --- run-time state, in declaration order ---
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<engine::nav::Agent> m_pNavAgent;
  std::vector<engine::Vec3> m_pNavPath;
  int iNavPathRefIdx = 0;
  engine::Vec3 m_vReqAtPos{0.0f};
  engine::Vec3 vBefPos{0.0f};
  bool m_bStopForce = false;
  bool bIsArriveAtPos = true;
  std::shared_ptr<MoveAtPosI> m_pReqMoveAtPosI;
  engine::Vec3 m_vMoveDir{0.0f};
  float m_fMoveSpeed = 0.0f;
  int iIsStopMoveFrmCnt = 0;
  bool m_bPlaySeq = false;
  engine::Vec3 m_vTmpLookAt{0.0f};
  engine::Vec3 m_vTmpTargetLookAt{0.0f};
  float m_fRotMoveDelta = 1.0f;
  float m_fApplyRotMoveDelta = 1.0f;
  engine::Quat qReqLookAt = engine::QuatIdentity;
  float fReqLookAtLerpCnt = 1.0f;
  std::vector<engine::Ref<scr_03_92_FieldCharaMoveTargetCtrl>> m_aryMovTargetCtrls;
  int m_iMovTargetRefIdx = 0;
  float m_vBefMoveTargetTime = 0.0f;
  bool m_bStageClear = false;
  engine::Ref<engine::physics3d::SphereCollider3D> m_SphereCollider;
  engine::Ref<engine::physics3d::CapsuleCollider3D> m_CapsuleCollider;
  eMOVE_CTRL_LIST m_eMoveCtrlType = eMOVE_CTRL_LIST::SWIPE;
  eMOVE_TYPE_LIST m_eMoveType = eMOVE_TYPE_LIST::RUN;
  // The moving flag the animation reads (walking or running, turning in place included).
  bool bAnimPrm_IsMove = false;
  // The action motion the animator plays next (1 after a short touch on an object).
  int iAnimPrm_ActMotID = 0;

 protected:
  void OnStart() override;
  void OnFixedStep() override;

 private:
  bool HubPaused() const;
  void ArriveAtPos();
  // The fixed step's motion: turn, speed and velocity towards the way point.
  void StepMotion(engine::physics3d::Body3D& body);
  bool IsVertStage() const;
  // The ground under p (the lowest "Field_Ground" hit of a ray from 10 units above).
  engine::Vec3 SnapToGround(engine::Vec3 p);
  bool SearchZFront(engine::Vec3 vPos, engine::Vec3& result);
  bool SearchDirVec(engine::Vec3 vPos, engine::Vec3& result);
  bool SearchOnMeshPoint_Sub(engine::Vec3 vPos, engine::Vec3 vDir, engine::Vec3& result);
  void MakeMoveTargets();
  void SetCollidersEnabled(bool on);
  void DestroyBody();

  engine::Ref<engine::physics3d::Body3D> _pRigidBody;
  bool m_bPaused = false;
};
