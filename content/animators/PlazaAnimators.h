#pragma once
// Animators of the plaza's pieces (stage id 5, sub-stage 0).
namespace engine::anim {
class ControllerBuilder;
}

namespace content {

// An input switch: "Idle" by default; the trigger "Fwd" leads over a 0.1 s transition to
// "Fwd" (its child "Arrow_Up" swells and settles), "Rev" to "Rev" (the same of
// "Arrow_Down"); each lasts 0.4 s and returns to "Idle" at its end.
inline constexpr const char* kPlazaInputSwAnimator = "Objects/Animators/ant_03_06_InputSw";
inline constexpr float kPlazaInputSwClipSec = 0.4f;
inline constexpr float kPlazaInputSwBlendSec = 0.1f;

void BuildPlazaInputSwAnimator(engine::anim::ControllerBuilder& c);
void RegisterPlazaAnimators();

}  // namespace content
