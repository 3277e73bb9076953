#include "content/RegisterAll.h"

#include "content/scenes/Scenes.h"
#include "content/templates/ConsentWindows.h"
#include "content/templates/MessageWindows.h"
#include "content/templates/OverlayTemplates.h"
#include "content/templates/Templates.h"

namespace content {

void RegisterAll() {
  RegisterFadeTemplates();
  RegisterPlayableDirectorTemplate();
  RegisterTranslucentBackTemplate();
  RegisterMessageWindows();
  msgwin::RegisterConsentWindows();
  RegisterOverlayTemplates();
  RegisterBootScene();
  RegisterSystemScenes();
  RegisterCompanyLogoScene();
  RegisterPlaceholderScenes();
}

}  // namespace content
