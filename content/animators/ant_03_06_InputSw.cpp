// The plaza's input switch nudging its arrow up or down.
#include "content/animators/PlazaAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/scene/Content.h"

namespace content {

namespace anim = engine::anim;

namespace {
// The pressed arrow swells and settles back over the clip.
std::shared_ptr<anim::Clip> Press(const char* arrow, const char* name) {
  constexpr float k = kPlazaInputSwClipSec;
  anim::ClipBuilder c(k, false);
  // The clip begins at the full 1.35, so the growth itself comes from the 0.1 s blend out of Idle.
  // It ends at 1.0, the scale Idle holds, so the return makes no jump.
  c.Scale(arrow, anim::Curve3::EaseInOut(0.0f, {1.35f, 1.35f, 1.0f}, k, {1.0f, 1.0f, 1.0f}));
  return c.Build(name);
}
}  // namespace

// Both presses start from Idle only and there is no transition between Fwd and Rev, so one arrow
// finishes its 0.4 s before the other can move.
void BuildPlazaInputSwAnimator(anim::ControllerBuilder& c) {
  c.Trigger("Fwd");
  c.Trigger("Rev");
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder idle(1.0f, true);
  // Idle writes both arrows, which gives each press a rest scale to blend from, whichever arrow it
  // moves.
  idle.Scale("Arrow_Up", anim::Curve3::Constant({1.0f, 1.0f, 1.0f}));
  idle.Scale("Arrow_Down", anim::Curve3::Constant({1.0f, 1.0f, 1.0f}));
  base.State("Idle", idle.Build("mot_03_06_InputSw_Idle")).Default();
  base.State("Fwd", Press("Arrow_Up", "mot_03_06_InputSw_Fwd"));
  base.State("Rev", Press("Arrow_Down", "mot_03_06_InputSw_Rev"));
  base.Transition("Idle", "Fwd").When("Fwd").Duration(kPlazaInputSwBlendSec);
  base.Transition("Idle", "Rev").When("Rev").Duration(kPlazaInputSwBlendSec);
  base.Transition("Fwd", "Idle").ExitTime(1.0f);
  base.Transition("Rev", "Idle").ExitTime(1.0f);
}

void RegisterPlazaAnimators() { engine::Content::Controller(kPlazaInputSwAnimator, BuildPlazaInputSwAnimator); }

}  // namespace content
