#pragma once
// The slider switch of a placement puzzle: each tap walks its button one place along the
// track, turning back at either end; the button stands at the height of its place's
// marker. Under --trace: "field slider <place>" after each step.
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "platform/core/Object.h"

class scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl : public scr_03_95_PzlAddProc_SwitchInfoBaseCtrl {
 public:
  enum class eMOVE_DIR : int { UP = 0, DOWN = 1 };

  void Init() override;
  void CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime, float clickWait,
                  bool bIsEnableTch) override;
  // A place outside the panels or the markers is clamped (Warning) before it is used.
  void SetNowTransPos();

  engine::Ref<engine::Node> ButtonObject;
  std::vector<engine::Ref<engine::Node>> ArrayButtonPosition;
  eMOVE_DIR m_eMovDir = eMOVE_DIR::UP;

 private:
  int m_iWarnedIdx = -1;
};
