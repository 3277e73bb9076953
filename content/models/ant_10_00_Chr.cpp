// The character's animator, shared by every costume model: the standing idle "Idle_Def"
// with the eleven idle motions on "iIdlePtn" (the field's and the home's names of them are
// the same values), the home's loops after four of them, walk and run blended by "Blend" while
// "IsMove", the paint action on "iActPtn", the sequence motions on "iSeqMotPtn", and on
// the face layers the wait and a blink on "iFaceAddPtn". Walk and run raise the steps.
#include <string>

#include "content/models/CharaModels.h"
#include "content/models/FaceLayers.h"
#include "data/CharaSharedEnums.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/core/Enum.h"

namespace content {
namespace {
namespace anim = engine::anim;
using Idle = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;

constexpr const char* kHead = "Skeleton/Hips/Spine/Neck/Head";
constexpr const char* kHips = "Skeleton/Hips";
constexpr const char* kHand = "Skeleton/Hips/Spine/Arm_R";
constexpr float kBlend = 0.2f;

// The idle motions the idle-motion list gives loop times: they loop until the character
// lets them go; the others play once and end by themselves.
bool Loops(Idle m) {
  return m == Idle::SLEEPY || m == Idle::TONTON || m == Idle::SONG || m == Idle::SAMUI || m == Idle::SLEEP;
}

// The loops the home's character holds a motion in (the home clears "iIdlePtn" once one is
// reached); leaving them is the field's way out, a changed "iIdlePtn".
const char* HomeLoop(Idle m) {
  switch (m) {
    case Idle::SQUAT: return "mot_idoling_Squat_LP";
    case Idle::SLEEPY: return "Idle_Sleepy_LP";
    case Idle::SONG: return "Idle_Song_LP";
    case Idle::SLEEP: return "Idle_Sleep_LP";
    default: return nullptr;
  }
}

std::shared_ptr<anim::Clip> Sway(const std::string& name, float seconds, bool loop, float tilt) {
  anim::ClipBuilder k(seconds, loop);
  k.Rotation(kHead, anim::Curve3::Linear(0.0f, {0, 0, -tilt}, seconds, {0, 0, tilt}));
  return k.Build(name);
}

// Steps at a quarter and three quarters of the cycle.
std::shared_ptr<anim::Clip> StepClip(const std::string& name, float seconds, float bounce) {
  anim::ClipBuilder k(seconds, true);
  k.Position(kHips, anim::Curve3::Linear(0.0f, {0, 0.8f, 0}, seconds / 2.0f, {0, 0.8f + bounce, 0}));
  k.Event(seconds * 0.25f, "OnFootStep", "L").Event(seconds * 0.75f, "OnFootStep", "R");
  return k.Build(name);
}

std::shared_ptr<anim::Clip> ArmClip(const std::string& name, float seconds, bool loop, float lift) {
  anim::ClipBuilder k(seconds, loop);
  k.Rotation(kHand, anim::Curve3::Linear(0.0f, {0, 0, 0}, seconds, {-lift, 0, 0}));
  return k.Build(name);
}

void HomeLoops(anim::LayerBuilder& base);

void BaseLayer(anim::ControllerBuilder& c) {
  auto& base = c.Layer("BASE_LAYER");
  base.State("Idle_Def", Sway("mot_10_00_Chr_Idle_Def", 2.0f, true, 2.0f)).Default();
  for (const auto& [member, value] : engine::EnumMembers<Idle>()) {
    if (value == 0) continue;
    const std::string state = "Idle_" + member;
    const bool loop = Loops(static_cast<Idle>(value));
    // A sway of its own size per motion, so the motions read apart on screen.
    base.State(state, Sway("mot_10_00_Chr_" + state, 2.0f + 0.1f * float(value), loop, 4.0f + 2.0f * float(value)));
    base.Transition("Idle_Def", state).When("iIdlePtn", anim::Eq, float(value)).Duration(kBlend);
    base.Transition(state, "Idle_Def").When("IdleCancel").Duration(0.1f);
    base.Transition(state, "Idle_Def").When("iIdlePtn", anim::NotEq, float(value)).Duration(kBlend);
    // Held on: the loop the home's character waits in (the field never sets "IsHome").
    if (const char* lp = HomeLoop(static_cast<Idle>(value))) {
      base.Transition(state, lp).When("iIdlePtn", anim::Eq, float(value)).When("IsHome").ExitTime(1.0f).Duration(kBlend);
    }
    // At once, so the standing idle is seen before the request could enter it again.
    if (!loop) base.Transition(state, "Idle_Def").ExitTime(1.0f);
  }
  HomeLoops(base);
  base.State("Move").Blend("Blend", {{0.0f, StepClip("mot_10_00_Chr_Walk", 1.0f, 0.05f)},
                                     {1.0f, StepClip("mot_10_00_Chr_Run", 0.6f, 0.1f)}});
  base.AnyTransition("Move").When("IsMove").Duration(0.1f);
  base.Transition("Move", "Idle_Def").When("IsMove", anim::IfNot).Duration(kBlend);

  base.State("ACT_PAINT_IN", ArmClip("mot_10_00_Chr_Paint_In", 0.4f, false, 60.0f));
  base.State("ACT_PAINT_LP", ArmClip("mot_10_00_Chr_Paint_Lp", 1.2f, false, 70.0f));
  base.Transition("Idle_Def", "ACT_PAINT_IN").When("iActPtn", anim::Eq, float(kPaintActPtn)).Duration(0.1f);
  base.Transition("ACT_PAINT_IN", "ACT_PAINT_LP").ExitTime(1.0f);
  base.Transition("ACT_PAINT_LP", "Idle_Def").ExitTime(1.0f).Duration(kBlend);

  // Sequence motion n is line n of the list; line 0 stands for none.
  for (size_t n = 1; n < kCharaSeqMotions.size(); ++n) {
    const std::string state(kCharaSeqMotions[n]);
    base.State(state, ArmClip("mot_10_00_Chr_" + state, 1.0f, false, 30.0f + 10.0f * float(n)));
    base.AnyTransition(state).When("iSeqMotPtn", anim::Eq, float(n)).Duration(0.1f);
    base.Transition(state, "Idle_Def").ExitTime(1.0f).Duration(kBlend);
  }
}

void HomeLoops(anim::LayerBuilder& base) {
  for (Idle m : {Idle::SQUAT, Idle::SLEEPY, Idle::SONG}) {
    const std::string lp = HomeLoop(m);
    base.State(lp, Sway("mot_10_00_Chr_" + lp, 1.6f, true, 3.0f + float(m)));
    base.Transition(lp, "Idle_Def").When("iIdlePtn", anim::NotEq, float(m)).Duration(kBlend);
  }
  // The sleep wakes through its own way out, which the home waits for.
  base.State("Idle_Sleep_LP", Sway("mot_10_00_Chr_Idle_Sleep_LP", 3.0f, true, 1.5f));
  base.State("Idl_Sleep_OUT", Sway("mot_10_00_Chr_Idl_Sleep_OUT", 1.0f, false, 8.0f));
  base.Transition("Idle_Sleep_LP", "Idl_Sleep_OUT").When("iIdlePtn", anim::NotEq, float(Idle::SLEEP)).Duration(kBlend);
  base.Transition("Idl_Sleep_OUT", "Idle_Def").ExitTime(1.0f).Duration(0.3f);
}

void FaceLayers(anim::ControllerBuilder& c) {
  AddBlinkFaceLayers(c, "FACE_SYNC", "FACE_ADD", kHead, "Chr_Mot_Fac_Blink", 0.2f, 0.97f);
}
}  // namespace

void RegisterCharaAnimator() {
  engine::Content::Controller(kCharaAnimator, [](anim::ControllerBuilder& c) {
    c.Float("Blend", 0.0f).Bool("IsMove").Int("iActPtn").Int("iSeqMotPtn").Trigger("IdleCancel");
    c.Int("iIdlePtn", 0).Int("iFaceAddPtn", 0).Bool("IsHome");
    BaseLayer(c);
    FaceLayers(c);
  });
}

}  // namespace content
