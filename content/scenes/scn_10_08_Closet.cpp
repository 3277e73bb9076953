// The closet "scn_10_08_Closet" on the shared icon-list layout.
#include "content/scenes/IconListScene.h"
#include "content/scenes/MenuPopups.h"
#include "platform/scene/Content.h"
#include "screens/scr_10_08_ClosetController.h"

namespace content {

void RegisterClosetScene() {
  engine::Content::Scene("scn_10_08_Closet", [](engine::SceneBuilder& b) {
    BuildIconListScreen<scr_10_08_ClosetController>(b, "scn_10_08_Closet");
  });
}

}  // namespace content
