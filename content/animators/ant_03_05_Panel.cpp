// The city's board panel turning a quarter and its lamp lighting.
#include "content/animators/CityAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/scene/Content.h"

namespace content {

namespace anim = engine::anim;

// Idle holds the rotation at zero and Turn always runs from 0 to -90, so the controller doesn't
// add up quarter turns: after each push it is back at zero.
void BuildCityPanelAnimator(anim::ControllerBuilder& c) {
  c.Trigger("Push");
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder idle(1.0f, true);
  idle.Rotation("", anim::Curve3::Constant({0.0f, 0.0f, 0.0f}));
  base.State("Idle", idle.Build("mot_03_05_Pzl_Panel_Idle")).Default();
  anim::ClipBuilder turn(kCityPanelTurnSec, false);
  turn.Rotation("", anim::Curve3::EaseInOut(0.0f, {0.0f, 0.0f, 0.0f}, kCityPanelTurnSec, {0.0f, 0.0f, -90.0f}));
  base.State("Turn", turn.Build("mot_03_05_Pzl_Panel_Turn"));
  // Push is only taken from Idle, so a turn under way isn't restarted halfway.
  base.Transition("Idle", "Turn").When("Push").Duration(kCityPanelPushSec);
  base.Transition("Turn", "Idle").ExitTime(1.0f);
}

// The lamp follows a bool rather than a trigger, so it stays lit for as long as On is set. Both
// clips write the active flag of Lit, with a single key at time 0; without the key in Off, nothing
// here would hide the child again.
void BuildCityLampAnimator(anim::ControllerBuilder& c) {
  c.Bool("On");
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder off(1.0f, true);
  off.Active("Lit", {{0.0f, false}});
  base.State("Off", off.Build("mot_03_05_Pzl_Lamp_Off")).Default();
  anim::ClipBuilder on(1.0f, true);
  on.Active("Lit", {{0.0f, true}});
  base.State("On", on.Build("mot_03_05_Pzl_Lamp_On"));
  base.Transition("Off", "On").When("On", anim::If);
  base.Transition("On", "Off").When("On", anim::IfNot);
}

void RegisterCityAnimators() {
  engine::Content::Controller(kCityPanelAnimator, BuildCityPanelAnimator);
  engine::Content::Controller(kCityLampAnimator, BuildCityLampAnimator);
}

}  // namespace content
