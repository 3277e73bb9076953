// SDL events to touch events and application notices.
#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine::input {
namespace {

// The event's window id wins; the mouse-focus and keyboard-focus windows stand in when it names no
// window. The result can still be null, so both converters below check it.
SDL_Window* EventWindow(Uint32 id) {
  if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  if (SDL_Window* w = SDL_GetMouseFocus()) return w;
  return SDL_GetKeyboardFocus();
}

// Window points (top-left) to pixels (bottom-left).
Vec2 MousePixels(Uint32 windowId, int x, int y) {
  SDL_Window* w = EventWindow(windowId);
  // With no window there is no size to scale or flip by, so the raw coordinates pass through.
  if (!w) return {float(x), float(y)};
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GetWindowSizeInPixels(w, &pw, &ph);
  const float sx = ww > 0 ? float(pw) / float(ww) : 1.0f, sy = wh > 0 ? float(ph) / float(wh) : 1.0f;
  // The bottom row is wh - 1, so it lands on 0. In an 800x600 window with 1600x1200 pixels, (10,
  // 599) becomes (20, 0).
  return {float(x) * sx, float(wh - 1 - y) * sy};
}

// Fractions of the window (top-left) to pixels (bottom-left).
Vec2 FingerPixels(Uint32 windowId, float x, float y) {
  SDL_Window* w = EventWindow(windowId);
  // The 1x1 fallback leaves the fractions unscaled when there is no window; y is still flipped.
  int pw = 1, ph = 1;
  if (w) SDL_GetWindowSizeInPixels(w, &pw, &ph);
  return {x * float(pw), (1.0f - y) * float(ph)};
}

}  // namespace

// Maps SDL's finger id to a small tracker id. With ids 0, 1 and 2 down, lifting 1 makes the next
// new finger 1 again. Without create, an unknown finger gives -1.
int InputSystem::FingerSlot(long long sdlFinger, bool create) {
  for (auto& [f, id] : m_fingers) {
    if (f == sdlFinger) return id;
  }
  if (!create) return -1;
  // The smallest id free among fingers (and the mouse, while it holds touch 0).
  int id = 0;
  for (;; ++id) {
    const bool used = (m_mouseHeld && id == 0) ||
                      std::any_of(m_fingers.begin(), m_fingers.end(), [id](auto& p) { return p.second == id; });
    if (!used) break;
  }
  m_fingers.emplace_back(sdlFinger, id);
  return id;
}

void InputSystem::ReleaseFinger(long long sdlFinger) {
  std::erase_if(m_fingers, [sdlFinger](auto& p) { return p.first == sdlFinger; });
}

void InputSystem::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      if (Engine::HasCurrent()) Engine::Current().Quit();
      break;
    case SDL_WINDOWEVENT:
      if (!Engine::HasCurrent()) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // Minimized and hidden can both arrive for one change; the flag lets a single notice
          // through. Contacts are cancelled here because their lifts may not be delivered to a
          // window out of view.
          if (!m_background) {
            m_background = true;
            m_tracker.CancelAll();
            Engine::Current().NotifyBackground(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (m_background) {
            m_background = false;
            Engine::Current().NotifyBackground(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Engine::Current().NotifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Engine::Current().NotifyFocus(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can synthesize mouse events from touches; taking them too would count one contact
      // twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // The mouse acts as finger 0, and only when no real finger is down.
      if (!m_fingers.empty() || m_mouseHeld) break;
      m_mouseHeld = true;
      m_tracker.Push({TouchEventKind::Press, 0, MousePixels(e.button.windowID, e.button.x, e.button.y)});
      break;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vec2 p = MousePixels(e.motion.windowID, e.motion.x, e.motion.y);
      // A held button drags touch 0. Otherwise motion is hover, dropped while fingers are down so
      // that it can't displace their last position.
      if (m_mouseHeld) m_tracker.Push({TouchEventKind::Move, 0, p});
      else if (m_fingers.empty()) m_tracker.SetHover(p);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was accepted above.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !m_mouseHeld) break;
      m_mouseHeld = false;
      m_tracker.Push({TouchEventKind::Release, 0, MousePixels(e.button.windowID, e.button.x, e.button.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case: touches synthesized from the mouse, already handled as mouse events.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const bool down = e.type == SDL_FINGERDOWN;
      // Only a press may claim an id, so motion or a lift from an unknown finger is dropped below.
      const int id = FingerSlot(static_cast<long long>(e.tfinger.fingerId), down);
      if (id < 0) break;
      const Vec2 p = FingerPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
      if (down) {
        m_tracker.Push({TouchEventKind::Press, id, p});
      } else if (e.type == SDL_FINGERMOTION) {
        m_tracker.Push({TouchEventKind::Move, id, p});
      } else {
        m_tracker.Push({TouchEventKind::Release, id, p});
        ReleaseFinger(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace engine::input
