// The sketch book "scn_10_14_SketchBook" on the shared icon-list layout.
#include "content/scenes/IconListScene.h"
#include "content/scenes/MenuPopups.h"
#include "platform/scene/Content.h"
#include "screens/scr_10_14_SketchBookController.h"

namespace content {

void RegisterSketchBookScene() {
  engine::Content::Scene("scn_10_14_SketchBook", [](engine::SceneBuilder& b) {
    BuildIconListScreen<scr_10_14_SketchBookController>(b, "scn_10_14_SketchBook");
  });
}

}  // namespace content
