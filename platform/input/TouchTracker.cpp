/*
 * Turns queued touch events into one list of contacts per frame. Push only queues; Snapshot ages
 * the known contacts, applies the queue in order, carries over events that must wait, and rebuilds
 * the list that Touches returns. That list therefore stays unchanged between snapshots, and
 * CancelAll takes effect only at the next one.
 */
#include <algorithm>

#include "platform/input/Touch.h"

namespace engine::input {
namespace {
bool Finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

TouchTracker::Contact* TouchTracker::Find(int id) {
  for (auto& c : m_contacts) {
    if (c.touch.fingerId == id) return &c;
  }
  return nullptr;
}

void TouchTracker::Snapshot(float dt) {
  // These were reported as finished last time, so they have had their frame and can go.
  std::erase_if(m_contacts, [](const Contact& c) { return Finished(c.touch.phase); });
  for (auto& c : m_contacts) {
    c.previous = c.touch.position;
    c.touch.heldTime += dt;
    c.touch.delta = Vec2(0.0f);
    // Second half of a quick tap. Pressed at (10, 10) and released at (14, 10) in one frame, it
    // reports Began at (10, 10), then here Ended at (14, 10) with delta (4, 0).
    if (c.endPending) {
      c.endPending = false;
      c.touch.phase = c.endPhase;
      c.touch.position = c.endPosition;
    } else {
      c.touch.phase = TouchPhase::Stationary;
    }
  }

  // Fingers whose contact finished in this snapshot: their later events wait.
  std::vector<int> blocked;
  for (auto& c : m_contacts) {
    if (Finished(c.touch.phase)) blocked.push_back(c.touch.fingerId);
  }
  auto isBlocked = [&](int id) { return std::find(blocked.begin(), blocked.end(), id) != blocked.end(); };
  auto isIgnored = [&](int id) { return std::find(m_ignored.begin(), m_ignored.end(), id) != m_ignored.end(); };

  std::vector<TouchEvent> carry;
  for (const TouchEvent& e : m_queue) {
    // Once a finger is blocked, all its later events are carried too, which keeps them in order.
    if (isBlocked(e.fingerId)) {
      carry.push_back(e);
      continue;
    }
    m_last = e.position;
    if (isIgnored(e.fingerId)) {
      if (e.kind == TouchEventKind::Release || e.kind == TouchEventKind::Cancel) std::erase(m_ignored, e.fingerId);
      continue;
    }
    Contact* c = Find(e.fingerId);
    switch (e.kind) {
      case TouchEventKind::Press: {
        if (c) break;  // already down
        if (!m_multi && !m_contacts.empty()) {
          const bool firstEnding = std::any_of(m_contacts.begin(), m_contacts.end(), [](const Contact& o) {
            return Finished(o.touch.phase) || o.endPending;
          });
          // A new first finger after the old one lifted counts from the next frame.
          if (firstEnding) {
            carry.push_back(e);
            // Blocking the finger keeps its later moves and release behind the postponed press.
            blocked.push_back(e.fingerId);
          } else {
            m_ignored.push_back(e.fingerId);
          }
          break;
        }
        Contact n;
        n.touch.fingerId = e.fingerId;
        n.touch.position = n.touch.startPosition = n.previous = e.position;
        n.touch.phase = TouchPhase::Began;
        m_contacts.push_back(n);
        break;
      }
      case TouchEventKind::Move:
        if (c) c->touch.position = e.position;
        break;
      case TouchEventKind::Release:
      case TouchEventKind::Cancel: {
        if (!c) break;
        const TouchPhase end = e.kind == TouchEventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        // Ending it now would hide Began, so the end is stored for the next snapshot.
        if (c->touch.phase == TouchPhase::Began) {
          c->endPending = true;
          c->endPhase = end;
          c->endPosition = e.position;
        } else {
          c->touch.position = e.position;
          c->touch.phase = end;
        }
        blocked.push_back(e.fingerId);
        break;
      }
    }
  }
  m_queue = std::move(carry);

  m_reported.clear();
  for (auto& c : m_contacts) {
    if (c.touch.phase != TouchPhase::Began) c.touch.delta = c.touch.position - c.previous;
    // Compares net movement over the frame: a finger that moves away and back stays Stationary.
    if (c.touch.phase == TouchPhase::Stationary && c.touch.delta != Vec2(0.0f)) c.touch.phase = TouchPhase::Moved;
    m_reported.push_back(c.touch);
    // Contacts begun before multi-touch was switched off may remain; only the oldest is reported.
    if (!m_multi) break;
  }
}

void TouchTracker::CancelAll() {
  m_ignored.clear();
  for (auto& c : m_contacts) {
    // Contacts already finished or waiting to end keep the end they have.
    if (!Finished(c.touch.phase) && !c.endPending) Push({TouchEventKind::Cancel, c.touch.fingerId, c.touch.position});
  }
}

// Drops contacts and queued events without reporting an end; the last position and the multi-touch
// setting survive.
void TouchTracker::Clear() {
  m_contacts.clear();
  m_ignored.clear();
  m_queue.clear();
  m_reported.clear();
}

}  // namespace engine::input
