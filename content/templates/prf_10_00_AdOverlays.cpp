// The interstitial, rewarded-video, connecting-indicator, seal-making and skip-button
// overlays: each a canvas of its own above the screens, with the nodes its code names.
#include <memory>

#include "content/templates/OverlayTemplates.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Track.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_EventSkipButtonControl.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "system/scr_10_00_SealMakeLoadingCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

// Registers the overlay templates that sit above the ordinary screens, each with its own canvas
// and a fixed draw order. The Canvas and Shade helpers give them the same 2048 by 1152 fit and
// full-screen panels. Where an overlay has a control component, it goes on the template root and
// is given references to the nodes, director or button built just before it. Those parts therefore
// have to exist before the component is added.
constexpr int kSkipOrder = 20000;
constexpr int kSealOrder = 30000;
// The orders from here on are spaced by 100, so the rewarded view covers the interstitial and the
// connecting indicator covers both. All of them lie above the seal and skip canvases.
constexpr int kInterstatialOrder = 30500;
constexpr int kRewardOrder = 30600;
constexpr int kNikukyuOrder = 30700;
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

engine::NodeBuilder Canvas(engine::NodeBuilder parent, const char* name, int order) {
  return parent.Child(name).With(ub::Canvas(engine::ui::CanvasMode::Overlay, order)).With(ub::Fit(2048, 1152));
}
// A full-screen panel that also keeps touches off the screen below.
engine::NodeBuilder Shade(engine::NodeBuilder parent, const char* name, engine::Color color = kShade) {
  // Stretch anchors with zero position and size make the panel follow its parent's full area; the
  // empty sprite name leaves just the tint.
  return parent.Child(name).With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", color));
}
}  // namespace

void RegisterAdOverlayTemplates() {
  engine::Content::Template(kInterstatialTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    auto canvas = Canvas(root, "Canvas", kInterstatialOrder);
    auto top = Shade(canvas, "Top");
    // The lambda holds a shared pointer to the asset, so the asset outlives this builder call. It
    // gets a length of half a second and no tracks here.
    auto asset = std::make_shared<engine::timeline::TimelineAsset>("tl_10_00_Interstatial_IN");
    asset->SetDuration(0.5);
    auto dir = root.Child("Seq_In").Add<engine::timeline::Director>([asset](engine::timeline::Director& d) {
      // The director stays idle when the overlay is enabled; the control starts it through
      // Seq_InDrct.
      d.SetPlayOnEnable(false);
      d.SetAsset(asset);
    });
    root.Add<scr_10_00_InterstatialControl>([&](scr_10_00_InterstatialControl& c) {
      c.Seq_InDrct = dir;
      c.TopObj_InDrct = top.node();
    });
  });
  engine::Content::Template(kRewardViewTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    Shade(Canvas(root, "Canvas", kRewardOrder), "Panel");
    root.Add<scr_10_00_RewardViewControl>();
  });
  engine::Content::Template(kNikukyuTemplate, [](engine::TemplateBuilder& t) {
    auto canvas = Canvas(t.Root(), "Canvas", kNikukyuOrder);
    // There is no Shade here, so unlike the other ad overlays this one puts only a 160 by 160
    // picture at the centre and leaves the rest of the screen uncovered.
    canvas.Child("Nikukyu").With(ub::Rect(Anchors::Center, {0, 0}, {160, 160})).With(ub::Image());
  });
  engine::Content::Template(kLoadSealTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    // The group starts at alpha 0, so the whole seal overlay is invisible until something raises
    // it.
    auto main = Canvas(root, "Canvas_Main", kSealOrder).With(ub::Group(0.0f));
    // An opaque colour replaces the default 60% shade, hiding the screen behind completely once
    // the group is faded in.
    Shade(main, "Panel_BG", engine::Color{0.93f, 0.91f, 0.86f, 1.0f});
    auto cm = main.Child("CMWindow").With(ub::Rect(Anchors::Center, {0, 10}, {1200, 500})).With(ub::Image());
    auto loop = main.Child("Seq_Loop").With(ub::Rect(Anchors::Center, {0, -380}, {300, 300})).With(ub::Image());
    // Occupies the same place and size as Seq_Loop but starts inactive, so the two can be swapped
    // without anything moving.
    auto end = main.Child("Seq_End").Active(false).With(ub::Rect(Anchors::Center, {0, -380}, {300, 300}));
    end.With(ub::Image());
    root.Add<scr_10_00_SealMakeLoadingCtrl>([&](scr_10_00_SealMakeLoadingCtrl& c) {
      c.m_CMWindow = cm.node();
      c.m_LoopSeqObj = loop.node();
      c.m_EndSeqObj = end.node();
    });
  });
  engine::Content::Template(kEventSkipBtnTemplate, [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    // The negative offsets are measured from the top-right corner: 200 units left and 150 down,
    // which keeps the button on screen.
    auto btn = Canvas(root, "Canvas", kSkipOrder)
                   .Child("Btn_Skip")
                   .With(ub::Rect(Anchors::TopRight, {-200, -150}, {240, 96}))
                   .With(ub::Image())
                   .With(ub::Button());
    root.Add<scr_10_00_EventSkipButtonControl>(
        [&](scr_10_00_EventSkipButtonControl& c) { c.m_AtachBtn_Skip = btn.Get<engine::ui::Button>(); });
  });
}

}  // namespace content
