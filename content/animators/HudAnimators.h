#pragma once
// Animators of the field HUD's carousel.
namespace content {

// Loops the selection frame's glow at the main place.
inline constexpr const char* kHudSelectFrameAnimator = "UI/Animators/ant_10_01_Icn_SelectFrame";
// Loops the highlight of a tapped icon ("EffImage") and the click effect on it.
inline constexpr const char* kHudHighlightAnimator = "UI/Animators/ant_10_01_Icn_Highlight";
// One shot of 0.5 s: grows the effect while its image's colour fades out, then holds
// the last frame (the carousel hides the effect there).
inline constexpr const char* kHudOneShotEffectAnimator = "UI/Animators/ant_10_01_Icn_Eff_OneShot";
inline constexpr float kHudOneShotEffectSec = 0.5f;

void RegisterHudAnimators();

}  // namespace content
