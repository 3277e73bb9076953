#pragma once
// Per-engine input: SDL events polled in phase 2 become this frame's touch snapshot and
// application notices (quit, a hidden or minimised window = background, focus). Without a
// window nothing is polled; injected events and the script runner feed the same snapshot.
//
// The mouse: its left button is touch 0 while no touch device reports; SDL's mouse
// events made from touches are ignored, so nothing counts twice.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Touch.h"

union SDL_Event;

namespace engine {
class Node;
}

namespace engine::input {

class ScriptRunner;

// Centre of a node on the screen in pixels (bottom-left), or nullopt when unknown.
using NodeLocator = std::function<std::optional<Vec2>(const Node*)>;

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  static InputSystem& Get();
  static InputSystem* Find();

  TouchTracker& Tracker() { return m_tracker; }
  const std::vector<Touch>& Touches() const { return m_tracker.Touches(); }

  // Called with every SDL event before the engine reads it; returning true consumes it
  // (the debug interface takes the pointer that way).
  int AddEventHook(std::function<bool(const SDL_Event&)> hook);
  void RemoveEventHook(int id);

  // The UI's node locator for tap-node; the script's own fallback is used when it
  // gives nothing.
  void SetNodeLocator(NodeLocator locator) { m_locator = std::move(locator); }
  const NodeLocator& Locator() const { return m_locator; }

  void RunScript(std::shared_ptr<ScriptRunner> runner) { m_script = std::move(runner); }
  const std::shared_ptr<ScriptRunner>& Script() const { return m_script; }

  // Pad 0 of this frame and of the one before; queued input applies in the next phase 2.
  const PadState& Pad() const { return m_pad; }
  const PadState& PreviousPad() const { return m_padBefore; }
  bool PadSeen() const { return m_padSeen; }
  void QueuePad(const PadState& s) { m_padQueued = s; }

  // Hidden or minimised (in the background) as the last window event said.
  bool InBackground() const { return m_background; }
  // The main loop's pause: while the window is in the background, waits for window
  // events (handled as phase 2 handles them) and runs no frame; returns the seconds
  // spent, which the caller adds to real time. Returns 0 at once when not in the
  // background; the return notice is delivered in the next frame's phase 2.
  double IdleWhileBackground();

  int SystemOrder() const override { return -100; }
  void PlatformEvents() override;

 private:
  void PollSdl();
  void Handle(const SDL_Event& e);
  void Translate(const SDL_Event& e);
  int FingerSlot(long long sdlFinger, bool create);
  void ReleaseFinger(long long sdlFinger);

  TouchTracker m_tracker;
  std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> m_hooks;
  int m_nextHook = 0;
  NodeLocator m_locator;
  std::shared_ptr<ScriptRunner> m_script;
  std::vector<std::pair<long long, int>> m_fingers;  // SDL finger -> small finger id
  PadState m_pad, m_padBefore;
  std::optional<PadState> m_padQueued;
  bool m_padSeen = false;
  bool m_mouseHeld = false;
  bool m_background = false;
};

// Shorthands on the current engine's input.
struct Touches {
  static int Count();
  // Out of range gives a default touch.
  static Touch At(int index);
  static void SetMulti(bool on);
  static bool Multi();

  // Test and script input: applied in the next phase 2, as device events are.
  static void Inject(const TouchEvent& e);
  static void InjectPress(int fingerId, Vec2 position) { Inject({TouchEventKind::Press, fingerId, position}); }
  static void InjectMove(int fingerId, Vec2 position) { Inject({TouchEventKind::Move, fingerId, position}); }
  static void InjectRelease(int fingerId, Vec2 position) { Inject({TouchEventKind::Release, fingerId, position}); }
  static void InjectCancel(int fingerId, Vec2 position) { Inject({TouchEventKind::Cancel, fingerId, position}); }

  // The primary pointer: touch 0 (the first finger, or the mouse).
  static bool PointerDown();  // pressed this frame
  static bool PointerHeld();  // down this frame, the press frame included
  static bool PointerUp();    // released (or canceled) this frame
  // Touch 0's position, else where the pointer was last seen.
  static Vec2 PointerPosition();
};

}  // namespace engine::input
