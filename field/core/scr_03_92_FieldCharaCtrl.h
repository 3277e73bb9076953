#pragma once
// The player character of the field (scene "03_92_FieldChar", root "obj_Char"). A move
// request is put onto the nav mesh, planned into corners and walked in the fixed step by
// a body whose velocity the character sets; the agent only plans. The character turns in
// place first, speeds up, follows the corners and arrives or finds itself stuck.
// The presentation half drives the model's animator from that state: idle motions and
// blinks by a weighted lottery per stage, sequence and action motions, the brush of the
// paint action, foot-step effects and sounds by ground tag, the costume model and shadow.
//   scr_03_92_FieldCharaCtrl.cpp          set-up, body, placement, sequences, pause, clear
//   scr_03_92_FieldCharaCtrl_Move.cpp     requests, the fixed step, arrival, stop, frame
//   scr_03_92_FieldCharaCtrl_Search.cpp   the nav-mesh point search
//   scr_03_92_FieldCharaCtrl_Marker.cpp   the tap-marker ring
//   scr_03_92_FieldCharaCtrl_Anim.cpp     animator set-up and update, motion requests
//   scr_03_92_FieldCharaCtrl_Idle.cpp     idle motions and blinks
//   scr_03_92_FieldCharaCtrl_FootStep.cpp foot-step effects and sounds
//   scr_03_92_FieldCharaCtrl_Model.cpp    costume swap, shadow, door balloon
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/CharaModelCatalogue.h"
#include "data/CharaSharedEnums.h"
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Node;
class TextAsset;
namespace anim {
class Animator;
class Controller;
}  // namespace anim
namespace fx {
class Particles;
}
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
class scr_03_00_IdolingMotionInfo;
namespace zorvUtil {
class SoundPlayer;
}

class scr_03_92_FieldCharaCtrl : public engine::Component {
 public:
  enum class eMOVE_CTRL_LIST : int { SWIPE = 0, TOUCH = 1 };
  enum class eMOVE_TYPE_LIST : int { WALK = 0, RUN = 1 };
  enum class eSEARCH_MESH_POINT_TYPE : int { DIR_VEC = 0, Z_FRONT = 1 };
  using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;
  enum class eANIMATOR_LAYER : int { BASE_LAYER = 0, FACE_SYNC = 1, FACE_ADD = 2, nMAX = 3 };
  enum class eFACE_ADD_MOTION : int { NONE = 0, BLINK = 1, LOOK_DOWN = 2, SMILE = 3, nMAX = 4 };
  static constexpr int kIdlingMotionCount = 12;  // eIDOLING_MOTION's nMAX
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
  // Presentation settings.
  engine::Ref<engine::Node> ModelObject;
  engine::Ref<engine::Node> TransRightHand;
  float BootIdolingMotion_Min = 10.0f;
  float BootIdolingMotion_Max = 20.0f;
  float BootBlinkMotion_Min = 5.0f;
  float BootBlinkMotion_Max = 10.0f;
  std::shared_ptr<engine::TextAsset> SequencMotionList;
  std::shared_ptr<engine::TextAsset> IdolingMotionList;
  engine::TemplateRef ModelObject_Brush;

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
  // Whether trigger areas can see the character (the field turns its colliders off
  // while a sequence plays).
  bool IsCollidersEnabled() const;
  virtual void ReqPause();
  virtual void ReqReleasePause();
  void StageClear();
  // Once per frame from the hub.
  virtual void CallUpdate(float deltaTime);

  // --- presentation ---
  // Looks the name up in the sequence-motion list (-1 when absent) and sends it at once.
  void SetSeqMotion(const std::string& name);
  void SetActionMotion(int n) { iAnimPrm_ActMotID = n; }
  void ResetAnimation();
  void ResetBootIdleMotTime();
  void ResetBootBlinkMotTime();
  void SetFootStepEffList(const std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>>& sets);
  void SetOverWriteFootStepEff(scr_03_92_FieldCharFootStepEffCtrl* set);
  void DestroyFootEff();
  // The model's animation reports a step; the foot type is not read.
  void CallOnFootStep(const std::string& strFootType);
  void SetFootStepSEVol(float vol);
  // Swaps the costume model; an id the catalogue cannot build leaves the old one.
  void SetModel(CharaModelCatalogue::eCharaModelID id);
  engine::Node* GetModelObject() const { return ModelObject.Get(); }
  engine::Node* GetShadowObject() const { return m_pShadowObj.Get(); }
  void ResetShadowModel();
  engine::Node* GetNotDoorOpenSeqObj();
  void OnStartNotDoorOpenSeq() {}
  // Called by the feet trigger.
  void AddOnTriStayObj(engine::Node* obj);
  // One draw of the idle lottery of the current stage and sub-stage (the random pick
  // without weights); 0 without a stage manager.
  int DrawIdleMotion();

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
  CharaModelCatalogue::eCharaModelID m_eModelID{};
  engine::Ref<engine::Node> m_pShadowObj;
  engine::Vec3 m_InitShadowScale{1.0f};
  engine::Ref<engine::anim::Animator> m_pAnimator;
  int iAnimPrm_SeqMotID = 0;
  int iAnimPrm_IdlePtn = 0;
  int iAnimPrm_FaceAddPtn = 0;
  // The action motion the animator plays next (1 after a short touch on an object).
  int iAnimPrm_ActMotID = 0;
  bool m_bAnimPrm_IdleCancel = false;
  std::vector<std::string> m_arySeqMotNameList;
  std::shared_ptr<engine::anim::Controller> m_pRuntimeAnimCtrl;
  int m_iBefIdlAnmPtn = 0;
  float m_fBootIdleMotTime = 0.0f;
  float m_fBootBlinkMotTime = 0.0f;
  float m_fIdlMotLoopSec = 0.0f;
  std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> m_aryIdolMotInfos;
  std::vector<float> m_aryIdleMotRatio;
  std::array<bool, kIdlingMotionCount> m_aryIdleMotRelFlags{};
  std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>> m_aryFootStepEffList;
  engine::Ref<scr_03_92_FieldCharFootStepEffCtrl> m_aryUseFootStepEffCtrl;
  engine::Ref<scr_03_92_FieldCharFootStepEffCtrl> m_pDefFootStepEffCtrl;
  engine::Ref<scr_03_92_FieldCharFootStepEffCtrl> m_pOverWriteFootStepEffCtrl;
  engine::Ref<engine::Node> m_pUseFootStepEffObj;
  std::vector<engine::Ref<engine::fx::Particles>> m_aryUseFootStepEffPSs;
  int m_iBefPlayFootStepSEIdx = -1;
  std::vector<engine::Ref<engine::Node>> m_lstOnTriStayObjs;
  std::shared_ptr<zorvUtil::SoundPlayer> m_pSndPlayerFootStepSE;
  float m_fFootStepSEVol = 1.0f;
  engine::Ref<engine::Node> m_pObjOnHand;

 protected:
  void OnStart() override;
  void OnFixedStep() override;
  void OnAfterFrame() override;

 private:
  bool HubPaused() const;
  void ArriveAtPos();
  // The fixed step's move without the idle bookkeeping around it.
  void StepMove();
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
  // Presentation.
  void SetupPresentation();
  void UpdateBlend();
  void UpdateAnimator(float deltaTime);
  void DropEndedFootStepSE();
  void UpdateIdle(float deltaTime);
  void UpdateBrush();
  void PausePresentation(bool pause);
  // The volume a foot-step player takes: min(v, field effect volume) times the option's.
  float FootStepSEVolume() const;

  engine::Ref<engine::physics3d::Body3D> _pRigidBody;
  bool m_bPaused = false;
};
