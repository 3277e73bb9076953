#pragma once
// The player character's stand-in content: the costume model templates over one shared
// skeleton, their textures, the costume and motion icon sheets and the animator.
namespace content {

inline constexpr const char* kCharaAnimator = "Models/Animators/ant_10_00_Chr";

void RegisterCharaModels();
void RegisterCharaTextures();
void RegisterCharaIconSheets();
void RegisterCharaAnimator();

}  // namespace content
