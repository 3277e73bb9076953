/*
 * Each override only writes a trace line holding its arguments or gate number, so a test can see
 * that the call arrived; no piece moves or changes state.
 */
#include "content/stages/StandInPuzzleTargets.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"

namespace content::standin {

void StandInGateCtrl::CallOnTrigger() { fieldcore::Trace(fmt::format("standin gate {} map move", GateID)); }

void StandInRotPzlCtrl::ReqStartRotPzlResetMove(float deg, float sec) {
  fieldcore::Trace(fmt::format("standin rotation reset {} {}", deg, sec));
}

void StandInLeverCtrl::CallOnLeverDirChanged() { fieldcore::Trace("standin lever changed"); }

void StandInButtonsCtrl::CallOnButtonEv(eBUTTON_EV_TYPE ev, eBUTTON_TYPE btn) {
  fieldcore::Trace(fmt::format("standin button {} {}", static_cast<int>(ev), static_cast<int>(btn)));
}

engine::NodeBuilder AddStandInPuzzleTargets(engine::SceneBuilder& b) {
  auto root = b.Root("PuzzleStandIns");
  root.Child("RotPzl").Add<StandInRotPzlCtrl>();
  root.Child("Lever").Add<StandInLeverCtrl>();
  root.Child("Buttons").Add<StandInButtonsCtrl>();
  auto gate = root.Child("Gate");
  // The number appears in the trace, so this gate reports "standin gate 1 map move". Only the
  // gate's node is returned; the other three must be found through the root.
  gate.Add<StandInGateCtrl>([](StandInGateCtrl& g) { g.GateID = 1; });
  return gate;
}

}  // namespace content::standin
