#pragma once
// Move requests from touches: each frame's touch turned into move-target candidates (what
// the touch ray meets, by collider tag, and the targets of touched move-at events), and
// the one the hub hands to the character. Owned by the hub; CallUpdate once per frame
// after the touch managers and the stage, GetMoveAtPosI in the same frame after the
// character. While the finger is down the character follows it (a swipe), a short tap
// sends it to the tapped point with a marker, lifting after a long hold stops it.
//   scr_03_91_FieldCharMoveManagerCtrl.cpp          the frame's request: schemes, guards
//   scr_03_91_FieldCharMoveManagerCtrl_Targets.cpp  candidates under a screen point, ranking
#include <memory>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/physics3d/RayHit3D.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;
class scr_03_91_FieldEvSeqManagerCtrl;
class scr_03_92_FieldCharaCtrl;

class scr_03_91_FieldCharMoveManagerCtrl {
 public:
  ENGINE_NESTED_ENUM(eMOVE_AT_POS_TYPE, NONE = -1, GROUND = 0, FAR_END = 1, WALL_FRONT = 2, WALL_BACK = 3,
                     PIGMENT = 4, OBJECT = 5, TCH_EV_OBJECT = 6, SEQUENCE = 7, CHAR_POS = 8, WALL_NOTOVER_FRONT = 9,
                     WALL_NOTOVER_BACK = 10, REQ_MOV_AT = 11, nMAX = 12)
  enum class eCHAR_MOVE_KEY_TYPE : int {
    SWIPE = 0, NO_SWIPE_MOVE = 1, ONLY_SWIPE = 2, VIRTUAL_KEYPAD = 3, ONLY_VIRTUAL_KEYPAD = 4,
  };
  enum class eCHAR_MOVE_SWIPE_TYPE : int { SWIPE_NAV = 0, NO_SWIPE_NAV = 1 };

  // One frame's candidates and the flags the character takes with the chosen one.
  class ReqMoveAtI {
   public:
    // One move target, also built by sequences and the tutorial for the character.
    class MoveAtPosI {
     public:
      MoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj);
      MoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj, const engine::physics3d::RayHit3D& hit);
      MoveAtPosI(const MoveAtPosI&) = default;
      MoveAtPosI& operator=(const MoveAtPosI&) = default;
      void Set(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj, const engine::physics3d::RayHit3D& hit);
      void SetPos(engine::Vec3 vPos) { m_vPos = vPos; }

      // Touch-event objects first, then touchable objects, then move-at targets, then
      // everything else; nearer (smaller z) first within each.
      struct Comparer {
        bool operator()(const std::shared_ptr<MoveAtPosI>& a, const std::shared_ptr<MoveAtPosI>& b) const;
      };

      engine::Vec3 m_vPos{0.0f};
      eMOVE_AT_POS_TYPE m_eType = eMOVE_AT_POS_TYPE::NONE;
      engine::Ref<engine::Node> m_pObj;
      engine::physics3d::RayHit3D m_stHit;  // copied along, not read
    };
    using MoveAtPosPtr = std::shared_ptr<MoveAtPosI>;

    explicit ReqMoveAtI(float chkObjTchSec = 0.15f) : m_fChkObjTchSec(chkObjTchSec) {}

    // Empties the list and clears the nav and marker flags (not m_bIsTouchMove).
    void Reset();
    void AddMoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj);
    void AddMoveAtPosI(engine::Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj,
                       const engine::physics3d::RayHit3D& hit);
    // The candidates the touch ray meets under a screen point (walls, pigments and
    // touchable objects only with bChkAll).
    void ReqMoveAtScrnPos(const scr_03_92_FieldCharaCtrl* pCharCtrl, engine::Vec2 vTouchPosScrn, bool bChkAll = true);
    void NeedUseNav() { m_bIsUseNav = true; }
    void NeedMoveTarget() { m_bIsNeedTarget = true; }
    void SetTouchMove(bool bFLAG) { m_bIsTouchMove = bFLAG; }
    // The character is to stay where it is.
    void ReqStop();
    bool IsExistMoveAtPosI(eMOVE_AT_POS_TYPE type) const;
    void DeleteMoveAtPosI(eMOVE_AT_POS_TYPE type);
    // The chosen candidate, or none; reorders, removes and rewrites candidates in place.
    MoveAtPosPtr GetMoveAtPosI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);

    // Whether the plane through a point with a normal lies ahead along the half-line.
    static bool CheckPlaneHalfLineHit(engine::Vec3 vPointOnPlane, engine::Vec3 vPlaneNormal,
                                      engine::Vec3 vLineStartPoint, engine::Vec3 vLineDir);
    // The first ground a ray from 10 above the point meets going down, else the point.
    static engine::Vec3 GetMoveAtOnGround(engine::Vec3 vPos);

    std::vector<MoveAtPosPtr> m_aryMoveAtPosList;
    bool m_bIsUseNav = false;
    bool m_bIsNeedTarget = false;
    bool m_bIsTouchMove = false;
    float m_fChkObjTchSec = 0.15f;

   private:
    // Walls behind which nothing is chosen, and the ground behind a wall the character
    // stands behind; swipes only.
    void PruneWalls();
    // Swipe targets beyond a not-over wall stop at it.
    void StopAtNotOverWalls(const scr_03_92_FieldCharaCtrl* pCharCtrl);
  };
  using MoveAtPosI = ReqMoveAtI::MoveAtPosI;

  virtual ~scr_03_91_FieldCharMoveManagerCtrl() = default;
  // Once, when the hub starts: SWIPE with SWIPE_NAV, all flags clear.
  virtual void Init();
  // This frame's request from the touch phase (nothing while the field is paused).
  virtual void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_91_FieldEvSeqManagerCtrl* pEvSeqMngCtrl,
                          float deltaTime);
  // The hub's pick of this frame's target: the request's choice.
  virtual std::shared_ptr<MoveAtPosI> GetMoveAtPosI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // A tap move at the current touch position, with nav mesh and marker.
  void ExecTouchMove(scr_03_91_FieldManagerCtrl* pFieldMngCtrl);
  // The character reached its target.
  void ArriveAtReqMoveAt(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_92_FieldCharaCtrl* pCharCtrl);
  void SetMoveKeyType(eCHAR_MOVE_KEY_TYPE type) { m_eMoveKeyType = type; }
  void SetSwipeType(eCHAR_MOVE_SWIPE_TYPE type) { m_eSwipeType = type; }
  bool IsTouchMoving() const { return m_bTouchMoving; }

  // Serialised with the hub.
  float CheckObjectTouchSec = 0.15f;
  float CharMoveSwipeSec = 0.2f;
  float VirtualKeypadPlay = 5.0f;

  std::shared_ptr<ReqMoveAtI> m_pReqMoveAt;
  bool m_bTouchMoving = false;
  bool m_bSwipeMoving = false;
  bool m_bSwipeMovingBef = false;
  bool m_NotMoveTouch = false;
  eCHAR_MOVE_KEY_TYPE m_eMoveKeyType = eCHAR_MOVE_KEY_TYPE::SWIPE;
  eCHAR_MOVE_SWIPE_TYPE m_eSwipeType = eCHAR_MOVE_SWIPE_TYPE::SWIPE_NAV;
  engine::Vec2 m_vVirKPCenterPos{0.0f};

 private:
  // Step 4 of the frame's request: the scheme's reaction to the phase.
  void ApplyScheme(scr_03_91_FieldManagerCtrl& hub, int phase, engine::Vec2 pos, float held);
  void KeypadFrame(scr_03_91_FieldManagerCtrl& hub, engine::Vec2 pos, float held, bool firstRequest);
  // Step 6: whether this frame's touch belongs to a touch event or a sequence.
  bool IsCancelled(const scr_03_91_FieldManagerCtrl& hub, const scr_03_91_FieldEvSeqManagerCtrl* evSeq,
                   float held) const;
};
