// The character's animator: one idle state per idle motion chosen by "iIdlePtn", and a
// walk whose clip raises the footsteps. The field character builds on this controller.
#include <string>

#include "content/models/CharaModels.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/core/Enum.h"
#include "screens/CharaSharedEnums.h"

namespace content {
namespace {
namespace anim = engine::anim;
using Idle = scr_03_92_FieldCharaCtrl_eIDOLING_MOTION;

constexpr const char* kHead = "Skeleton/Hips/Spine/Neck/Head";
constexpr const char* kHips = "Skeleton/Hips";

std::shared_ptr<anim::Clip> IdleClip(const std::string& name, int n) {
  // A head sway of its own size per motion, so the motions read apart on screen.
  const float tilt = 4.0f + 2.0f * float(n);
  anim::ClipBuilder k(2.0f, true);
  k.Rotation(kHead, anim::Curve3::Linear(0.0f, {0, 0, -tilt}, 1.0f, {0, 0, tilt}));
  return k.Build(name);
}

std::shared_ptr<anim::Clip> WalkClip() {
  anim::ClipBuilder k(1.0f, true);
  k.Position(kHips, anim::Curve3::Linear(0.0f, {0, 0, 0}, 0.5f, {0, 0.05f, 0}));
  k.Event(0.25f, "OnFootStep").Event(0.75f, "OnFootStep");
  return k.Build("mot_10_00_Chr_Walk");
}
}  // namespace

void RegisterCharaAnimator() {
  engine::Content::Controller(kCharaAnimator, [](anim::ControllerBuilder& c) {
    c.Int("iIdlePtn", 0);
    auto& base = c.Layer("Base Layer");
    for (const auto& [member, value] : engine::EnumMembers<Idle>()) {
      const std::string state = "Idle_" + member;
      auto& s = base.State(state, IdleClip("mot_10_00_Chr_" + state, value));
      if (value == 0) {
        s.Default();
        continue;
      }
      // Through the default idle both ways, so a state played from outside (the walk) stays.
      base.Transition("Idle_DEF", state).When("iIdlePtn", anim::Eq, float(value)).Duration(0.2f);
      base.Transition(state, "Idle_DEF").When("iIdlePtn", anim::NotEq, float(value)).Duration(0.2f);
    }
    base.State("Walk", WalkClip());
  });
}

}  // namespace content
