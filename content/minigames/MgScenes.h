#pragma once
// The mini games' stand-in content: the boot scene, the common scene with its templates,
// timelines and animators, the frog jump's and sweets catch's scenes and a stand-in of the cannon shot's.
namespace content {

inline constexpr const char* kMgStartTemplate = "prf_Mg_Start";
inline constexpr const char* kMgFinishTemplate = "prf_Mg_Finish";
inline constexpr const char* kMgSoundManagerTemplate = "prf_Mg_SoundManager";

void RegisterMgTemplates();
void RegisterMgCommonScene();
void RegisterMgGameScenes();
void RegisterFrogJumpScene();
void RegisterSweetsCatchScene();

}  // namespace content
