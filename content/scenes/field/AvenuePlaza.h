#pragma once
// The plaza's own pieces (stage id 5, sub-stage 0), beside the way into the forest.
#include "platform/scene/SceneBuilder.h"

namespace content::avenue {

void AddPlazaPieces(engine::SceneBuilder& b);

}  // namespace content::avenue
