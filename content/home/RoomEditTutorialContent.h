#pragma once
// The room-edit lesson's object, a root of the home scene so that it exists before the
// editor opens, and the seal-delete lesson's template.
#include "platform/scene/SceneBuilder.h"

namespace content {

inline constexpr const char* kSealDelTemplate = "prf_01_04_Tut_SealDel";

void BuildRoomEditTutorial(engine::SceneBuilder& b);
void RegisterRoomEditTutorial();

}  // namespace content
