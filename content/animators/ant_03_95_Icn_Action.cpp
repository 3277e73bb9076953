// The action icons' animator, and the registration of the field's animators.
#include <string>

#include "content/animators/FieldAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/scene/Content.h"

namespace content {
namespace anim = engine::anim;

namespace {
// fade: the picture's alpha falls to 0 over the out-state and is full in the others.
void BuildIcon(anim::ControllerBuilder& c, bool fade) {
  constexpr float kIn = 0.3f;
  constexpr float kOut = 0.2f;
  // The suffix keeps the clip names of the two variants apart.
  const auto name = [fade](const char* n) { return std::string(n) + (fade ? "_Fade" : ""); };
  c.Bool("iNear").Trigger("triTouch");
  auto& base = c.Layer("Base Layer");
  anim::ClipBuilder hide(1.0f, true);
  // Scale 0 hides the icon, and as this is the default state, an icon starts out hidden.
  hide.Scale("", anim::Curve3::Linear(0.0f, engine::Vec3(0.0f), 1.0f, engine::Vec3(0.0f)));
  base.State("Icn_Action_Hide", hide.Build(name("mot_03_95_Icn_Action_Hide"))).Default();
  anim::ClipBuilder in(kIn, false);
  in.Scale("", anim::Curve3::Linear(0.0f, engine::Vec3(0.0f), kIn, engine::Vec3(1.0f)));
  // The out clip leaves the alpha at 0, so the in clip sets it back to 1; otherwise the icon would
  // grow again while still transparent.
  if (fade) in.Alpha("", anim::Curve::Linear(0.0f, 1.0f, kIn, 1.0f));
  base.State("Icn_Action_IN", in.Build(name("mot_03_95_Icn_Action_IN")));
  anim::ClipBuilder lp(1.0f, true);
  lp.Scale("", anim::Curve3::Linear(0.0f, engine::Vec3(1.0f), 1.0f, engine::Vec3(1.0f)));
  base.State("Icn_Action_LP", lp.Build(name("mot_03_95_Icn_Action_LP")));
  anim::ClipBuilder out(kOut, false);
  out.Scale("", anim::Curve3::Linear(0.0f, engine::Vec3(1.0f), kOut, engine::Vec3(0.0f)));
  if (fade) out.Alpha("", anim::Curve::Linear(0.0f, 1.0f, kOut, 0.0f));
  base.State("Icn_Action_OUT", out.Build(name("mot_03_95_Icn_Action_OUT")));
  base.Transition("Icn_Action_Hide", "Icn_Action_IN").When("iNear");
  // A tap on an icon still hidden leaves no trigger behind for its next showing.
  base.Transition("Icn_Action_Hide", "Icn_Action_Hide").When("triTouch").ToSelf();
  base.Transition("Icn_Action_IN", "Icn_Action_LP").ExitTime(1.0f);
  // Conditions on one transition must hold together, so "touched or no longer near" takes two
  // transitions. The icon can leave this way even before it has fully grown.
  base.Transition("Icn_Action_IN", "Icn_Action_OUT").When("triTouch");
  base.Transition("Icn_Action_IN", "Icn_Action_OUT").When("iNear", anim::IfNot);
  base.Transition("Icn_Action_LP", "Icn_Action_OUT").When("triTouch");
  base.Transition("Icn_Action_LP", "Icn_Action_OUT").When("iNear", anim::IfNot);
  // Hide leads on to IN whenever iNear is set. After a tap with iNear still true, the icon
  // therefore shrinks for 0.2 s and then appears again; it stays hidden only once iNear is false.
  base.Transition("Icn_Action_OUT", "Icn_Action_Hide").ExitTime(1.0f);
}
}  // namespace

void BuildActionIconAnimator(anim::ControllerBuilder& c) { BuildIcon(c, false); }
void BuildActionIconFadeAnimator(anim::ControllerBuilder& c) { BuildIcon(c, true); }

// The cat's build function lives in its own source file but is registered here, so this one call
// from RegisterAll covers it and both icon variants.
void RegisterFieldAnimators() {
  engine::Content::Controller(kCatAnimator, BuildCatAnimator);
  engine::Content::Controller(kActionIconAnimator, BuildActionIconAnimator);
  engine::Content::Controller(kActionIconFadeAnimator, BuildActionIconFadeAnimator);
}

}  // namespace content
