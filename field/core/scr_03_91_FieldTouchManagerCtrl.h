#pragma once
// The field's screen-touch poller: the device's first touch as a four-state phase with
// its positions and the time it has been held. Stepped once per frame by its owner (the
// hub, the tutorial guides, the closet, mini games); further fingers are ignored.
#include <cstdint>
#include <memory>

#include "platform/math/Vec.h"

namespace engine {
class Component;
}

class scr_03_91_FieldTouchManagerCtrl {
 public:
  class deviUtilTouchScrnCtrl {
   public:
    enum class eSTATE : int { NONE = 0, BEGAN = 1, MOVED = 2, ENDED = 3 };

    // Polls the device's first touch into the fields below and returns the phase.
    // Stationary counts as MOVED, Canceled as ENDED; no touch is NONE at (0, 0).
    eSTATE GetState();

    // Touches polled ENDED so far, by any poller. A component whose per-frame hook has
    // nothing to do until a touch ends pauses it and waits: the next poll that finds a
    // touch ended resumes every one waiting.
    static uint64_t TouchEnds() { return s_uTouchEnds; }
    static void ResumeAtNextTouchEnd(engine::Component& c);

    eSTATE m_eState = eSTATE::NONE;
    engine::Vec2 m_vPos{0.0f};
    engine::Vec2 m_vPos_Began{0.0f};
    engine::Vec2 m_vPos_Ended{0.0f};

   private:
    static inline uint64_t s_uTouchEnds = 0;
  };

  virtual ~scr_03_91_FieldTouchManagerCtrl() = default;
  // Polls the phase, then counts the held time: 0 on BEGAN, + the frame time on MOVED,
  // kept as it was otherwise.
  virtual void CallUpdate();
  // Screen pixels (origin bottom left) to fractions of the 16:9 area centred on a screen
  // of that size: h*16/9 wide when that is less than w, else w*9/16 high; (-1, -1) for an
  // empty screen.
  static engine::Vec2 ToBand(engine::Vec2 pixels, engine::Vec2 screen);
  // Polls the phase only.
  void Update_GetTchScrn() { m_pTchCtrl->GetState(); }

  std::shared_ptr<deviUtilTouchScrnCtrl> m_pTchCtrl = std::make_shared<deviUtilTouchScrnCtrl>();
  float m_fSwipeSec = 0.0f;
};
