#pragma once
// The Park's extra stage 0, in its object set "ExStage/Set_00": a crate whose balloon
// "bln_ExPark_Ship" plays the crate's sequence, whose pickup track hands out
// "STAGE01_SHIP" through the get-item window for the balloon's quest, and a pond
// whose balloon "bln_ExPark_Pond" wants that item: used, its sequence sets the boat on
// the pond, closes the balloon, and its completion clears the extra stage.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddParkExtraItems(engine::SceneBuilder& b);

}  // namespace content::standin
