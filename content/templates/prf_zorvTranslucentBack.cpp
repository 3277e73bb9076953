// The dimming backdrop behind pop-up screens: a canvas with a group alpha (faded by the
// component) and a dark full-screen panel that also keeps touches off the screen below.
#include "framework/zorvTranslucentBack.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

constexpr engine::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.6f};
}  // namespace

void RegisterTranslucentBackTemplate() {
  engine::Content::Template("prf_zorvTranslucentBack", [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152)).With(ub::Group(0.0f));
    auto panel = root.Child("Panel").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kPanelColor));
    auto image = panel.Get<engine::ui::Image>();
    root.Add<zorvTranslucentBack>([image](zorvTranslucentBack& b) { b.m_AtachImage_Panel = image; });
  });
}

}  // namespace content
