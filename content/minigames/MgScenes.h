#pragma once
// The mini games' stand-in content: the boot scene, the common scene with its templates,
// timelines and animators, the frog jump's, sweets catch's and cannon shot's scenes.
namespace content {

inline constexpr const char* kMgStartTemplate = "prf_Mg_Start";
inline constexpr const char* kMgFinishTemplate = "prf_Mg_Finish";
inline constexpr const char* kMgSoundManagerTemplate = "prf_Mg_SoundManager";

void RegisterMgTemplates();
void RegisterMgCommonScene();
void RegisterFrogJumpScene();
void RegisterSweetsCatchScene();
void RegisterCanonShotScene();

}  // namespace content
