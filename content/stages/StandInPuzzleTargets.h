#pragma once
// Test stand-ins of the stage-6 and stage-7 pieces the puzzle track kinds call, for a
// stage that has none of its own: each call writes a trace line.
//   "field standin gate <GateID> map move"
//   "field standin rotation reset <degrees> <seconds>"
//   "field standin lever changed"
//   "field standin button <event> <button>"   (eBUTTON_EV_TYPE, eBUTTON_TYPE as numbers)
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

class StandInGateCtrl : public scr_03_06_PhtmForst_MapMoveObjCtrl {
 public:
  void CallOnTrigger() override;
};

class StandInRotPzlCtrl : public scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl {
 public:
  void ReqStartRotPzlResetMove(float deg, float sec) override;
};

class StandInLeverCtrl : public scr_03_07_Que02_GimickCtrl {
 public:
  void CallOnLeverDirChanged() override;
};

class StandInButtonsCtrl : public scr_03_07_Que03_GimickCtrl {
 public:
  void CallOnButtonEv(eBUTTON_EV_TYPE ev, eBUTTON_TYPE btn) override;
};

// Root "PuzzleStandIns" with the four; returns the gate's node, which a gate track binds.
engine::NodeBuilder AddStandInPuzzleTargets(engine::SceneBuilder& b);

}  // namespace content::standin
