#pragma once
// The pigment pickups the respawn manager places at spawn points, one template per
// pigment kind 0 to 8 (8 the rare one), and their animator: triggers "In", "Loop" and
// "Get", the take "ani_03_00_Obj_Pig_Get" of 0.5 s playing once.
//   <root>  tagged "Field_Pigment", the pickup control
//     Trigger    tagged "Field_Pigment", a trigger box the feet and taps meet
//     Model      the pickup's picture, Anim_PigObj
//     Effect     its glow, Anim_Effect
#include <array>

namespace content {

inline constexpr const char* kPigAnimator = "Objects/Animators/ant_03_00_Obj_Pig";
inline constexpr float kPigGetSeconds = 0.5f;
inline constexpr std::array<const char*, 9> kPigmentTemplates = {
    "prf_03_00_Obj_Pig_00", "prf_03_00_Obj_Pig_01", "prf_03_00_Obj_Pig_02",
    "prf_03_00_Obj_Pig_03", "prf_03_00_Obj_Pig_04", "prf_03_00_Obj_Pig_05",
    "prf_03_00_Obj_Pig_06", "prf_03_00_Obj_Pig_07", "prf_03_00_Obj_Pig_08_Rare"};
// The one kind whose pickup is collected without a sound.
inline constexpr int kSilentPigmentKind = 7;

void RegisterPigmentTemplates();

}  // namespace content
