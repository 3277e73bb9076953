// The two story-event scenes in front of a sub-stage: "scn_10_07_04_Event_00" (the train
// station of stage 4) and "scn_10_07_06_Event_00" (the avenue's list of stage 6). Each is
// a caption over a backdrop, the stage-event controller and its sequence object
// "seq_10_07_0N_Event_00", a three-second timeline that shows the caption and plays a
// sound.
#include <string>

#include "content/scenes/Scenes.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::ui::Anchors;
using Type = scr_03_91_FieldStageEventInfo::eEVENT_TYPE;

constexpr int kCanvasOrder = 30;  // over the field HUD, under the menu bar and the fades
constexpr double kEventSeconds = 3.0;

struct StageEvent {
  const char* scene;
  const char* sequence;
  const char* caption;
  Type type;
};
constexpr StageEvent kEvents[] = {
    {"scn_10_07_04_Event_00", "seq_10_07_04_Event_00", "The train is about to leave", Type::STG_04_00},
    {"scn_10_07_06_Event_00", "seq_10_07_06_Event_00", "Lost in the avenue", Type::STG_06_00},
};

void BuildEvent(engine::SceneBuilder& b, const StageEvent& e) {
  auto root = b.Root("StageEvent");
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder)).With(ub::Fit(2048, 1152));
  canvas.Child("Back").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", Color{0.86f, 0.90f, 0.95f, 1.0f}));
  auto caption = canvas.Child("Txt_Caption").With(ub::Rect(Anchors::Center, {0, 0}, {1600, 200}))
                     .With(ub::Text(e.caption, 90)).Active(false);
  auto seq = root.Child(e.sequence).With(engine::timeline::DirectorSetup(e.sequence).Bind("Caption", caption.node()));
  auto seqNode = seq.node();
  root.Add<scr_03_96_StageEventCtrl>([&](scr_03_96_StageEventCtrl& c) {
    c.EventType = e.type;
    c.SequenceObj = seqNode;
  });
}
}  // namespace

void RegisterStageEventScenes() {
  for (const StageEvent& e : kEvents) {
    engine::Content::Timeline(e.sequence, [](engine::timeline::TimelineBuilder& t) {
      t.Duration(kEventSeconds);
      t.Activation("Caption").Clip(0.2, kEventSeconds);
      t.Audio("Sound").Clip(0.0, kEventSeconds, "Sounds/snd_10_13_bgm_04_01_event");
    });
    engine::Content::Scene(e.scene, [&e](engine::SceneBuilder& b) { BuildEvent(b, e); });
  }
}

}  // namespace content
