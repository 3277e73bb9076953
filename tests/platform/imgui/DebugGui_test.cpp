// The debug interface: a window shows in offscreen frames inside its rectangle only,
// buttons answer the pointer, typed text reaches a focused field, and a dragged window
// reports where it went.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <stdlib.h>

#include <string>

#include "platform/imgui/DebugGui.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Text.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/SdlWindowEvents.h"

using namespace engine;
using engine::gui::DebugGuiSystem;

namespace {

constexpr Rect kWin{20.0f, 20.0f, 200.0f, 100.0f};  // interface coordinates (y down)

// Screen and InWindow convert between the two vertical directions: pointer positions and image
// rows count upwards, interface coordinates downwards.
class DebugGui : public wftest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    MakeCamera(Color{0.2f, 0.4f, 0.6f, 1.0f});
  }
  // Screen point (y up) of an interface point.
  static Vec2 Screen(float x, float y) { return {x, float(kH) - y}; }
  static bool InWindow(int x, int y) {
    // The half puts the test at the middle of the pixel row: row kH - 60 lies at 59.5 in interface
    // coordinates, within the window's 20 to 120.
    const float gy = float(kH) - float(y) - 0.5f;
    return float(x) >= kWin.x && float(x) < kWin.x + kWin.width && gy >= kWin.y && gy < kWin.y + kWin.height;
  }
};

TEST_F(DebugGui, AWindowChangesTheFrameInsideItsRectangleOnly) {
  // An empty pass runs for the first frame too, so what differs later comes from the window and
  // not from having a pass at all.
  DebugGuiSystem::Get().AddPass([] {});
  const render::Image before = Frame();
  const int id = DebugGuiSystem::Get().AddPass([] {
    gui::Window(0, kWin, "Backend Debug Info", [] { gui::Label({10, 30, 150, 20}, "name: <color=#ff0000>l</color>"); });
  });
  const render::Image with = Frame();
  ASSERT_EQ(before.width, with.width);
  int inside = 0, outside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // With a tolerance of 0 even the faintest change outside the rectangle, such as a shadow or
      // a soft edge, is counted.
      if (wftest::Near(before.At(x, y), with.At(x, y), 0)) continue;
      (InWindow(x, y) ? inside : outside)++;
    }
  }
  // The window covers 200 x 100 = 20000 pixels, so this rules out a few stray ones without
  // depending on how it is styled.
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);
  DebugGuiSystem::Get().RemovePass(id);
  const render::Image after = Frame();
  EXPECT_TRUE(wftest::Near(after.At(100, kH - 60), before.At(100, kH - 60), 0));
}

TEST_F(DebugGui, ButtonsAndTogglesAnswerThePointer) {
  int clicks = 0;
  bool on = false;
  DebugGuiSystem::Get().AddPass([&] {
    if (gui::Button({30, 30, 100, 30}, "press")) ++clicks;
    // The pass runs every frame and hands the toggle its last state, so the variable outside must
    // keep it between frames.
    on = gui::Toggle({30, 100, 100, 30}, on, "Detail");
  });
  RunFrames(1);
  // The middle of the button: 30 + 100 / 2 across and 30 + 30 / 2 down. The toggle's point below
  // is found the same way.
  const Vec2 b = Screen(80, 45);
  input::Touches::InjectMove(0, b);
  RunFrames(1);
  input::Touches::InjectPress(0, b);
  // Press and release fall in different frames so that passes run in both states. Holding for two
  // frames must still give one click.
  RunFrames(2);
  input::Touches::InjectRelease(0, b);
  RunFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(on);
  const Vec2 t = Screen(80, 115);
  input::Touches::InjectPress(0, t);
  RunFrames(2);
  input::Touches::InjectRelease(0, t);
  RunFrames(2);
  EXPECT_TRUE(on);
}

TEST_F(DebugGui, TypedTextReachesTheFocusedField) {
  std::string text = "77";
  DebugGuiSystem::Get().AddPass([&] {
    gui::Window(0, kWin, "upload window", [&] { gui::TextField({10, 40, 150, 20}, "name", text); });
  });
  RunFrames(1);
  // Positions inside a window count from its corner: the field spans 10 to 160 across and 40 to 60
  // down, so an offset of (60, 48) hits it.
  const Vec2 f = Screen(kWin.x + 60, kWin.y + 48);
  input::Touches::InjectPress(0, f);
  RunFrames(2);
  input::Touches::InjectRelease(0, f);
  RunFrames(2);
  // Text is sent only after the click has given the field the focus; it then joins the end of
  // "77".
  DebugGuiSystem::Get().TypeText("4");
  RunFrames(2);
  EXPECT_EQ(text, "774");
}

TEST_F(DebugGui, ADraggedWindowReportsItsNewPlace) {
  Rect r = kWin;
  // The returned rectangle goes back in on the next frame; a constant here would put the window
  // back each time.
  DebugGuiSystem::Get().AddPass([&] { r = gui::Window(0, r, "drag me", {}); });
  RunFrames(1);
  // Eight units below the top edge is on the title bar, where a drag takes hold.
  const Vec2 title = Screen(kWin.x + 100, kWin.y + 8);
  input::Touches::InjectPress(0, title);
  RunFrames(2);
  for (int i = 1; i <= 5; ++i) {
    // Screen y points up, so five steps of -4 move the window down and its interface y grows by
    // 20.
    input::Touches::InjectMove(0, title + Vec2{6.0f * float(i), -4.0f * float(i)});
    RunFrames(1);
  }
  input::Touches::InjectRelease(0, title + Vec2{30.0f, -20.0f});
  RunFrames(2);
  EXPECT_NEAR(r.x, kWin.x + 30.0f, 1.0f);
  EXPECT_NEAR(r.y, kWin.y + 20.0f, 1.0f);
  EXPECT_EQ(r.width, kWin.width);
}

}  // namespace

namespace {

// The window's own events: SDL's dummy video driver carries them into phase 2.
class DebugGuiWindowEvents : public DebugGui {
 protected:
  void SetUp() override {
    DebugGui::SetUp();
    // A fatal failure here keeps the test body from running, while TearDown still runs.
    ASSERT_TRUE(wftest::StartDummyVideo()) << SDL_GetError();
    input::InputSystem::Get();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, the video driver first.
    wftest::StopDummyVideo();
    DebugGui::TearDown();
  }
  static void Type(const char* utf8) { wftest::PushText(utf8); }
  // The key symbol is left unknown, so the key can be recognised only by its scan code.
  static void Key(Uint32 type, SDL_Scancode code) { wftest::PushKey(type, SDLK_UNKNOWN, code); }
};

}  // namespace

TEST_F(DebugGuiWindowEvents, TypedTextAndBackspaceFromTheWindowEditTheFocusedField) {
  std::string text = "77";
  DebugGuiSystem::Get().AddPass([&] {
    gui::Window(0, kWin, "upload window", [&] { gui::TextField({10, 40, 150, 20}, "name", text); });
  });
  RunFrames(1);
  Type("x");  // no field of the interface is edited yet: not the interface's
  RunFrames(2);
  EXPECT_EQ(text, "77");
  const Vec2 f = Screen(kWin.x + 60, kWin.y + 48);
  input::Touches::InjectPress(0, f);
  RunFrames(2);
  input::Touches::InjectRelease(0, f);
  RunFrames(2);
  Type("4\xE5\x90\x8D");  // 4名
  RunFrames(2);
  EXPECT_EQ(text, "774\xE5\x90\x8D");
  // One backspace has to remove the whole last character, which is three bytes in UTF-8, and not
  // just its final byte.
  Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
  RunFrames(1);
  Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE);
  RunFrames(1);
  EXPECT_EQ(text, "774");
}

TEST_F(DebugGui, JapaneseLabelsHaveTheirGlyphs) {
  if (render::Fonts::Path().empty()) GTEST_SKIP() << "no font file on this machine";
  bool found = false;
  DebugGuiSystem::Get().AddPass([&] {
    // Asked inside a pass, while a frame is being built and a font is current. The lookup without
    // fallback gives null for a missing glyph, where the ordinary one would return a substitute
    // and hide the gap.
    found = ImGui::GetFont()->FindGlyphNoFallback(0x540D) != nullptr;  // 名
  });
  RunFrames(1);
  EXPECT_TRUE(found);
}
