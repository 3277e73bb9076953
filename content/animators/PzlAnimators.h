#pragma once
// Animators of the stage puzzles' switches.
namespace engine::anim {
class ControllerBuilder;
}

namespace content {

inline constexpr const char* kPzlSwitchAnimator = "Objects/Animators/ant_03_95_Pzl_Switch";
// "Idle" by default; the trigger "triPush" plays "Push" (0.3 s) and returns to "Idle".
void BuildPzlSwitchAnimator(engine::anim::ControllerBuilder& c);
void RegisterPzlAnimators();

}  // namespace content
