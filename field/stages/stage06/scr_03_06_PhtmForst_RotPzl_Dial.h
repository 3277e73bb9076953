#pragma once
// The forest's nested dials: a dial object holds its angle in whole degrees within
// [-180, 180]; a dial control turns its dial (and the dials linked to it) by a circular
// drag around its centre on screen, in steps of its turning step.
// Under --trace the puzzle writes "field rotpzl dials <large> <mid> <small>".
#include <vector>

#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

class scr_03_00_FieldAudioClipData;

class scr_03_06_PhtmForst_RotPzl_DialObjCtrl : public engine::Component {
 public:
  // d added, wrapped once: above 180 less 360, below -180 plus 360.
  void AddDeg(int d);
  void ResetDial(int v) { m_iDeg = v; }
  // To the nearest multiple of Adjust_Deg (halves up); the puzzle never calls it.
  void Adjust();
  void Reset() {}
  int GetDeg() const { return m_iDeg; }

  int Adjust_Deg = 15;
  int m_iDeg = 0;

 protected:
  void OnCreate() override { m_iDeg = 0; }
  // The scene's z angle, read in [0, 360) and truncated.
  void OnStart() override;
  void OnFrame() override;
};

class scr_03_06_PhtmForst_RotPzl_DialCtrl : public scr_03_95_TouchEventCtrl {
 public:
  enum class eSMALL_ROT_TYPE : int { NORMAL = 0, REVERSE = 1 };
  class SubDialObject {
   public:
    engine::Ref<scr_03_06_PhtmForst_RotPzl_DialObjCtrl> DialObj;
    eSMALL_ROT_TYPE SmallRotType = eSMALL_ROT_TYPE::NORMAL;
    float SmallRotMulti = 1.0f;
  };

  void OnClick() override;
  // The drag's angle from where it began, around the node's point on screen.
  int GetDeg() const;
  // One step of a drag; true when it turned the dials.
  bool CallUpdate();
  void AddDegDialObj(int deltaDeg);
  // The step from RotMin and the smallest link multiplier (at most 1).
  void CalcMinDeg();

  engine::Ref<scr_03_06_PhtmForst_RotPzl_DialObjCtrl> DialObj;
  std::vector<SubDialObject> ArraySubDialObj;
  engine::Ref<scr_03_00_FieldAudioClipData> RotSE;
  int RotMin = 8;
  bool m_bIsSwipe = false;
  engine::Vec2 m_vPosOnClick{0.0f};
  int m_iBefDeg = 0;
  int m_iMinDeg = 8;

 protected:
  void OnStart() override;
  void OnActivate() override;

 private:
  engine::Vec2 TouchPos() const;
};

namespace forestpzl {
// The signed angle in whole degrees from v to u about c (both screen points).
int DragDeg(engine::Vec2 touch, engine::Vec2 began, engine::Vec2 centre);
// d quantised to step: positive remainders half up, negative ones toward zero.
int Quantise(int d, int step);
int WrapDeg(int deg);
}  // namespace forestpzl
