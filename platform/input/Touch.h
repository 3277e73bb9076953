#pragma once
// Contacts as the game reads them: one snapshot per frame, taken in phase 2.
// Positions are screen pixels from the bottom-left corner, y up.
#include <vector>

#include "platform/core/Enum.h"
#include "platform/math/Vec.h"

namespace engine::input {

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};
  Vec2 delta{0.0f};        // since the previous snapshot
  Vec2 startPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  float heldTime = 0.0f;   // unscaled seconds since Began (0 in that frame)

  bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }
};

enum class TouchEventKind : int { Press = 0, Move, Release, Cancel };

struct TouchEvent {
  TouchEventKind kind = TouchEventKind::Press;
  int fingerId = 0;
  Vec2 position{0.0f};
};

// Events in, snapshots out. Every phase is seen for at least one frame: a press and a
// release in one frame give Began in that frame and Ended in the next; events of a
// finger that already ended in this frame wait for the next one. With multi-touch off
// only the first finger counts: others that touch while it is down are ignored until
// they lift.
class TouchTracker {
 public:
  void Push(const TouchEvent& e) { m_queue.push_back(e); }
  // Applies the queued events: the snapshot of this frame.
  void Snapshot(float unscaledDt);
  const std::vector<Touch>& Touches() const { return m_reported; }

  void SetMulti(bool on) { m_multi = on; }
  bool Multi() const { return m_multi; }
  // Where the pointer was last seen (hover included).
  Vec2 LastPosition() const { return m_last; }
  void SetHover(Vec2 p) { m_last = p; }
  // Every finger lifts at once (Canceled in the next snapshot): focus loss, background.
  void CancelAll();
  void Clear();

 private:
  struct Contact {
    Touch touch;
    Vec2 previous{0.0f};
    bool endPending = false;  // released in the frame it began
    TouchPhase endPhase = TouchPhase::Ended;
    Vec2 endPosition{0.0f};
  };
  Contact* Find(int id);

  std::vector<Contact> m_contacts;  // in the order they began
  std::vector<int> m_ignored;       // fingers that touched while multi-touch was off
  std::vector<TouchEvent> m_queue;
  std::vector<Touch> m_reported;
  Vec2 m_last{0.0f};
  bool m_multi = true;
};

}  // namespace engine::input
