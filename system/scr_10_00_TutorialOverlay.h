#pragma once
// What the three home tutorials share: the timeline list, the touch-blocking mask, the
// overlay's canvas, the countdown, and timeline ends routed to PlayEndEventFunc.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
namespace engine::ui {
class Canvas;
}
class zorvPlayableDirector;

class scr_10_00_TutorialOverlay : public engine::Component {
 public:
  std::vector<engine::Ref<engine::timeline::Director>> m_TimeLineList;
  engine::Ref<engine::Node> m_CommonMask;
  engine::Ref<engine::ui::Canvas> m_Canvas;
  float m_WaitTime = 0.0f;

  // Advances the step on a timeline's end, then releases the wrapper.
  void PlayEndEventFunc(zorvPlayableDirector* wrapper);

 protected:
  // A missing timeline is skipped; an index outside the list is a content fault.
  void PlayIndex(int index, bool isEndEvent);
  virtual void OnTimelineEnd() = 0;
  void ShowMask(bool on);
  void SetSortingOrder(int order);
  // Counts down by the frame time; true once below 0.
  bool WaitElapsed();
};
