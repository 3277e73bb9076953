#pragma once
// The room editor's seal sheets and making window as builders the editor's scene places:
//   content::BuildSealSheetFrame(canvas);   // "SealSheetFrame" with its tabs and sheets
//   content::BuildSealMakeWindow(canvas);   // "SealMakeWindow" with its nine panels
// Sheets "SheetSet/prf_01_02_Seat_GrpS0001".."GrpS0038" hold one image per catalogue
// seal of the sheet (named as the seal, with its "_F" frame), on a fixed grid; the
// question group's "prf_01_02_Seat_Q001".."Q008" hold exactly the seals each question
// room's player must make (No101 first, No303 last).
#include "platform/scene/SceneBuilder.h"

namespace content {
inline constexpr const char* kSealSheetFrame = "SealSheetFrame";
inline constexpr const char* kSealMakeWindow = "SealMakeWindow";
void BuildSealSheetFrame(const engine::NodeBuilder& parent);
void BuildSealMakeWindow(const engine::NodeBuilder& parent);
}  // namespace content
