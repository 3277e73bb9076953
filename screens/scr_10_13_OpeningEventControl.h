#pragma once
// The opening event after the tutorial stage: plays the event's timeline once and then
// hands over to the tutorial result. The tutorial stage's pigments do not carry over; the
// result hands out the opening's own gift.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
class zorvPlayableDirector;

class scr_10_13_OpeningEventControl : public engine::Component {
 public:
  engine::Ref<engine::timeline::Director> m_AtachPD_Event;
  engine::Ref<zorvPlayableDirector> m_Ppd;
  bool m_bIsComp = false;

  // Once: releases the timeline if it still plays and requests the tutorial result.
  void _Complete();

 protected:
  void OnStart() override;
};
