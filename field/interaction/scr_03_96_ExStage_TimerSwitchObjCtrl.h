#pragma once
// Cycles a list of extra-stage objects, one switched on at a time, each for a random
// time within its own range; the timer holds while the field is paused or busy.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

class scr_03_91_FieldManagerCtrl;

class scr_03_96_ExStage_TimerSwitchObjCtrl : public engine::Component {
 public:
  struct SwitchObjectPARAM_I {
    engine::Ref<engine::Node> m_Obj;
    float m_fTimeMin = 0.0f;
    float m_fTimeMax = 0.0f;
  };

  // The entry at the index on with a fresh timer, every other entry off. An empty list
  // has nothing to switch.
  void UpdateEnableObj();

  std::vector<SwitchObjectPARAM_I> ArraySwitchObjects;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int m_iEnableIdx = 0;
  float m_fTimer = 0.0f;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
