#pragma once
// One hanging pot of the entrance: its height, its counter pot's, its barrels' place and
// both wires' lengths come from one marker per step, and a move blends them linearly
// from the current step's markers to the target's over a fixed time, whatever its length.
// The counter pot takes the markers from the other end (n-1-i). Only the action icon of
// the current step can be seen and touched.
#include <vector>

#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
namespace physics2d {
class Collider2D;
}
namespace render {
class SpriteView;
}
}  // namespace engine

class scr_03_07_Que01_PotCtrl : public engine::Component {
 public:
  using ePUT_GOODS = scr_03_07_Que01_PotMng::ePUT_GOODS;

  class PotObjectI {
   public:
    engine::Ref<engine::Node> PotObject;
    engine::Ref<engine::Node> WireObject;
  };
  class MovePotObjectI : public PotObjectI {
   public:
    engine::Ref<engine::Node> BarrelObject_L;
    engine::Ref<engine::Node> BarrelObject_R;
    engine::Ref<engine::Node> KeyObject;
    engine::Ref<engine::Node> SmallIceObject;
    engine::Ref<engine::Node> BigIceObject;
  };

  void Init(scr_03_91_FieldManagerCtrl* fieldMng);
  void CallUpdate(float deltaTime);
  // Straight to the step (no move).
  void SetPos(int idx);
  void SetPos(engine::Vec3 movPotPos, engine::Vec3 removPotPos, engine::Vec3 movBarrelPos, engine::Vec3 moveWireScale,
              engine::Vec3 removeWireScale);
  // The flag is not read: the icon of the current step, and no other, is shown.
  void SetVisibleActionIcon(bool StageStart = false);
  void PutON(ePUT_GOODS goods);
  // The first equal entry.
  void PutOFF(ePUT_GOODS goods);
  void ClearGoods();
  void UpdateObjectActivation();
  // Sets a target directly: false (and no target) for the current step.
  bool ReqMoveAt(int idx, float time);
  // What the weighing rule starts: target, elapsed time 0, total time.
  void StartMove(int idx, float time);
  void CancelMove() { m_iMoveAtPosIdx = -1; }
  bool Has(ePUT_GOODS goods) const;
  int StepCount() const { return static_cast<int>(ArrayPotPos.size()); }
  int LastStep() const { return StepCount() - 1; }
  bool IsStep(int idx) const { return idx >= 0 && idx < StepCount(); }

  std::vector<engine::Ref<engine::Node>> ArrayActiveAI;
  std::vector<engine::Ref<engine::Node>> ArrayPotPos;
  std::vector<engine::Ref<engine::Node>> ArrayBarrelPos;
  MovePotObjectI MovePot;
  PotObjectI ReMovePot;
  // Which pot this is, for the trace lines.
  scr_03_07_Que01_PotMng::ePOT Pot = scr_03_07_Que01_PotMng::ePOT::L;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int m_iPosIdx = 0;
  int m_iMoveAtPosIdx = -1;
  float m_fPosLerpTime = 0.0f;
  float m_fPosLerpTimeMax = 0.0f;
  std::vector<ePUT_GOODS> m_lstPutGoods;

 protected:
  // Activation of the goods, then the icons' renderer and collider cache.
  void OnStart() override;

 private:
  engine::Vec3 MarkerPos(int idx) const;
  engine::Vec3 MarkerScale(int idx) const;
  engine::Vec3 BarrelPos(int idx) const;
  void TraceGoods() const;

  std::vector<engine::Ref<engine::render::SpriteView>> m_aryIconSprites;
  std::vector<engine::Ref<engine::physics2d::Collider2D>> m_aryIconColliders;
};
