#pragma once
// The stand-in stages' pieces for the character: foot-step sets for the default ground
// and for a sand patch on the ramp, the treasure box with its five sequence objects, and
// the sprite of the door balloon.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/SceneBuilder.h"

class scr_03_92_FieldCharFootStepEffCtrl;
namespace engine::render {
class Sprite;
}

namespace content::standin {

// The sand patch's ground tag.
inline constexpr const char* kSandTag = "Field_Sand";

// Root "FootStep" with the sets "Untagged" and kSandTag (each an effect and two clips),
// and the sand patch, a trigger lying on the ramp at x 1 to 3, depth 1.2 to 3.
std::vector<engine::Ref<scr_03_92_FieldCharFootStepEffCtrl>> AddStandInFootSteps(engine::SceneBuilder& b);
// Root "TreBox" with the treasure box and, under "Sequence", the five sequences its
// paint and completion tracks are re-pointed at.
void AddStandInTreBox(engine::SceneBuilder& b);
std::shared_ptr<engine::render::Sprite> StandInNotDoorOpenSprite();

}  // namespace content::standin
