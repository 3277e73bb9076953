#pragma once
// The player character of the field (scene "03_92_FieldChar", root "obj_Char"): the hub
// steps it each frame, pauses it and hands it the move targets of touches. Movement,
// animation and the model come with the character issues; this is the face the hub and
// the queue talk to, answering as a character standing still.
#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "screens/CharaSharedEnums.h"

class scr_03_92_FieldCharaCtrl : public engine::Component {
 public:
  enum class eMOVE_CTRL_LIST : int { SWIPE = 0, TOUCH = 1 };
  using eIDOLING_MOTION = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;
  using MoveAtPosI = scr_03_91_FieldCharMoveManagerCtrl::ReqMoveAtI::MoveAtPosI;

  virtual void CallUpdate(float /*deltaTime*/) {}
  virtual void ReqPause() { m_bIsPause = true; }
  virtual void ReqReleasePause() { m_bIsPause = false; }
  // Stops a running move; a character standing still stays as it is.
  virtual void ReqMoveStop() {}
  virtual void ReqMoveAtPos(const MoveAtPosI& /*moveAtPosI*/, bool /*bUseNav*/, bool /*bIsNeedTarget*/) {}
  virtual void SetMoveType(eMOVE_CTRL_LIST type) { m_eMoveType = type; }
  void SetVisibleCollider(bool /*isVisible*/) {}
  // Puts the character at the node's world position and rotation, arrived.
  void SetTransform(const engine::Node* trans) {
    if (!trans || !node()) return;
    node()->SetPosition(trans->Position());
    node()->SetRotation(trans->Rotation());
    bIsArriveAtPos = true;
  }

  bool bIsArriveAtPos = true;
  eMOVE_CTRL_LIST m_eMoveType = eMOVE_CTRL_LIST::SWIPE;
  bool m_bIsPause = false;
};
