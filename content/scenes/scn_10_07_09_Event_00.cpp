// The stand-in event in which stage 9 comes into view: a picture over the map for about
// three seconds, its caption appearing halfway.
#include "content/scenes/Scenes.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "screens/scr_10_13_WorldMapEventControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::ui::Anchors;

// Registers a timeline and the scene that plays it, the scene under the event name the world map
// controller defines. The build binds the caption node to the timeline's "Caption" track, then
// hands one director to both the event control and the sequence control. The track name is the
// link between build and registration, so a rename has to be made in both.
constexpr const char* kTimeline = "seq_10_07_09_Event_00";
constexpr double kSeconds = 3.0;
constexpr int kCanvasOrder = 30;  // over the map, under the menu bar and the fades
constexpr engine::Color kSky{0.35f, 0.45f, 0.70f, 1.0f};

void Build(engine::SceneBuilder& b) {
  auto root = b.Root(scr_02_WorldMapController::kEventSceneName);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  canvas.Child("Picture").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
      .With(ub::Image("Sprites/Img/spr_10_07_09_Event_00", kSky));
  // Starts inactive so that it stays hidden until the timeline's activation clip turns it on.
  auto caption = canvas.Child("Caption").With(ub::Rect(Anchors::Center, {0, -300}, {1400, 120}))
                     .With(ub::Text("9", 96)).Active(false);
  auto pd = root.Child("PD_Event").With(tl::DirectorSetup(kTimeline).Bind("Caption", caption.node()))
                .Get<tl::Director>();
  root.Add<scr_10_13_WorldMapEventControl>([&](scr_10_13_WorldMapEventControl& c) { c.m_AtachPD_Event = pd; });
  root.Add<scr_10_13_EventSequenceCtrl>([&](scr_10_13_EventSequenceCtrl& s) { s.m_AtachPD_Event = pd; });
}
}  // namespace

void RegisterWorldMapEventScene() {
  engine::Content::Timeline(kTimeline, [](tl::TimelineBuilder& t) {
    t.Duration(kSeconds);
    // The clip starts at 3.0 * 0.5 = 1.5 seconds. AfterPlay::Active leaves the caption showing
    // once the timeline is over, instead of hiding it again.
    t.Activation("Caption").Clip(kSeconds * 0.5, kSeconds).After(tl::AfterPlay::Active);
  });
  engine::Content::Scene(scr_02_WorldMapController::kEventSceneName, Build);
}

}  // namespace content
