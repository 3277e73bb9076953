// The screen fade: a full-screen black panel at "Canvas/FadePanel" under the control.
#include "content/templates/Templates.h"
#include "framework/zorvFadeControl.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// Above every screen, below the common canvas.
constexpr int kFadeCanvasOrder = 31000;
}  // namespace

void RegisterFadeTemplates() {
  engine::Content::Template(kFadeTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.Child("Canvas")
        .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kFadeCanvasOrder))
        .With(ub::Fit(2048, 1152))
        .Child("FadePanel")
        .With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
        .With(ub::Image("", engine::Color{0, 0, 0, 0}));
    root.Add<zorvFadeControl>();
  });
}

}  // namespace content
