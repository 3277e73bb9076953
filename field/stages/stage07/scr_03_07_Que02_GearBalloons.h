#pragma once
// The seats' gear balloons: the get balloon takes the core gear out of its seat; the use
// balloon seats it (after m_WaitTime, or at once without one); the use-get balloon takes
// an item in and, a countdown later (at least one frame), takes the gear out.
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "platform/core/Object.h"

class scr_03_07_Que02_BlnGetGearCtrl : public scr_03_95_TEC_BalloonGetItemCtrl {
 public:
  void OnClick() override;

  engine::Ref<scr_03_07_Que02_GimickCtrl> m_pGimickCtrl;

 protected:
  void OnStart() override;
};

class scr_03_07_Que02_BlnUseGearCtrl : public scr_03_95_TEC_BalloonUseItemCtrl {
 public:
  using Seat = scr_03_07_Que02_GimickCtrl::eCORE_GEAR_SET_POS;

  void OnClick() override;

  Seat SetPos = Seat::DOWN_R;
  float m_WaitTime = 0.0f;
  bool m_IsGearStart = false;
  float m_NowTime = 0.0f;
  engine::Ref<scr_03_07_Que02_GimickCtrl> m_pGimickCtrl;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

class scr_03_07_Que02_BlnUseGetGearCtrl : public scr_03_95_TEC_BalloonUseItemGetItemCtrl {
 public:
  void OnClick() override;

  float m_WaitTime = 0.0f;
  engine::Ref<scr_03_07_Que02_GimickCtrl> m_pGimickCtrl;
  bool m_IsGearStart = false;
  float m_NowTime = 0.0f;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
