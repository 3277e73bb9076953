// A scene built with the UI shortcuts the way content builds one, loaded, and tapped by
// a script's tap-node: the click arrives exactly once.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/input/ScriptRunner.h"
#include "platform/scene/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Registers one menu scene for each test and loads it on demand. The tests then check the
// components the shortcuts made, or let an input script tap the scene's button.
class BuilderTest : public wftest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Registered content outlives a single test, so it is cleared before the scene is registered
    // and again in TearDown.
    Content::Clear();
    Content::Scene("scn_Menu", [](SceneBuilder& b) {
      auto canvas = b.Root("Canvas").With(build::Canvas(CanvasMode::Overlay, 10)).With(build::Fit(2048, 1152));
      canvas.Child("Title")
          .With(build::Rect(Anchors::Top, {0, -100}, {1200, 160}))
          .With(build::Text("ウィスプフェル", 96, TextAlign::MiddleCenter));
      canvas.Child("Start")
          .With(build::Rect(Anchors::Center, {0, -200}, {400, 120}))
          .With(build::Image("", Color::Red))
          .With(build::Button());
      // On a stretched rect the size is added to the parent's: -100 makes the panel 1152 - 100 =
      // 1052 units high.
      auto panel = canvas.Child("Panel").With(build::Rect(Anchors::Stretch, {0, 0}, {-100, -100})).With(build::Group(0.5f));
      panel.Child("Popup").With(build::Canvas(CanvasMode::Overlay, 20));
      panel.Child("Volume").With(build::Slider(0, 10));
      panel.Child("List").With(build::ScrollView(false, true));
    });
  }
  void TearDown() override {
    Content::Clear();
    UiTest::TearDown();
  }
  Scene* Load() {
    auto op = Scenes::Load("scn_Menu");
    // The load needs a frame to finish. If it is still not done, or no operation was returned,
    // Load gives null, so callers assert on the result first.
    RunFrames(1);
    return op && op->done ? op->GetScene() : nullptr;
  }
};

TEST_F(BuilderTest, ShortcutsAddAndConfigureTheComponents) {
  Screen(2436, 1125);
  Scene* s = Load();
  ASSERT_NE(s, nullptr);
  Node* canvas = s->RootNodes()[0];
  auto* c = canvas->Get<engine::ui::Canvas>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->SortingOrder(), 10);
  EXPECT_FALSE(c->OverrideSorting());
  // The smaller ratio decides the scale: 2436 / 2048 is about 1.19 and 1125 / 1152 about 0.98, so
  // the height limits it.
  EXPECT_FLOAT_EQ(c->ScaleFactor(), 1125.0f / 1152.0f);
  auto* popup = canvas->FindPath("Panel/Popup")->Get<engine::ui::Canvas>();
  EXPECT_TRUE(popup->OverrideSorting());  // nested and given an order
  EXPECT_EQ(canvas->FindPath("Title")->Get<engine::ui::Text>()->GetText(), "ウィスプフェル");
  EXPECT_FLOAT_EQ(canvas->FindPath("Panel")->Get<GroupAlpha>()->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(canvas->FindPath("Panel/Volume")->Get<Slider>()->Max(), 10.0f);
  EXPECT_FALSE(canvas->FindPath("Panel/List")->Get<engine::ui::ScrollView>()->Horizontal());
  EXPECT_FLOAT_EQ(canvas->FindPath("Panel")->Get<RectLayout>()->Height(), 1052.0f);
  // The start button in screen pixels: 200 design units below the centre.
  auto centre = NodeScreenCenter(canvas->FindPath("Start"));
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 1218.0f, 1e-2f);
  // Screen y grows upwards: the middle is at 562.5, and 200 units are 195.3125 pixels at this
  // scale, which gives 367.1875.
  EXPECT_NEAR(centre->y, 562.5f - 200.0f * 1125.0f / 1152.0f, 1e-2f);
}

TEST_F(BuilderTest, ScriptedTapNodeClicksTheButtonOnce) {
  Screen(2436, 1125);
  Scene* s = Load();
  ASSERT_NE(s, nullptr);
  int clicks = 0;
  s->RootNodes()[0]->FindPath("Start")->Get<Button>()->Clicked().Connect([&] { ++clicks; });
  // The script's path starts with the root node's name, while FindPath above starts below the
  // root.
  auto parsed = input::ParseScript("wait 1\ntap-node Canvas/Start\nwait 5\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  auto runner = std::make_shared<input::ScriptRunner>(*parsed.script, input::ScriptHost{});
  input::InputSystem::Get().RunScript(runner);
  // Waiting for failure as well as for the end lets a failed script stop the loop at once, with
  // its own error reported below.
  ASSERT_TRUE(RunUntil([&] { return runner->Finished() || runner->Failed(); }, 30)) << runner->Error();
  EXPECT_FALSE(runner->Failed()) << runner->Error();
  // A few more frames give a late second click the chance to arrive and be counted.
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
