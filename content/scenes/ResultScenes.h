#pragma once
// The result screen's scenes: the boot scene "scn_10_12_Result_Boot" and the result
// scenes of the kinds ("scn_10_12_Result_StgClear", "scn_10_12_Result_StgClear_st9",
// "scn_10_12_Result_MGameClear"), their display templates and timelines; the nine clear
// events "scn_10_07_0N_Event_01". Registering them installs the result's system links.
namespace content {

inline constexpr const char* kResultPigTemplate = "prf_10_12_Result_Pig_";  // + pigment id
inline constexpr const char* kResultModelTemplate = "prf_10_12_Result_Model";
inline constexpr const char* kResultCountSeq = "seq_10_12_Result_Count";
inline constexpr const char* kResultCountEndSeq = "seq_10_12_Result_CountEnd";
inline constexpr const char* kResultItemAnimator = "Animators/ant_10_12_Result_MgItem";
inline constexpr double kResultCountSeconds = 0.15;
inline constexpr double kResultCountEndSeconds = 0.6;
inline constexpr double kClearEventSeconds = 3.0;

void RegisterResultScenes();
void RegisterClearEventScenes();

}  // namespace content
