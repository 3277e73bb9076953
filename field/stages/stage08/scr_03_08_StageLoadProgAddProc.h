#pragma once
// Stage 8's two load hooks, run once when a sub-stage has loaded:
//   _Frst  shows the object list of quest 3's step (list 1 at STEP_00 once its sub-step 1
//          is set); hides nothing. Under --trace: "field frst list <n>".
//   _Gate  shows the gates of an unbroken run of cleared quests from the first as cleared,
//          the next one open and later ones closed, over its records sorted by quest.
//          Under --trace: "field gate <n> cleared|open|closed" (n: quest number, 0 none).
#include <array>
#include <vector>

#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"

class scr_03_08_StageLoadProgAddProc_Frst : public scr_03_96_StageLoadProgAddProc_BaseCtrl {
 public:
  void OnCreated() override;
  void OnEndLoadProgress();
  // The list for quest 3's step and its sub-step 1.
  static int ListOf(scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP step, bool subStep1);

  std::vector<engine::Ref<engine::Node>> ArrayEnableObjectList_Step0;
  std::vector<engine::Ref<engine::Node>> ArrayEnableObjectList_Step1;
  std::vector<engine::Ref<engine::Node>> ArrayEnableObjectList_Step2;
  std::vector<engine::Ref<engine::Node>> ArrayEnableObjectList_Step3;
  std::vector<engine::Ref<engine::Node>> ArrayEnableObjectList_Step4;
};

class scr_03_08_StageLoadProgAddProc_Gate : public scr_03_96_StageLoadProgAddProc_BaseCtrl {
 public:
  using MAIN_Q_TYPE = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;
  using MAIN_Q_STEP = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;

  class GateCtrlI {
   public:
    engine::Ref<engine::Node> ObjDisable;
    engine::Ref<engine::Node> ObjEnable;
    engine::Ref<engine::Node> ObjAfterClear;
    MAIN_Q_TYPE MainQueType = MAIN_Q_TYPE::NONE;
    MAIN_Q_STEP ClearMainQueStep = MAIN_Q_STEP::NONE;
  };
  struct MainQueTypeComparer {
    bool operator()(const GateCtrlI& a, const GateCtrlI& b) const {
      return static_cast<int>(a.MainQueType) < static_cast<int>(b.MainQueType);
    }
  };

  void OnCreated() override;
  void OnEndLoadProgress();

  std::array<GateCtrlI, 4> ArrayGateCtrls;
};
