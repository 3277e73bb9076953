// Quest 1's press-order switch of stage 8: two rest states with a press between them.
#include "content/animators/CaveAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"

namespace content {

namespace anim = engine::anim;

void BuildCavePushSwAnimator(anim::ControllerBuilder& c) {
  constexpr float kPress = 0.6f;
  constexpr float kBlend = 0.1f;
  const glm::vec3 up{0.0f, 0.1f, -0.05f};
  const glm::vec3 down{0.0f, -0.08f, -0.05f};
  // IsIdle starts out true, so a press brings the knob back up unless the bool is cleared first.
  c.Trigger("triPush").Bool("IsIdle", true);
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder idle(1.0f, true);
  idle.Position("Knob", anim::Curve3::Linear(0.0f, up, 1.0f, up));
  base.State("Idle", idle.Build("mot_03_08_PushSw_Idle")).Default();
  anim::ClipBuilder reIdle(1.0f, true);
  reIdle.Position("Knob", anim::Curve3::Linear(0.0f, down, 1.0f, down));
  base.State("ReIdle", reIdle.Build("mot_03_08_PushSw_ReIdle"));
  anim::ClipBuilder press(kPress, false);
  // The clip starts at up even when entered from ReIdle, so there the 0.1 s blend raises the knob
  // before it goes down again.
  press.Position("Knob", anim::Curve3::EaseInOut(0.0f, up, kPress, down));
  base.State("Press", press.Build("mot_03_08_PushSw_Press"));
  base.Transition("Idle", "Press").When("triPush").Duration(kBlend);
  base.Transition("ReIdle", "Press").When("triPush").Duration(kBlend);
  // IsIdle is tested at the end of the press, so it may still be changed while the clip runs. The
  // two conditions are opposites: one of them always holds, and the switch can't get stuck in
  // Press.
  base.Transition("Press", "Idle").ExitTime(1.0f).When("IsIdle", anim::If).Duration(kBlend);
  base.Transition("Press", "ReIdle").ExitTime(1.0f).When("IsIdle", anim::IfNot).Duration(kBlend);
}

void RegisterCaveAnimators() { engine::Content::Controller(kCavePushSwAnimator, BuildCavePushSwAnimator); }

}  // namespace content
