// The download screen: a plain backdrop with the state, count and size texts and four
// buttons the screen keeps hidden; its boot object beside the controller.
#include "content/scenes/Scenes.h"
#include "online/scr_00_40_AssetBundleDLScnCtrl.h"
#include "online/scr_00_40_AssetBundleDL_BootManager.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;
using Ctl = scr_00_40_AssetBundleDLScnCtrl;

constexpr engine::Color kBack{0.137f, 0.122f, 0.125f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.40f, 0.58f, 1.0f};

// The text starts empty; the returned builder lets the caller take the Text out and hand it to the
// controller.
engine::NodeBuilder Label(engine::NodeBuilder parent, const char* name, engine::Vec2 pos, int size) {
  return parent.Child(name).With(ub::Rect(Anchors::Center, pos, {1600, 100})).With(ub::Text("", size));
}

// Builds an image with a button on it and a label child stretched over it. The node is switched
// off only after its child is in place, and the returned builder still gives access to its Button,
// so the controller can hold a button that is not showing yet.
engine::NodeBuilder HiddenButton(engine::NodeBuilder parent, const char* name, engine::Vec2 pos, const char* label) {
  auto b = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {360, 110})).With(ub::Image("", kButton))
               .With(ub::Button());
  b.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(label, 44));
  b.Active(false);
  return b;
}

void BuildDownloadScreen(engine::SceneBuilder& b) {
  auto root = b.Root(Ctl::kSceneName);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152));
  canvas.Child("Img_Back").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBack));
  auto enable = Label(canvas, "TextIsEnableDL", {0, 240}, 64);
  auto count = Label(canvas, "TextCout", {0, 40}, 56);
  auto size = Label(canvas, "TextSize", {0, -80}, 56);
  // The four buttons share one row at a step of 400 units. Each is 360 wide, which leaves gaps of
  // 40, and the last one ends at 780 + 180 = 960, inside the 1024 units right of the centre.
  auto ok = HiddenButton(canvas, "Btn_DLOK", {-420, -330}, "OK");
  auto cancel = HiddenButton(canvas, "Btn_DLCancel", {-20, -330}, "Cancel");
  auto retry = HiddenButton(canvas, "Btn_Retry", {380, -330}, "Retry");
  auto clear = HiddenButton(canvas, "Btn_CacheClr", {780, -330}, "Clear");
  root.Child("AssetBundleDL_BootManager").Add<scr_00_40_AssetBundleDL_BootManager>();
  // Comes last because the setup reads the texts and buttons made above. It captures them by
  // reference, so it has to run before this function returns.
  root.Add<Ctl>([&](Ctl& c) {
    c.TextIsEnableDL = enable.Get<engine::ui::Text>();
    c.TextCout = count.Get<engine::ui::Text>();
    c.TextSize = size.Get<engine::ui::Text>();
    c.Btn_DLOK = ok.Get<engine::ui::Button>();
    c.Btn_DLCancel = cancel.Get<engine::ui::Button>();
    c.Btn_Retry = retry.Get<engine::ui::Button>();
    c.Btn_CacheClr = clear.Get<engine::ui::Button>();
  });
}
}  // namespace

void RegisterDownloadScreenScene() { engine::Content::Scene(Ctl::kSceneName, BuildDownloadScreen); }
}  // namespace content
