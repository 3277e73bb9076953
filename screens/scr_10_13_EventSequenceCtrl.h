#pragma once
// Sits in every story-event scene and movie template: keeps the device screen awake while
// its scene is loaded and gives the system's sleep setting back when it goes, however the
// scene goes (its own leaving step or another screen's unload). The gallery's movie
// viewer plays the timeline and takes input through the button when it replays an event.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Button;
}

class scr_10_13_EventSequenceCtrl : public engine::Component {
 public:
  engine::Ref<engine::timeline::Director> m_AtachPD_Event;
  engine::Ref<engine::ui::Button> m_AtachBtn;

 protected:
  void OnStart() override;
  void OnDestroyed() override;
};
