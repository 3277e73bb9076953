// A switch that dips when pressed and comes back up.
#include "content/animators/PzlAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"

namespace content {

namespace anim = engine::anim;

// A press sets the trigger, which leads from Idle to Push; Push has no transition on it, so a
// press during the dip does not restart it.
void BuildPzlSwitchAnimator(anim::ControllerBuilder& c) {
  constexpr float kPush = 0.3f;
  c.Trigger("triPush");
  auto& base = c.Layer("Base Layer");
  base.State("Idle", anim::ClipBuilder(1.0f, true).Build("mot_03_95_Pzl_Switch_Idle")).Default();
  anim::ClipBuilder push(kPush, false);
  // Only y changes, from 1 to 0.8 over 0.3 s; the last key is the pressed height.
  push.Scale("", anim::Curve3::Linear(0.0f, {1, 1, 1}, kPush, {1, 0.8f, 1}));
  base.State("Push", push.Build("mot_03_95_Pzl_Switch_Push"));
  base.Transition("Idle", "Push").When("triPush");
  base.Transition("Push", "Idle").ExitTime(1.0f);
}

void RegisterPzlAnimators() { engine::Content::Controller(kPzlSwitchAnimator, BuildPzlSwitchAnimator); }

}  // namespace content
