// The pad facade answers nothing while no pad input comes and never shows the cursor; a
// touch with no cursor child is harmless; driven by pad input injected at the platform,
// the cursor presses controls with pointer events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AnalogCursorManager.h"
#include "framework/zorvPadManager.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerHooks.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Btn = zorvPadManager::eBUTTON_LIST;
using Names = std::vector<std::string>;

// Injects pad states and touches at the platform, steps frames and checks what the pad facade's
// static queries, its cursor and the pointer events make of them. MakeFacade builds the facade
// with or without a cursor child, Drive sets the stick and the A button and runs frames, and
// TraceEvents collects event names from a target in order of arrival. Injected input is applied in
// the next frame, so a check on it has to come after RunFrames. The point is the middle of a 2048
// x 1152 canvas, where the cursor starts.
constexpr Vec2 kCentre{1024, 576};

class PadTest : public wftest::UiTest {
 protected:
  // The facade under a parent, with its cursor child (a canvas above everything).
  zorvPadManager* MakeFacade(bool withCursor) {
    // The extra parent lets a case prove that the facade detaches itself from it.
    engine::Node* system = engine::Node::Create("SystemRoot");
    engine::Node* root = engine::Node::Create("zorvPadManager", system);
    // Inactive while the tree is put together, so that the facade starts with its cursor child
    // already in place.
    root->Activate(false);
    if (withCursor) {
      engine::Node* cur = MakeCanvas("AnalogCursorManager", 32767);
      cur->Reparent(root, false);
      cursor = cur->Add<AnalogCursorManager>().Get();
      Box(cur, "CursorImage", {0, 0}, {16, 16});
    }
    auto pad = root->Add<zorvPadManager>();
    root->Activate(true);
    RunFrames(1);
    return pad.Get();
  }
  void TraceEvents(engine::Node* target) {
    auto hooks = target->Add<engine::ui::PointerHooks>();
    for (auto kind : {engine::ui::PointerEventKind::Enter, engine::ui::PointerEventKind::Down,
                      engine::ui::PointerEventKind::Up, engine::ui::PointerEventKind::Click,
                      engine::ui::PointerEventKind::Exit}) {
      // The kind is captured by value because the loop variable is gone by the time an event
      // arrives.
      hooks->Add(kind, [this, kind](engine::ui::PointerEventData&) {
        events.push_back(engine::ui::PointerEventKindName(kind));
      });
    }
  }
  // Pad input as the platform applies it, from the next frame on.
  void Drive(Vec2 stick, bool a, int frames = 1) {
    // Starts from an empty state on each call, so whatever an earlier call held and this one does
    // not name is let go. The state stays in force for all the frames run.
    engine::PadState pad;
    pad.leftStick = stick;
    engine::Gamepad::Inject(pad.Hold(engine::PadButton::South, a));
    RunFrames(frames);
  }
  // Dereferences the cursor, which stays null after MakeFacade(false), so it needs a case built
  // with the cursor child.
  bool CursorShown() const { return cursor->m_CursorUI->node()->IsOwnActive(); }

  AnalogCursorManager* cursor = nullptr;
  Names events;
};

}  // namespace

TEST_F(PadTest, EveryQueryAnswersNothingWithoutPadInput) {
  MakeFacade(true);
  engine::input::Touches::InjectPress(0, kCentre);  // the game is played by touch
  // Two passes, so that the queries are asked both when the touch arrives and when it is already
  // down.
  for (int frame = 0; frame < 2; ++frame) {
    RunFrames(1);
    // Goes through the flags by value, from 1 << 0 to 1 << 27, so that no button has to be listed
    // by name.
    for (int bit = 0; bit <= 27; ++bit) {
      const auto b = static_cast<Btn>(1 << bit);
      EXPECT_FALSE(zorvPadManager::IsPressButton(b) || zorvPadManager::IsPushButton(b) ||
                   zorvPadManager::IsReleaseButton(b))
          << bit;
    }
    EXPECT_FALSE(zorvPadManager::IsClickDecideButton());
    EXPECT_FALSE(zorvPadManager::IsClickCancelButton());
    EXPECT_EQ(zorvPadManager::GetAnalogStickL(), Vec2(0.0f));
    EXPECT_EQ(zorvPadManager::GetAnalogStickR(), Vec2(0.0f));
  }
  // The numbers are pinned: Left is bit 12 and Right is bit 14.
  EXPECT_EQ(static_cast<int>(Btn::Left), 4096);
  EXPECT_EQ(static_cast<int>(Btn::Right), 16384);
}

TEST_F(PadTest, PadInputReachesTheQueriesAPushLastingOneFrame) {
  // No facade is created here: the queries are static and answer without one.
  engine::PadState pad;
  // Hold changes the state in place and returns it, which allows the chain here and the reuse of
  // the same state further down.
  pad.Hold(engine::PadButton::South).Hold(engine::PadButton::DpadLeft);
  pad.rightStick = {0, -1};
  engine::Gamepad::Inject(pad);
  EXPECT_FALSE(zorvPadManager::IsPressButton(Btn::A));  // applied in the next frame
  RunFrames(1);
  EXPECT_TRUE(zorvPadManager::IsPushButton(Btn::A) && zorvPadManager::IsPressButton(Btn::A));
  EXPECT_TRUE(zorvPadManager::IsClickDecideButton());
  EXPECT_TRUE(zorvPadManager::IsPushButton(Btn::Left));
  EXPECT_FALSE(zorvPadManager::IsPressButton(Btn::B) || zorvPadManager::IsPressButton(Btn::Right));
  EXPECT_FALSE(zorvPadManager::IsPressButton(Btn::StickLLeft));  // no pad button behind it
  EXPECT_EQ(zorvPadManager::GetAnalogStickR(), Vec2(0, -1));
  RunFrames(1);
  EXPECT_FALSE(zorvPadManager::IsPushButton(Btn::A));
  EXPECT_TRUE(zorvPadManager::IsPressButton(Btn::A));
  // Lets go of South alone; the d-pad direction is still held in the same state, which is why Left
  // still reads as pressed afterwards.
  engine::Gamepad::Inject(pad.Hold(engine::PadButton::South, false));
  RunFrames(1);
  EXPECT_TRUE(zorvPadManager::IsReleaseButton(Btn::A));
  EXPECT_FALSE(zorvPadManager::IsPressButton(Btn::A));
  EXPECT_TRUE(zorvPadManager::IsPressButton(Btn::Left));
}

TEST_F(PadTest, TheCursorIsNeverShownInTheGame) {
  zorvPadManager* pad = MakeFacade(true);
  EXPECT_EQ(pad->m_AnalogCursorManager.Get(), cursor);
  EXPECT_EQ(pad->node()->Parent(), nullptr);  // detached and kept across scene changes
  EXPECT_EQ(pad->node()->GetScene(), E().PersistentScene());
  engine::input::Touches::InjectPress(0, kCentre);
  RunFrames(30);
  EXPECT_FALSE(CursorShown());
  // Called without an argument it reads the setting, with one it sets it.
  EXPECT_FALSE(pad->m_IsCursorEnable());

  // Even a driven stick shows nothing while the cursor is not enabled.
  Drive({1, 0}, false, 3);
  EXPECT_FALSE(CursorShown());
}

TEST_F(PadTest, ATouchWithoutACursorChildIsHarmless) {
  zorvPadManager* pad = MakeFacade(false);
  EXPECT_FALSE(pad->m_AnalogCursorManager);
  engine::input::Touches::InjectPress(0, kCentre);
  RunFrames(3);
  engine::input::Touches::InjectRelease(0, kCentre);
  Drive({1, 0}, true, 2);
  pad->m_IsCursorEnable(true);
  // The setting is kept even with no cursor to show.
  EXPECT_TRUE(pad->m_IsCursorEnable());
}

TEST_F(PadTest, ASecondFacadeRemovesItselfAndItsNode) {
  zorvPadManager* pad = MakeFacade(false);
  engine::Node* second = engine::Node::Create("Second");
  second->Add<zorvPadManager>();
  // The second node is destroyed as soon as the component is added, with no frame in between, and
  // the first instance stays registered.
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(zorvPadManager::Instance(), pad);
}

TEST_F(PadTest, ShownAgainAtTheCanvasCentreAfterATouchHidIt) {
  zorvPadManager* pad = MakeFacade(true);
  pad->m_IsCursorEnable(true);
  Drive({1, 0.5f}, false, 10);
  EXPECT_TRUE(CursorShown());
  // A full stick moves the cursor 7 units a frame: ten frames of (1, 0.5) give 70 and 35, counted
  // from the centre.
  EXPECT_EQ(cursor->GetPosition(), Vec3(kCentre.x + 70, kCentre.y + 35, 0));

  engine::input::Touches::InjectPress(0, kCentre);
  Drive({0, 0}, false, 1);
  EXPECT_FALSE(CursorShown());
  engine::input::Touches::InjectRelease(0, kCentre);
  Drive({0, 0}, false, 2);
  Drive({-1, 0}, false, 1);
  EXPECT_TRUE(CursorShown());
  // One frame to the left of the centre, 1024 - 7 = 1017. Had it gone on from where the touch hid
  // it, it would be at 1094 - 7 = 1087.
  EXPECT_EQ(cursor->GetPosition(), Vec3(kCentre.x - 7, kCentre.y, 0));

  // Kept on the screen.
  cursor->AddPosition({1000, 1000});
  // The argument is scaled before the clamp: 1017 + 1000 taken as it stands would stop at 2017,
  // short of the right edge at 2048.
  EXPECT_EQ(cursor->GetPosition(), Vec3(2048, 1152, 0));
  cursor->AddPosition({-1000, -1000});
  EXPECT_EQ(cursor->GetPosition(), Vec3(0, 0, 0));
}

TEST_F(PadTest, ADrivenCursorPressesAndReleasesWithPointerEvents) {
  zorvPadManager* pad = MakeFacade(true);
  auto tex = std::make_shared<engine::render::Texture>("cursor", 4, 4);
  // Both sprites share one texture; the checks compare the sprite pointers, so they still tell
  // them apart.
  auto normal = engine::render::Sprite::Whole("cur", tex);
  auto pressed = engine::render::Sprite::Whole("cur_press", tex);
  cursor->SetTexture(normal, pressed);
  // Centred 70 to the right, exactly where ten frames of full stick take the cursor.
  TraceEvents(Box(MakeCanvas("Screen"), "Target", {70, 0}, {40, 40}));
  pad->m_IsCursorEnable(true);
  Drive({1, 0}, false, 10);  // onto the target

  Drive({0, 0}, true);
  EXPECT_EQ(cursor->m_PressObj->Name(), "Target");
  EXPECT_EQ(cursor->m_CursorUI->GetSprite(), pressed);
  Drive({0, 0}, false);
  // The whole sequence is compared, including the second Enter between Down and Up, so a change in
  // how often Enter is raised shows up here.
  EXPECT_EQ(events, (Names{"Enter", "Down", "Enter", "Up", "Click"}));
  EXPECT_EQ(cursor->m_CursorUI->GetSprite(), normal);
  EXPECT_FALSE(cursor->m_PressObj);

  // Released away from the control: exit, not a click.
  events.clear();
  Drive({0, 0}, true);
  // Another 70 units put the cursor at 140, while the target ends at 90.
  Drive({1, 0}, true, 10);
  Drive({0, 0}, false);
  // Guards the iterator range and back() below. The first two events and the last are fixed; the
  // number of events between them is left open.
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(Names(events.begin(), events.begin() + 2), (Names{"Enter", "Down"}));
  EXPECT_EQ(events.back(), "Exit");
  EXPECT_EQ(std::count(events.begin(), events.end(), "Click"), 0);

  // Nothing under the cursor but itself: no press.
  events.clear();
  Drive({0, 0}, true);
  Drive({0, 0}, false);
  EXPECT_EQ(events, Names{});
}
