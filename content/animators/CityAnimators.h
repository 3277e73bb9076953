#pragma once
// Animators of the city's power board (stage id 4).
namespace engine::anim {
class ControllerBuilder;
}

namespace content {

// A board panel: "Idle" by default; the trigger "Push" leads to "Turn" over a 0.1 s
// transition, "Turn" turns the panel -90 degrees in 0.5 s and returns to "Idle" at its end.
inline constexpr const char* kCityPanelAnimator = "Objects/Animators/ant_03_05_Panel";
// A board lamp: "Off" by default, "On" while the bool "On" is set (its child "Lit" shown).
inline constexpr const char* kCityLampAnimator = "Objects/Animators/ant_03_05_Lamp";
inline constexpr float kCityPanelTurnSec = 0.5f;
inline constexpr float kCityPanelPushSec = 0.1f;

void BuildCityPanelAnimator(engine::anim::ControllerBuilder& c);
void BuildCityLampAnimator(engine::anim::ControllerBuilder& c);
void RegisterCityAnimators();

}  // namespace content
