#include "content/RegisterAll.h"

#include "content/scenes/Scenes.h"

namespace content {

void RegisterAll() { RegisterBootScene(); }

}  // namespace content
