// The field cat's animator.
#include <string>

#include "content/animators/FieldAnimators.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"

namespace content {
namespace {
namespace anim = engine::anim;
constexpr const char* kHead = "Head";

// Swings the head around z from -tilt to +tilt at constant speed over the whole clip.
std::shared_ptr<anim::Clip> Nod(const std::string& name, float seconds, bool loop, float tilt) {
  anim::ClipBuilder k(seconds, loop);
  k.Rotation(kHead, anim::Curve3::Linear(0.0f, {0, 0, -tilt}, seconds, {0, 0, tilt}));
  return k.Build(name);
}
}  // namespace

void BuildCatAnimator(anim::ControllerBuilder& c) {
  c.Int("iIdlePtn", 0).Int("iFaceAddPtn", 0).Trigger("IdleCancel").Bool("IsMove");
  auto& base = c.Layer("Base Layer");
  base.State("Idle_Def", Nod("mot_10_00_Cat_Idle_Def", 2.0f, true, 1.0f)).Default();
  for (int p = 1; p <= 5; ++p) {
    const std::string state = "Idle_0" + std::to_string(p);
    const bool loop = p == kCatLoopingIdle;
    // Higher patterns are longer and swing wider: pattern 1 lasts 1.75 s with a tilt of 5, pattern
    // 5 lasts 2.75 s with 13.
    base.State(state, Nod("mot_10_00_Cat_" + state, 1.5f + 0.25f * float(p), loop, 3.0f + 2.0f * float(p)));
    // Nothing here resets iIdlePtn, so a one-shot idle that has returned to Idle_Def is entered
    // again while the number still matches.
    base.Transition("Idle_Def", state).When("iIdlePtn", anim::Eq, float(p)).Duration(0.2f);
    base.Transition(state, "Idle_Def").When("IdleCancel").Duration(0.1f);
    if (loop) {
      // The looping idle gets no exit time. It leaves when the number changes, for example from 3
      // to 0, or on IdleCancel.
      base.Transition(state, "Idle_Def").When("iIdlePtn", anim::NotEq, float(p)).Duration(0.2f);
    } else {
      base.Transition(state, "Idle_Def").ExitTime(1.0f);
    }
  }
  anim::ClipBuilder walk(0.8f, true);
  walk.Position(kHead, anim::Curve3::Linear(0.0f, {0, 0.3f, 0.2f}, 0.4f, {0, 0.34f, 0.2f}));
  // The steps fall 0.4 s apart, also across the loop: 0.6 s is followed by 0.8 + 0.2 = 1.0 s.
  walk.Event(0.2f, "OnFootStep", "F").Event(0.6f, "OnFootStep", "B");
  base.State("Walk", walk.Build("mot_10_00_Cat_Walk"));
  // Starting from any state lets walking cut into every idle without a transition from each.
  base.AnyTransition("Walk").When("IsMove").Duration(0.1f);
  base.Transition("Walk", "Idle_Def").When("IsMove", anim::IfNot).Duration(0.2f);

  c.Layer("FaceSync").State("FaceSync_Def").Default();
  auto& add = c.Layer("FaceAdd");
  add.State("FaceAdd_Wait").Default();
  anim::ClipBuilder blink(0.2f, false);
  // The blink animates only the head's scale, while the base layer's clips use its rotation and
  // position, so they don't compete for a channel.
  blink.Scale(kHead, anim::Curve3::Linear(0.0f, {1, 1, 1}, 0.2f, {1, 0.96f, 1}));
  add.State("FaceAdd_Blink", blink.Build("mot_10_00_Cat_Face_Blink"));
  add.Transition("FaceAdd_Wait", "FaceAdd_Blink").When("iFaceAddPtn", anim::Eq, 1.0f);
  add.Transition("FaceAdd_Blink", "FaceAdd_Wait").ExitTime(1.0f);
}

}  // namespace content
