// The loading overlays: a full-screen picture under a canvas group; the native-ad variants
// add the native-ad panel the ad is laid out on, the progress variant a bar and two cloud
// timelines.
#include <memory>

#include "content/objects/NativeAdPanel.h"
#include "content/templates/OverlayTemplates.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_LoadBase01Control.h"
#include "system/scr_10_00_LoadMoveControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// The same place in the draw order as the plain screen fade.
constexpr int kOverlayCanvasOrder = 31000;
// Registers the loading overlays on top of one shared look. Look builds the canvas, its fade group
// and the background, stores the group and picture in the control's base fields, and returns the
// canvas so that a variant can add its own nodes. Every variant calls it first, inside the
// callback that configures its control. What is added under that canvas fades together with the
// background, because the group sits on the canvas itself.
constexpr engine::Color kBgColor{0.93f, 0.91f, 0.86f, 1.0f};

// The canvas, its group and the picture; fills the overlay's look fields.
engine::NodeBuilder Look(engine::NodeBuilder root, scr_10_00_LoadBaseControl& c) {
  // Takes the base control type, so each variant's control can be passed directly; they have to
  // keep deriving from it.
  auto canvas = root.Child("Canvas")
                    .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kOverlayCanvasOrder))
                    .With(ub::Fit(2048, 1152))
                    .With(ub::Group(0.0f));
  auto bg = canvas.Child("Image_BG").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBgColor));
  // The group was created with alpha 0, so the overlay is built invisible and appears only when
  // this alpha is raised.
  c.m_AtachCanvasGroup = canvas.Get<engine::ui::GroupAlpha>();
  c.m_AtachImage_BG = bg.Get<engine::ui::Image>();
  return canvas;
}

engine::Ref<engine::timeline::Director> Timeline(engine::NodeBuilder parent, const char* name, double seconds) {
  // The asset is shared with the director's callback, so it stays alive after this function
  // returns. It has a length but no tracks, and the same name serves for both the asset and the
  // node.
  auto asset = std::make_shared<engine::timeline::TimelineAsset>(name);
  asset->SetDuration(seconds);
  return parent.Child(name).Add<engine::timeline::Director>([asset](engine::timeline::Director& d) {
    // Without this the clouds would start as soon as the overlay is enabled; the control decides
    // when to play them.
    d.SetPlayOnEnable(false);
    d.SetAsset(asset);
  });
}

void RegisterMove(const char* name, float adHeight) {
  // adHeight is captured by value because the template callback may run after RegisterMove has
  // returned.
  engine::Content::Template(name, [adHeight](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.Add<scr_10_00_LoadMoveControl>([&](scr_10_00_LoadMoveControl& c) {
      auto canvas = Look(root, c);
      // The placeholder frame and the native-ad panel are siblings under the canvas, and the
      // control keeps a reference to each.
      c.m_AtachObj_DummyCM =
          canvas.Child("DummyCM").With(ub::Rect(Anchors::Center, {0, 40}, {1200, adHeight})).With(ub::Image()).node();
      c.m_AtachNativeImage = BuildNativeAdPanel(canvas, 0);
    });
  });
}
}  // namespace

void RegisterLoadOverlayTemplates() {
  engine::Content::Template(kLoadBaseTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.Add<scr_10_00_LoadBaseControl>([&](scr_10_00_LoadBaseControl& c) { Look(root, c); });
  });
  // The two move templates differ only in name and in the height of the DummyCM frame, 400 against
  // 700 units; its width stays 1200.
  RegisterMove(kLoadMoveTemplate, 400.0f);
  RegisterMove(kLoadMove01Template, 700.0f);
  engine::Content::Template(kLoadBase01Template, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    root.Add<scr_10_00_LoadBase01Control>([&](scr_10_00_LoadBase01Control& c) {
      auto canvas = Look(root, c);
      auto bar = canvas.Child("Bar").With(ub::Rect(Anchors::Center, {0, -300}, {1200, 24}, {0.0f, 0.5f}));
      bar.With(ub::Image("", engine::Color{0.3f, 0.6f, 0.9f, 1.0f}));
      // The control receives the bar's layout, not its image, so progress is shown by changing the
      // bar's geometry.
      c.m_AtachRectT_BarProgress = bar.Get<engine::ui::RectLayout>();
      // The cloud timelines are kept as separate directors, 1 s for the first and 2 s for the
      // second, so each can be started on its own.
      c.m_AtachPD_IN = Timeline(canvas, "Cloud_IN", 1.0);
      c.m_AtachPD_LP = Timeline(canvas, "Cloud_LP", 2.0);
    });
  });
}

void RegisterOverlayTemplates() {
  RegisterLoadOverlayTemplates();
  RegisterAdOverlayTemplates();
}

}  // namespace content
