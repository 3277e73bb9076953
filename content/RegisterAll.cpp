#include "content/RegisterAll.h"

#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"

namespace content {

void RegisterAll() {
  RegisterFadeTemplates();
  RegisterBootScene();
}

}  // namespace content
