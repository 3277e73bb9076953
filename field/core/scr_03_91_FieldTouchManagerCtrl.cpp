// The first touch's phase and its held time.
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"

#include <vector>

#include "field/core/TouchEndWaiters.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

using TM = scr_03_91_FieldTouchManagerCtrl;

namespace {
// Reads the first touch on request, turns it into a four-state phase and wakes components that
// sleep until a touch ends. The waiting list is shared by every poller in the program. GetState
// empties it when it sees an ended touch, while ResumeTouchEndWaiters wakes the same components
// without taking them off.
std::vector<engine::Ref<engine::Component>> g_waitingForTouchEnd;
}  // namespace

void TM::deviUtilTouchScrnCtrl::ResumeAtNextTouchEnd(engine::Component& c) { g_waitingForTouchEnd.emplace_back(&c); }

void fieldcore::WaitForTouchEnd(engine::Component& c) {
  for (const auto& w : g_waitingForTouchEnd) {
    if (w.Get() == &c) return;
  }
  g_waitingForTouchEnd.emplace_back(&c);
}

void fieldcore::ResumeTouchEndWaiters() {
  // Iterates over a copy, because a resumed component may register again and grow the list during
  // the loop.
  const auto waiting = g_waitingForTouchEnd;
  for (const auto& w : waiting) {
    if (engine::Component* c = w.Get()) c->ResumeFrameHook();
  }
}

TM::deviUtilTouchScrnCtrl::eSTATE TM::deviUtilTouchScrnCtrl::GetState() {
  using engine::input::TouchPhase;
  m_eState = eSTATE::NONE;
  m_vPos = engine::Vec2(0.0f);
  if (!engine::Engine::HasCurrent() || engine::input::Touches::Count() < 1) return m_eState;
  const engine::input::Touch t = engine::input::Touches::At(0);
  m_vPos = t.position;
  switch (t.phase) {
    case TouchPhase::Began:
      m_eState = eSTATE::BEGAN;
      m_vPos_Began = m_vPos;
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      m_eState = eSTATE::MOVED;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      m_eState = eSTATE::ENDED;
      m_vPos_Ended = m_vPos;
      ++s_uTouchEnds;
      // The list is taken out before anyone is resumed, so a component that waits again from its
      // hook lands in the fresh list and is kept for the next touch end.
      auto waiting = std::move(g_waitingForTouchEnd);
      g_waitingForTouchEnd.clear();
      for (const auto& w : waiting) {
        if (engine::Component* c = w.Get()) c->ResumeFrameHook();
      }
      break;
    }
  }
  return m_eState;
}

void TM::CallUpdate() {
  using S = deviUtilTouchScrnCtrl::eSTATE;
  const S s = m_pTchCtrl->GetState();
  if (s == S::MOVED) {
    // MOVED is returned only after HasCurrent() held, so Current() can be used here.
    m_fSwipeSec += engine::Engine::Current().Time().delta;
  } else if (s == S::BEGAN) {
    m_fSwipeSec = 0.0f;
  }
}

engine::Vec2 TM::ToBand(engine::Vec2 pixels, engine::Vec2 screen) {
  const float w = screen.x, h = screen.y;
  float bw = w, bh = h, ox = 0.0f, oy = 0.0f;
  // On 2400x1080 the band is 1920 wide with ox = 240, so x = 240 gives 0 and x = 2160 gives 1. On
  // 1440x1080 it is 810 high with oy = 135. Pixels outside the band give values below 0 or above
  // 1.
  if (h * 16.0f / 9.0f < w) {
    bw = h * 16.0f / 9.0f;
    ox = (w - bw) * 0.5f;
  } else {
    bh = w * 9.0f / 16.0f;
    oy = (h - bh) * 0.5f;
  }
  if (bw <= 0.0f || bh <= 0.0f) return engine::Vec2(-1.0f);
  return {(pixels.x - ox) / bw, (pixels.y - oy) / bh};
}
