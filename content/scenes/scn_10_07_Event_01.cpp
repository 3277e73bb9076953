// The nine clear events: each scene is a caption over a backdrop and one timeline of about
// three seconds that shows the caption and plays the event music on the second music
// channel, with the clear-event controller and the keep-awake component.
#include <string>

#include "content/scenes/ResultScenes.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_13_EventSequenceCtrl.h"
#include "screens/scr_10_13_ResultEventControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::ui::Anchors;
using Event = scr_10_13_ResultEventControl;

constexpr int kCanvasOrder = 20;
constexpr Color kBack{0.95f, 0.93f, 0.86f, 1.0f};
constexpr Color kCaption{0.20f, 0.20f, 0.25f, 1.0f};

std::string TimelineName(int stage) { return "seq_10_07_0" + std::to_string(stage + 1) + "_Event_01"; }

void BuildEvent(engine::SceneBuilder& b, int stage) {
  const std::string name = Event::EventSceneName(stage);
  auto root = b.Root(name);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder)).With(ub::Fit(2048, 1152));
  canvas.Child("Back").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBack));
  auto caption = canvas.Child("Txt_Caption").With(ub::Rect(Anchors::Center, {0, 0}, {1600, 200}))
                     .With(ub::Text("STAGE " + std::to_string(stage + 1) + " CLEAR", 110)).Active(false);
  if (auto* text = caption.Get<engine::ui::Text>().Get()) text->SetColor(kCaption);
  // The gallery's replay takes its input through this button; the clear event does not use it.
  auto button = canvas.Child("Btn_Event").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                    .With(ub::Image("", Color{0, 0, 0, 0})).With(ub::Button()).Active(false);
  auto director = root.Child("PD_Event").With(engine::timeline::DirectorSetup(TimelineName(stage)).Bind("Caption", caption.node()))
                      .Get<engine::timeline::Director>();
  // The music sounds through the sound manager's second music channel, so the leaving step's
  // stop of that channel ends it.
  b.Later([director] {
    auto* sound = zorvUtil::SoundManager::Instance();
    auto player = sound ? sound->GetBgmSoundPlayer(zorvUtil::SoundManager::eBGM_LIST::BGM02) : nullptr;
    if (engine::timeline::Director* d = director.Get(); d && player) d->SetBinding("Music", player->m_Source.Get());
  });
  auto buttonRef = button.Get<engine::ui::Button>();
  root.Add<Event>([&](Event& e) { e.m_AtachPD_Event = director; });
  root.Add<scr_10_13_EventSequenceCtrl>([&](scr_10_13_EventSequenceCtrl& s) {
    s.m_AtachPD_Event = director;
    s.m_AtachBtn = buttonRef;
  });
}
}  // namespace

void RegisterClearEventScenes() {
  for (int stage = 0; stage < Event::kStageCount; ++stage) {
    engine::Content::Timeline(TimelineName(stage), [stage](engine::timeline::TimelineBuilder& t) {
      t.Duration(kClearEventSeconds);
      t.Activation("Caption").Clip(0.3, kClearEventSeconds);
      t.Audio("Music").Clip(0.0, kClearEventSeconds, "Sounds/snd_10_13_Bgm_0" + std::to_string(stage + 1) + "_Event");
    });
    engine::Content::Scene(Event::EventSceneName(stage), [stage](engine::SceneBuilder& b) { BuildEvent(b, stage); });
  }
}

}  // namespace content
