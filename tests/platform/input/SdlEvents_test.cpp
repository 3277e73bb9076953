// SDL events through the input system, on SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::input;

namespace {

// Both kinds of notice go into one log, so a test can check their order relative to each other.
struct Notices : Component {
  std::vector<std::string> log;
  void OnAppBackground(bool paused) override { log.push_back(paused ? "bg" : "fg"); }
  void OnFocusChanged(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
};

class SdlEvents : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The last argument 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    m_window = SDL_CreateWindow("t", 0, 0, 200, 120, 0);
    ASSERT_TRUE(m_window) << SDL_GetError();
    InputSystem::Get();
    // Creating a window can raise events of its own. Pumping first brings pending ones into the
    // queue, because the flush removes only what is already queued; after it a test sees just the
    // events it pushes.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // GoogleTest calls this even after a failed assert in SetUp, so the window may still be null. It
  // goes before the video subsystem that owns it.
  void TearDown() override {
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EngineTest::TearDown();
  }
  // Queues a mouse event that the next frame reads. SDL_Event is a union, so only the member that
  // matches the type is filled. The which value tells a real mouse (0 here) from one SDL makes out
  // of touches.
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(m_window);
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(m_window);
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
  // pixels. All fingers share one touch device and differ only by id.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 5;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = SDL_GetWindowID(m_window);
    SDL_PushEvent(&e);
  }
  void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(m_window);
    SDL_PushEvent(&e);
  }
  SDL_Window* m_window = nullptr;
};

TEST_F(SdlEvents, LeftMouseIsTouchZeroInPixelsFromTheBottomLeft) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  RunFrames(1);
  ASSERT_EQ(Touches::Count(), 1);
  EXPECT_EQ(Touches::At(0).fingerId, 0);
  EXPECT_EQ(Touches::At(0).phase, TouchPhase::Began);
  // SDL counts y down from the top row, so in a window 120 high, row 20 becomes 120 - 1 - 20 = 99.
  EXPECT_EQ(Touches::At(0).position, Vec2(10, 99));
  Mouse(SDL_MOUSEMOTION, 30, 20);
  RunFrames(1);
  EXPECT_EQ(Touches::At(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Touches::At(0).delta, Vec2(20, 0));
  Mouse(SDL_MOUSEBUTTONUP, 30, 20);
  RunFrames(1);
  EXPECT_TRUE(Touches::PointerUp());
  // Lets the ended touch leave the list, so that the next motion is a pure hover.
  RunFrames(1);
  Mouse(SDL_MOUSEMOTION, 50, 60);  // hover: no touch, but the pointer moved
  RunFrames(1);
  EXPECT_EQ(Touches::Count(), 0);
  EXPECT_EQ(Touches::PointerPosition(), Vec2(50, 59));
}

TEST_F(SdlEvents, TouchesCountOnceAndTheMouseWaits) {
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);  // made by SDL from a touch
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  RunFrames(1);
  // Two presses were queued, but the one made from a touch is dropped; otherwise the same contact
  // would count twice.
  ASSERT_EQ(Touches::Count(), 1);
  // SDL's id 77 is mapped to a small number of our own; the second finger, 78, becomes 1.
  EXPECT_EQ(Touches::At(0).fingerId, 0);
  // x is 0.5 * 200 = 100. y is 0.25 * 120 = 30 from the top, so 120 - 30 = 90; fractions need no
  // extra pixel taken off, unlike mouse rows.
  EXPECT_EQ(Touches::At(0).position, Vec2(100, 90));
  Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);  // a real mouse while a finger is down: ignored
  Finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
  RunFrames(1);
  ASSERT_EQ(Touches::Count(), 2);
  EXPECT_EQ(Touches::At(1).fingerId, 1);
  Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  Finger(SDL_FINGERUP, 78, 0.1f, 0.1f);
  // The first frame reports both fingers as ended, the second has none.
  RunFrames(2);
  EXPECT_EQ(Touches::Count(), 0);
}

TEST_F(SdlEvents, WindowNoticesQuitAndHooks) {
  auto n = Node::Create("n")->Add<Notices>();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  RunFrames(1);
  EXPECT_TRUE(InputSystem::Get().InBackground());
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrames(1);
  // All four notices arrive in the order in which the window events were queued, across two
  // frames.
  EXPECT_EQ(n->log, (std::vector<std::string>{"blur", "bg", "fg", "focus"}));
  // A hook that returns true consumes the event, so the press below never becomes a touch. The
  // returned id is what removes the hook.
  const int hook = InputSystem::Get().AddEventHook([](const SDL_Event& e) { return e.type == SDL_MOUSEBUTTONDOWN; });
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  RunFrames(1);
  EXPECT_EQ(Touches::Count(), 0);
  InputSystem::Get().RemoveEventHook(hook);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  RunFrames(1);
  EXPECT_TRUE(E().QuitRequested());
}

// D31: a hidden or minimised window is the background; the loop idles (no frame runs)
// until the window returns, and each return raises the notice again.
TEST_F(SdlEvents, AHiddenOrMinimisedWindowIdlesTheLoopUntilItReturns) {
  auto n = Node::Create("n")->Add<Notices>();
  EXPECT_EQ(InputSystem::Get().IdleWhileBackground(), 0.0);  // not in the background: no wait
  // The first pair comes again at the end, to check that a window can be hidden again after
  // earlier returns.
  const struct {
    Uint8 away, back;
  } rows[] = {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
              {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
  std::vector<std::string> expected;
  for (const auto& row : rows) {
    // The cast makes the trace print a number; a Uint8 would be printed as a character.
    SCOPED_TRACE(int(row.away));
    Window(row.away);
    RunFrames(1);
    expected.push_back("bg");
    EXPECT_TRUE(InputSystem::Get().InBackground());
    EXPECT_EQ(n->log, expected);
    // Taken just before the wait, to show that the wait itself runs no frame and leaves the clock
    // alone.
    const uint64_t frame = E().Time().frame;
    const double real = E().Time().realSeconds;
    Window(row.back);  // already queued, so the wait reads it and ends
    const double away = InputSystem::Get().IdleWhileBackground();
    EXPECT_GE(away, 0.0);
    // The state changes inside the wait, earlier than the notice to components.
    EXPECT_FALSE(InputSystem::Get().InBackground());
    EXPECT_EQ(E().Time().frame, frame);
    EXPECT_EQ(E().Time().realSeconds, real);  // the caller adds the stay
    EXPECT_EQ(n->log, expected);              // the return arrives with the next frame
    RunFrames(1);
    expected.push_back("fg");
    EXPECT_EQ(n->log, expected);
  }
}

TEST_F(SdlEvents, AQuitEndsTheIdleWait) {
  Window(SDL_WINDOWEVENT_MINIMIZED);
  RunFrames(1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The window never comes back here, so the wait ends through the quit alone and the background
  // state stays set.
  InputSystem::Get().IdleWhileBackground();
  EXPECT_TRUE(E().QuitRequested());
  EXPECT_TRUE(InputSystem::Get().InBackground());
}

}  // namespace
