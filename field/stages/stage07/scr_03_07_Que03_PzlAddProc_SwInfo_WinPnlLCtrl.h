#pragma once
// One panel of the clock tower's window. Its place is the base's panel index; a tap asks
// the window where it may go and slides it there along the sphere between its start and
// the place's marker in ButtonMoveLerpSec; it may be tapped again once the slide is over.
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

class scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;

class scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  void Init() override;
  // The base's wait and touch, then the slide's step and the panel placed on its way.
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                  bool bIsEnableTch) override;
  bool IsEnableClick() override { return IsSlideOver(); }
  void CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl,
                   int pnlAdd) override;
  void SetPrm(scr_03_07_Que03_PzlAddProc_WinPnlLCtrl* parCtrl, float moveLerpSec);
  bool IsSlideOver() const { return m_iTagetIndex < 0 || m_fMoveLerpDeltaSec >= m_fMoveLerpSec; }

  engine::Ref<scr_03_00_FieldAudioClipData> PushSE_NotSlide;
  engine::Ref<scr_03_07_Que03_PzlAddProc_WinPnlLCtrl> m_pParCtrl;
  int m_iTagetIndex = -1;
  engine::Vec3 m_vBefPos{0.0f};
  engine::Vec3 m_vAftPos{0.0f};
  float m_fMoveLerpSec = 0.5f;
  float m_fMoveLerpDeltaSec = 0.5f;
};
