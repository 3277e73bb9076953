// The company logo screen: the logo, the sound notice and its skip button.
#include "content/scenes/Scenes.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_00_50_CompanyLogoCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

void BuildLogo(engine::SceneBuilder& b) {
  auto root = b.Root("scn_00_50_CompanyLogo");
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152));
  auto logo = canvas.Child("Logo").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", engine::Color::White));
  logo.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("Wispfell", 96));
  // Logo and notice both stretch over the whole canvas, so they can only be seen one at a time,
  // not side by side.
  auto intro = canvas.Child("BGMIntro").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", engine::Color::Black));
  intro.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("This game is best played with sound.", 48));
  // The image has zero alpha, so it draws nothing, yet it gives the button a surface the size of
  // the canvas: a tap anywhere reaches it.
  auto skip = canvas.Child("BGMIntroSkipBTN")
                  .With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                  .With(ub::Image("", engine::Color{0, 0, 0, 0}))
                  .With(ub::Button());
  // The controller gets the nodes themselves, not their images or button, so it can switch each
  // part together with its children. All three are still active when this builder ends.
  root.Add<scr_00_50_CompanyLogoCtrl>([&](scr_00_50_CompanyLogoCtrl& c) {
    c.m_AtachObject_Logo = logo.node();
    c.m_AtachObject_BGMIntro = intro.node();
    c.m_AtachObject_BGMIntroSkipBTN = skip.node();
  });
}
}  // namespace

void RegisterCompanyLogoScene() { engine::Content::Scene("scn_00_50_CompanyLogo", BuildLogo); }
}  // namespace content
