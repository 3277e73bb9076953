// Typed text from the window reaches the focused field only.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SdlWindowEvents.h"

using namespace engine;

namespace {

// Pushes SDL text and key events and checks how a TextField takes them once a frame has run. The
// dummy video has to start before any event is pushed, and it is stopped before the engine is torn
// down. Type and Key only queue an event, so the test calls RunFrames before each look at the
// field.
class TextInputTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(wftest::StartDummyVideo()) << SDL_GetError();
    input::InputSystem::Get();
  }
  void TearDown() override {
    wftest::StopDummyVideo();
    EngineTest::TearDown();
  }
  static void Type(const char* utf8) { wftest::PushText(utf8); }
  static void Key(SDL_Keycode k) { wftest::PushKey(SDL_KEYDOWN, k); }
};

}  // namespace

TEST_F(TextInputTest, CharactersBackspaceAndReturnEditTheFocusedField) {
  auto field = Node::Create("field")->Add<ui::TextField>();
  std::vector<std::string> ended;
  field->EndEdit().Connect([&](const std::string& t) { ended.push_back(t); });
  Type("x");  // nothing is focused: ignored
  RunFrames(1);
  EXPECT_EQ(field->GetText(), "");
  field->Focus();
  Type("AB");
  Type("\xE3\x81\x82");  // あ
  RunFrames(1);
  EXPECT_EQ(field->GetText(), "AB\xE3\x81\x82");
  // The last character is three bytes of UTF-8; one backspace has to remove all three, not leave a
  // broken sequence.
  Key(SDLK_BACKSPACE);
  RunFrames(1);
  EXPECT_EQ(field->GetText(), "AB");
  Key(SDLK_RETURN);
  RunFrames(1);
  EXPECT_EQ(ended, (std::vector<std::string>{"AB"}));
  Type("C");  // editing ended
  RunFrames(1);
  EXPECT_EQ(field->GetText(), "AB");
}
