#pragma once
// Animators of the field's cat and action icons.
namespace engine::anim {
class ControllerBuilder;
}

namespace content {

// Layers "Base Layer", "FaceSync", "FaceAdd". "Idle_Def" and the five idle motions
// "Idle_01" to "Idle_05" entered on "iIdlePtn" 1 to 5 (all but 3 back to "Idle_Def" at
// their end; 3 loops until "iIdlePtn" changes or "IdleCancel"); "Walk" on "IsMove" with
// "OnFootStep" events; "FaceAdd_Wait" and "FaceAdd_Blink" on "iFaceAddPtn" 1.
inline constexpr const char* kCatAnimator = "Models/Animators/ant_03_00_Cat";
// "Icn_Action_Hide" (scale 0) -"iNear"-> "Icn_Action_IN" (0.3 s) -> "Icn_Action_LP"
// -"triTouch" or not "iNear"-> "Icn_Action_OUT" (0.2 s) -> "Icn_Action_Hide".
inline constexpr const char* kActionIconAnimator = "Objects/Animators/ant_03_95_Icn_Action";
// The same, its picture fading out as it goes (the tutorial's box icon).
inline constexpr const char* kActionIconFadeAnimator = "Objects/Animators/ant_03_95_Icn_Action_Fade";
inline constexpr int kCatLoopingIdle = 3;

void BuildCatAnimator(engine::anim::ControllerBuilder& c);
void BuildActionIconAnimator(engine::anim::ControllerBuilder& c);
void BuildActionIconFadeAnimator(engine::anim::ControllerBuilder& c);
void RegisterFieldAnimators();

}  // namespace content
