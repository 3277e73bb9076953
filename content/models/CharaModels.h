#pragma once
// The player character's stand-in content: the costume model templates over one shared
// skeleton, their textures, the costume and motion icon sheets and the animator.
#include <array>
#include <string_view>

namespace content {

inline constexpr const char* kCharaAnimator = "Models/Animators/ant_10_00_Chr";
// The right-hand bone of the shared skeleton, where the brush hangs.
inline constexpr const char* kCharaRightHand = "Skeleton/Hips/Spine/Arm_R/Hand_R";
// "iActPtn" of the paint action.
inline constexpr int kPaintActPtn = 2;
// The sequence-motion list's lines (assets/Field/FieldCharSeqMotionList.txt): a motion's
// number is its line; line 0 stands for none.
inline constexpr std::array<std::string_view, 5> kCharaSeqMotions = {"Seq_None", "Seq_Surprise", "Seq_Nod",
                                                                     "Seq_Jump", "Seq_Wave"};

void RegisterCharaModels();
void RegisterCharaTextures();
void RegisterCharaIconSheets();
void RegisterCharaAnimator();

}  // namespace content
