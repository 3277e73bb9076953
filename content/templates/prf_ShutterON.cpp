// The screenshot overlay's root: its SocialManager and the overlay itself. The share
// message and link are settings so that a release can change them without a build.
#include "content/templates/ShutterTemplate.h"
#include "data/ConstantDefines.h"
#include "online/SocialManager.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "screens/scr_00_30_CameraShareControl.h"

namespace content {

void RegisterShutterTemplate() {
  engine::Content::Template(kShutterONTemplate, [](engine::TemplateBuilder& t) {
    t.Root().Add<SocialManager>([](SocialManager& s) {
      using Settings = ConstantDefines::Settings;
      s.m_Album = kShutterAlbum;
      s.m_FileName = kShutterFileName;
      s.m_Message = Settings::Get(Settings::kShareMessage);
      s.m_Url = Settings::Get(Settings::kShareUrl);
    });
    t.Root().Add<scr_00_30_CameraShareControl>();
  });
}

}  // namespace content
