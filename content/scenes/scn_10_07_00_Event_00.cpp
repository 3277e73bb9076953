// The opening event: one timeline of about four seconds over a still picture, its two
// captions shown one after the other; the screen stays awake while it is loaded.
#include "content/scenes/Scenes.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "screens/scr_10_13_OpeningEventControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::ui::Anchors;

constexpr const char* kScene = "scn_10_07_00_Event_00";
constexpr const char* kTimeline = "seq_10_07_00_Event_00";
constexpr const char* kFirstTrack = "Caption1";
constexpr const char* kSecondTrack = "Caption2";
constexpr float kSeconds = 4.0f;
// Half of kSeconds, so each caption gets two seconds. Both clips key their change at this one
// value, which leaves no gap or overlap between the captions.
constexpr float kSwap = 2.0f;
constexpr engine::Color kDusk{0.20f, 0.18f, 0.32f, 1.0f};

// Each clip runs the full four seconds and keys only its node's active state. The first is on at 0
// and off at 2, the second is off at 0 and on at 2.
void RegisterTimeline() {
  engine::Content::Timeline(kTimeline, [](engine::timeline::TimelineBuilder& t) {
    engine::anim::ClipBuilder first(kSeconds, false), second(kSeconds, false);
    first.Active("", {{0.0f, true}, {kSwap, false}});
    second.Active("", {{0.0f, false}, {kSwap, true}});
    t.Duration(kSeconds);
    // The track names are the link to the scene: the director in BuildEvent binds its caption
    // nodes by the same two constants.
    t.Animation(kFirstTrack).Clip(0.0, kSeconds, first.Build("seq_10_07_00_Caption1"));
    t.Animation(kSecondTrack).Clip(0.0, kSeconds, second.Build("seq_10_07_00_Caption2"));
  });
}

void BuildEvent(engine::SceneBuilder& b) {
  auto root = b.Root(kScene);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152));
  auto picture = canvas.Child("Img_Event").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kDusk));
  auto one = picture.Child("Caption1").With(ub::Rect(Anchors::Center, {0, 0}, {1800, 200}))
                 .With(ub::Text("Long ago, colour left the valley...", 72));
  // This caption has the same rectangle as the first, so it starts inactive; otherwise both texts
  // would lie over each other until the timeline sets their states.
  auto two = picture.Child("Caption2").With(ub::Rect(Anchors::Center, {0, 0}, {1800, 200}))
                 .With(ub::Text("...and a wisp set out to bring it back.", 72)).Active(false);
  auto pd = root.Child("PD_Event")
                .With(engine::timeline::DirectorSetup(kTimeline).Bind(kFirstTrack, one.node()).Bind(kSecondTrack, two.node()))
                .Get<engine::timeline::Director>();
  // Both controls on the root hold the same director, so what one does to its playback the other
  // sees.
  root.Add<scr_10_13_EventSequenceCtrl>([&](scr_10_13_EventSequenceCtrl& s) { s.m_AtachPD_Event = pd; });
  root.Add<scr_10_13_OpeningEventControl>([&](scr_10_13_OpeningEventControl& c) { c.m_AtachPD_Event = pd; });
}
}  // namespace

void RegisterOpeningEventScene() {
  // The timeline is registered under the name that the scene's DirectorSetup asks for, and ahead
  // of the scene that uses it.
  RegisterTimeline();
  engine::Content::Scene(kScene, BuildEvent);
}
}  // namespace content
