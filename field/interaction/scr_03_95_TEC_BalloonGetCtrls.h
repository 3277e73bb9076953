#pragma once
// Balloons that hand out an item or a paint through their rule at a tap. The get-item
// balloon re-arms its rule whenever it opens; the get-paint balloon never does, and
// without a start sequence of its rule hides itself once the rule took the tap (a tap
// refused while another presentation is pending leaves it open and armed).
#include "field/interaction/scr_03_95_GetItemCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"

class scr_03_95_TEC_BalloonGetItemCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP GetAchieveMainQueStep() const { return GetItem.GetAchieveMainQueStep(); }
  scr_03_95_GetItemCtrl* GetGetItemCtrl() { return &GetItem; }

  scr_03_95_GetItemCtrl GetItem;

 protected:
  void OnCreate() override;
  void OnActivate() override;
};

class scr_03_95_TEC_BalloonGetPaintCtrl : public scr_03_95_TEC_BalloonCtrl {
 public:
  void OnClick() override;
  void OnStartSeq() { GetPaint.OnStartSeq(); }
  scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP GetAchieveMainQueStep() const { return GetPaint.GetAchieveMainQueStep(); }
  scr_03_95_GetPaintCtrl* GetGetPaintCtrl() { return &GetPaint; }

  scr_03_95_GetPaintCtrl GetPaint;

 protected:
  void OnCreate() override;
};
