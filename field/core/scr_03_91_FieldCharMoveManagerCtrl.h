#pragma once
// Move requests from touches: each frame's touch turned into move-target candidates, and
// the one the hub hands to the character. Owned by the hub. Candidates come with the
// touch-move issue; an empty field has none, so no target is ever chosen.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_91_FieldEvSeqManagerCtrl;
class scr_03_92_FieldCharaCtrl;

class scr_03_91_FieldCharMoveManagerCtrl {
 public:
  enum class eMOVE_AT_POS_TYPE : int {
    NONE = -1, GROUND = 0, FAR_END = 1, WALL_FRONT = 2, WALL_BACK = 3, PIGMENT = 4, OBJECT = 5,
    TCH_EV_OBJECT = 6, SEQUENCE = 7, CHAR_POS = 8, WALL_NOTOVER_FRONT = 9, WALL_NOTOVER_BACK = 10,
    REQ_MOV_AT = 11, nMAX = 12,
  };

  class ReqMoveAtI {
   public:
    // One move target, also built by sequences and the tutorial for the character.
    class MoveAtPosI {
     public:
      MoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj);
      void Set(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj);
      void SetPos(engine::Vec3 vPos) { m_vPos = vPos; }

      engine::Vec3 m_vPos{0.0f};
      eMOVE_AT_POS_TYPE m_eType = eMOVE_AT_POS_TYPE::NONE;
      engine::Ref<engine::Node> m_pObj;
    };

    void Reset();

    std::vector<std::shared_ptr<MoveAtPosI>> m_aryMoveAtPosList;
    bool m_bIsUseNav = false;
    bool m_bIsNeedTarget = false;
    bool m_bIsTouchMove = false;
  };

  // Once, when the hub starts.
  virtual ~scr_03_91_FieldCharMoveManagerCtrl() = default;
  virtual void Init();
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_91_FieldEvSeqManagerCtrl* pEvSeqMngCtrl,
                          float deltaTime);
  // This frame's chosen target, or none.
  virtual std::shared_ptr<ReqMoveAtI::MoveAtPosI> GetMoveAtPosI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // The character reached its target.
  void ArriveAtReqMoveAt(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_92_FieldCharaCtrl* pCharCtrl);

  std::shared_ptr<ReqMoveAtI> m_pReqMoveAtI;
  bool m_bTouchMoving = false;
  bool m_bSwipeMoving = false;
};
