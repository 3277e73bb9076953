#pragma once
// Animators of stage 8's pieces.
namespace engine::anim {
class ControllerBuilder;
}

namespace content {

inline constexpr const char* kCavePushSwAnimator = "Objects/Animators/ant_03_08_PushSw";
// "Idle" by default; "triPush" plays "Press" (0.6 s, its child "Knob" dips: the press's
// root motion), which ends in "Idle" while the bool "IsIdle" is set and in "ReIdle"
// (the knob left down) while it is not; "ReIdle" takes "triPush" as "Idle" does. Every
// transition lasts 0.1 s.
void BuildCavePushSwAnimator(engine::anim::ControllerBuilder& c);
void RegisterCaveAnimators();

}  // namespace content
