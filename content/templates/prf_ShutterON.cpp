// The screenshot overlay's root with its SocialManager; the share message and link are
// settings so that a release can change them without a build.
#include "content/templates/ShutterTemplate.h"
#include "data/ConstantDefines.h"
#include "online/SocialManager.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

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
  });
}

}  // namespace content
