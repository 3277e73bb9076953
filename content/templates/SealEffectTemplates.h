#pragma once
// The seal peel and paste effect and its bubble, as the room editor's scene puts them:
//
//   engine::Spawn(engine::TemplateRef{content::kSealImageEffectTemplate}, canvas);
//
// The effect is a canvas image with its own material, the alpha curve and the drop sound;
// the bubble (kSealBubbleTemplate) plays one state to "EffectEnd" and goes away there.
namespace content {

inline constexpr const char* kSealImageEffectTemplate = "prf_01_02_SealImageEffect";
inline constexpr const char* kSealBubbleTemplate = "prf_01_02_Eff_Bubble";
inline constexpr const char* kSealBubbleAnimator = "ant_01_02_Eff_Bubble";
inline constexpr const char* kSealBubblePicture = "Home/spr_01_02_Eff_Bubble";
inline constexpr const char* kSealPeelSound = "Sounds/SE/snd_01_02_se_PeelMov";

void RegisterSealEffectTemplates();

}  // namespace content
