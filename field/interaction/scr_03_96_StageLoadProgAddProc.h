#pragma once
// Load-progress add-procedures: a stage component whose action the stage manager runs
// once at the end of a stage load, setting stage objects by quest progress.
#include <functional>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_96_StageLoadProgAddProc_BaseCtrl : public engine::Component {
 public:
  // Finds the hub and clears the action; subclasses call it, then set their own.
  virtual void OnCreated();

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::function<void()> m_fpOnEndLoadProgress;

 protected:
  void OnCreate() override { OnCreated(); }
};

// Data only: when the quest reached the step (and, unless -1, has the sub-step bit),
// the first list goes on and then the second goes off.
class scr_03_96_StageLoadProgAddProc_Item : public engine::Component {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  MAIN_Q_TYPE m_MainQType = MAIN_Q_TYPE::NO_1;
  MAIN_Q_STEP m_MainQStep = MAIN_Q_STEP::STEP_00;
  int m_SubStep = -1;
  std::vector<engine::Ref<engine::Node>> m_EnableObjList;
  std::vector<engine::Ref<engine::Node>> m_DisableObjList;

  bool IsApply(const scr_03_91_FieldQueStepMngCtrl& steps) const;
};

class scr_03_96_StageLoadProgAddProc_Common : public scr_03_96_StageLoadProgAddProc_BaseCtrl {
 public:
  void OnCreated() override;
  // Items in order, so a later item wins for an object both list.
  void OnEndLoadProgress();

  std::vector<engine::Ref<scr_03_96_StageLoadProgAddProc_Item>> m_ItemList;
};
