/*
 * Plays a tutorial's timelines by index and routes each requested end event to the derived class's
 * OnTimelineEnd. The mask and canvas helpers do nothing when their reference is empty.
 */
#include "system/scr_10_00_TutorialOverlay.h"

#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Clock.h"
#include "platform/core/Delegate.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

void scr_10_00_TutorialOverlay::PlayIndex(int index, bool isEndEvent) {
  if (index < 0 || index >= static_cast<int>(m_TimeLineList.size())) {
    engine::Log::Error("tutorial timeline {} outside the list of {}", index, m_TimeLineList.size());
    return;
  }
  engine::timeline::Director* d = m_TimeLineList[static_cast<size_t>(index)].Get();
  // An empty entry gets no wrapper, and so no end event follows.
  if (!d) return;
  zorvPlayableDirector* w = zorvPlayableDirector::_Create(d, true);
  if (isEndEvent) w->m_PlayEndEventHandler += engine::Bind(this, &scr_10_00_TutorialOverlay::PlayEndEventFunc);
}

void scr_10_00_TutorialOverlay::PlayEndEventFunc(zorvPlayableDirector* wrapper) {
  OnTimelineEnd();
  if (wrapper) wrapper->_Release();
}

void scr_10_00_TutorialOverlay::ShowMask(bool on) {
  if (engine::Node* m = m_CommonMask.Get()) m->Activate(on);
}

void scr_10_00_TutorialOverlay::SetSortingOrder(int order) {
  if (engine::ui::Canvas* c = m_Canvas.Get()) c->SetSortingOrder(order);
}

// Subtracts on each call, so call it once per frame. Landing exactly on 0 is not enough: 0.5 less
// 0.5 still answers false, and the next call with a positive frame time answers true.
bool scr_10_00_TutorialOverlay::WaitElapsed() {
  m_WaitTime -= engine::Clock::Delta();
  return m_WaitTime < 0.0f;
}
