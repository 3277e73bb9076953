// The carousel's selection frame, tap highlight and one-shot effects.
#include <utility>

#include "content/animators/HudAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/scene/Content.h"

namespace content {
namespace {
namespace anim = engine::anim;

// Up and back down again over one loop.
anim::Curve Pulse(float loop, float low, float high) {
  // The first and last keys are equal, so the loop repeats without a jump. With loop 0.4, low 0.25
  // and high 0.7 the value is 0.25 at 0 s, 0.7 at 0.2 s and 0.25 again at 0.4 s.
  return anim::Curve({{0.0f, low, 0.0f, 0.0f}, {loop / 2.0f, high, 0.0f, 0.0f}, {loop, low, 0.0f, 0.0f}});
}

// Alpha and scale follow Pulse with the same length, so the picture is largest just when it is
// most opaque. The scale starts from 1 and peaks at growTo.
void Looping(anim::ControllerBuilder& c, const char* clipName, float loop, float lowAlpha, float highAlpha,
             float growTo) {
  anim::ClipBuilder clip(loop, true);
  clip.Alpha("", Pulse(loop, lowAlpha, highAlpha));
  anim::Curve3 scale;
  scale.x = scale.y = Pulse(loop, 1.0f, growTo);
  scale.z = anim::Curve::Constant(1.0f);
  clip.Scale("", std::move(scale));
  c.Layer("Base Layer").State("Loop", clip.Build(clipName)).Default();
}

void BuildSelectFrame(anim::ControllerBuilder& c) { Looping(c, "ani_10_01_Icn_SelectFrame_Loop", 1.0f, 0.45f, 0.9f, 1.06f); }

void BuildHighlight(anim::ControllerBuilder& c) { Looping(c, "ani_10_01_Icn_Highlight_Loop", 0.4f, 0.25f, 0.7f, 1.1f); }

// The single state is the default and waits for no parameter, so the effect starts with its
// animator.
void BuildOneShot(anim::ControllerBuilder& c) {
  const float t = kHudOneShotEffectSec;
  anim::ClipBuilder clip(t, false);
  clip.Scale("", anim::Curve3::EaseInOut(0.0f, engine::Vec3(0.6f, 0.6f, 1.0f), t, engine::Vec3(1.3f, 1.3f, 1.0f)));
  // Fades out over the same time as the growth, so the clip ends fully transparent at its largest
  // size.
  clip.Alpha("", anim::Curve::Linear(0.0f, 1.0f, t, 0.0f));
  c.Layer("Base Layer").State("Play", clip.Build("ani_10_01_Icn_Eff_Play")).Default();
}
}  // namespace

void RegisterHudAnimators() {
  engine::Content::Controller(kHudSelectFrameAnimator, BuildSelectFrame);
  engine::Content::Controller(kHudHighlightAnimator, BuildHighlight);
  engine::Content::Controller(kHudOneShotEffectAnimator, BuildOneShot);
}

}  // namespace content
