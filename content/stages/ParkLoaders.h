#pragma once
// The Park's asset loaders (stage id 0, first sub-stage): two sprites of one sheet, one
// sprite its sheet lacks ("Obj/Missing" naming "spr_03_01_Park_Missing") and a sound
// whose package "field_audio_03_01_missing" does not exist. The missing ones end
// ERR_END and the stage still completes.
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

void AddParkLoaders(engine::SceneBuilder& b);

}  // namespace content::standin
