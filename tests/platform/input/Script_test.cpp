// Input scripts: parsing with errors that name the line, and running frame by frame.
#include <gtest/gtest.h>

#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/input/ScriptRunner.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::input;

namespace {

TEST(ScriptParse, Commands) {
  auto r = ParseScript(
      "# demo\n"
      "wait 3\n"
      "\n"
      "tap 1024 576\r\n"
      "  drag 0 0 2048 1152 4  \n"
      "tap-node Canvas/Start Button\n"
      "background 2.5\n"
      "screenshot out/shot.png\n"
      "quit",
      "demo.txt");
  // The assert must come first: a failed parse leaves script empty, and the next line dereferences
  // it.
  ASSERT_TRUE(r.script) << r.error;
  const auto& c = r.script->commands;
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].op, ScriptOp::Wait);
  EXPECT_EQ(c[0].frames, 3);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].from, Vec2(1024, 576));
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].to, Vec2(2048, 1152));
  EXPECT_EQ(c[2].frames, 4);
  // The node path is the rest of the line, so the space inside a node name survives.
  EXPECT_EQ(c[3].text, "Canvas/Start Button");
  EXPECT_FLOAT_EQ(c[4].seconds, 2.5f);
  EXPECT_EQ(c[5].text, "out/shot.png");
  EXPECT_EQ(c[6].op, ScriptOp::Quit);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"tapp 1 2", "s:1: unknown command 'tapp'"},
      {"wait 1\nwait", "s:2: wait needs"},
      {"wait -1", "s:1: wait needs"},
      {"wait 2.5", "s:1: wait needs"},
      {"\n\ntap 1", "s:3: tap needs"},
      {"tap 1 y", "s:1: tap needs"},
      {"tap nan 1", "s:1: tap needs"},
      {"drag 0 0 1 1 0", "s:1: drag needs"},
      {"drag 0 0 1 1", "s:1: drag needs"},
      {"hold 1 1 0", "s:1: hold needs"},
      {"hold 1 1", "s:1: hold needs"},
      {"tap-node   ", "s:1: tap-node needs"},
      {"background -1", "s:1: background needs"},
      {"screenshot shot.jpg", "s:1: screenshot needs"},
      {"quit now", "s:1: quit takes"},
      {"wait-node Canvas", "s:1: wait-node needs"},
      {"wait-node Canvas x", "s:1: wait-node needs"},
  };
  for (const Case& c : cases) {
    auto r = ParseScript(c.text, "s");
    EXPECT_FALSE(r.script) << c.text;
    // rfind with start 0 can match only at position 0, so this tests a prefix and leaves the rest
    // of the message free.
    EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << c.text << " -> " << r.error;
  }
  EXPECT_NE(ParseScript("wait 1\nbogus here", "s").error.find("bogus here"), std::string::npos);
  EXPECT_FALSE(LoadScript("/nonexistent/script.txt").script);
}

TEST(ScriptParse, DesignCanvasFit) {
  struct Case {
    Vec2 screen, design, pixel;
  };
  // The 2048x1152 design canvas is scaled evenly by the tighter side and centred. On 1024x768 the
  // scale is 0.5, so the canvas is 576 high and each bar is (768 - 576) / 2 = 96. On 2000x600 the
  // scale is 600 / 1152, the canvas is about 1066.7 wide, and x starts near 466.7.
  const Case cases[] = {
      {{2048, 1152}, {100, 200}, {100, 200}},
      {{1024, 576}, {2048, 1152}, {1024, 576}},
      {{1024, 768}, {0, 0}, {0, 96}},         // 4:3: bars above and below
      {{1024, 768}, {1024, 576}, {512, 384}},
      {{2000, 600}, {0, 0}, {(2000 - 2048 * 600.0f / 1152) / 2, 0}},  // wide: bars at the sides
  };
  for (const Case& c : cases) {
    const Vec2 p = DesignToScreen(c.design, c.screen);
    EXPECT_NEAR(p.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(p.y, c.pixel.y, 1e-3f);
  }
}

struct Notices : Component {
  std::vector<std::string> log;
  void OnAppBackground(bool paused) override { log.push_back(paused ? "bg" : "fg"); }
};

class ScriptRun : public wftest::EngineTest {
 protected:
  // Parses under the name "t", so runtime errors start with "t:". Unless the test gives a screen
  // size, 1024x576 is used, which halves design coordinates: 1024 576 becomes pixel (512, 288).
  // The returned pointer lets a test query the runner that the input system is driving.
  std::shared_ptr<ScriptRunner> Start(const char* text, ScriptHost host = {}) {
    auto r = ParseScript(text, "t");
    EXPECT_TRUE(r.script) << r.error;
    if (!host.screenSize) host.screenSize = [] { return Vec2(1024, 576); };
    auto runner = std::make_shared<ScriptRunner>(*r.script, host);
    InputSystem::Get().RunScript(runner);
    return runner;
  }
  // Count is checked first, so a frame without touches reads as "-" and not as the phase of a
  // default touch.
  std::string Phase() { return Touches::Count() ? std::string(EnumName(Touches::At(0).phase)) : "-"; }
};

TEST_F(ScriptRun, TapWaitDragFrameByFrame) {
  auto run = Start("tap 1024 576\nwait 2\ndrag 0 0 2048 1152 2\nquit");
  std::vector<std::string> phases;
  std::vector<Vec2> at;
  // The loop stops once quit is requested, so nine recorded phases also show that the quit did not
  // take effect before the ninth frame.
  for (int i = 0; i < 9 && !E().QuitRequested(); ++i) {
    RunFrames(1);
    phases.push_back(Phase());
    at.push_back(Touches::PointerPosition());
  }
  // The tap takes two frames and the wait two empty ones. A drag of 2 frames is a press at the
  // start, two moves, then a release at the end point.
  EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Ended", "-", "-", "Began", "Moved", "Moved", "Ended", "-"}));
  EXPECT_EQ(at[0], Vec2(512, 288));
  EXPECT_EQ(at[4], Vec2(0, 0));
  // The first of two moves covers half the way: design (1024, 576), which is pixel (512, 288).
  EXPECT_EQ(at[5], Vec2(512, 288));
  EXPECT_EQ(at[7], Vec2(1024, 576));
  EXPECT_TRUE(E().QuitRequested());
  EXPECT_TRUE(run->Finished());
  EXPECT_FALSE(run->Failed());
}

TEST_F(ScriptRun, HoldKeepsThePointerStillOnItsPoint) {
  // The 3 counts only the still frames between press and release, so the hold spans five frames in
  // all.
  Start("hold 1024 576 3\nquit");
  std::vector<std::string> phases;
  for (int i = 0; i < 5 && !E().QuitRequested(); ++i) {
    RunFrames(1);
    phases.push_back(Phase());
    if (Touches::Count()) {
      EXPECT_EQ(Touches::At(0).position, Vec2(512, 288));
    }
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"Began", "Stationary", "Stationary", "Stationary", "Ended"}));
}

TEST_F(ScriptRun, TapNodeAsksTheUiLocatorThenTheFallback) {
  Node::Create("Canvas");
  Node::Create("Button", FindActiveByName("Canvas"));
  ScriptHost host;
  // This answers the same point for any node, so a touch at (7, 8) can only have come from the
  // host.
  host.locate = [](const Node*) { return std::optional<Vec2>(Vec2(7, 8)); };
  Start("tap-node Canvas/Button\nwait 1\ntap-node Canvas/Button", host);
  RunFrames(1);
  EXPECT_EQ(Touches::At(0).position, Vec2(7, 8));
  // Set while the script is running. The host could still answer (7, 8), so the second tap landing
  // on (30, 40) shows that this locator is asked first, and at the time of the tap.
  InputSystem::Get().SetNodeLocator([](const Node* n) {
    return n->Name() == "Button" ? std::optional<Vec2>(Vec2(30, 40)) : std::nullopt;
  });
  // Three frames: the first tap's release, the wait, and the second tap's press.
  RunFrames(3);
  EXPECT_EQ(Phase(), "Began");
  EXPECT_EQ(Touches::At(0).position, Vec2(30, 40));
}

TEST_F(ScriptRun, MissingNodeStopsTheScriptNamingTheLine) {
  auto run = Start("wait 1\ntap-node Nowhere\ntap 1 1");
  // The wait takes the first frame and the lookup fails in the second. The third would show the
  // following tap if the script had gone on.
  RunFrames(3);
  EXPECT_TRUE(run->Failed());
  EXPECT_EQ(run->Error(), "t:2: no active node 'Nowhere'");
  EXPECT_EQ(Touches::Count(), 0);
  bool logged = false;
  for (auto& l : LogLines()) logged = logged || l.find("t:2:") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(ScriptRun, WaitNodeHoldsTheScriptUntilTheNodeIsActive) {
  // The last word is the limit in frames; everything before it is the path, spaces included.
  auto run = Start("wait-node Canvas/Start Button 10\ntap 1 1");
  RunFrames(3);
  // Next still points at the first command while the node is missing.
  EXPECT_EQ(run->Next(), 0u);
  EXPECT_EQ(Touches::Count(), 0);
  Node::Create("Start Button", Node::Create("Canvas"));
  // One frame is enough for both: the wait ends and the tap presses in the same frame.
  RunFrames(1);
  EXPECT_EQ(Phase(), "Began");
  EXPECT_FALSE(run->Failed());
}

TEST_F(ScriptRun, WaitNodeTimesOutNamingTheLine) {
  auto run = Start("wait 1\nwait-node Nowhere 4\ntap 1 1");
  // One frame for the wait and four of waiting for the node: the limit is used up but the script
  // has not failed yet.
  RunFrames(5);
  EXPECT_FALSE(run->Failed());
  RunFrames(2);
  EXPECT_TRUE(run->Failed());
  EXPECT_EQ(run->Error(), "t:2: no active node 'Nowhere' after 4 frames");
  EXPECT_EQ(Touches::Count(), 0);
}

TEST_F(ScriptRun, BackgroundAdvancesRealTimeAndComesBack) {
  auto n = Node::Create("n")->Add<Notices>();
  RunFrames(1);
  std::vector<std::string> shots;
  ScriptHost host;
  host.screenshot = [&](const std::string& f) { shots.push_back(f); };
  Start("background 5\nscreenshot a.png\nscreenshot b.png", host);
  const double before = E().Time().realSeconds;
  RunFrames(1);
  EXPECT_EQ(n->log, std::vector<std::string>{"bg"});
  // The whole 5 seconds show up within a single frame. The frame's own time may add to them, so
  // this is a lower bound.
  EXPECT_GE(E().Time().realSeconds - before, 5.0);
  // The return is a separate notice, raised one frame after the one for leaving.
  RunFrames(1);
  EXPECT_EQ(n->log, (std::vector<std::string>{"bg", "fg"}));
  RunFrames(1);
  EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
}

}  // namespace

namespace {

// A stand-in button that clicks when a touch begins and ends inside its square.
struct TouchButton : Component {
  Vec2 centre{0.0f};
  int clicks = 0;
  // Remembers where the press began, so a press outside followed by a release inside is no click.
  bool pressed = false;
  // The edges are excluded: with the centre at x = 300, x must lie strictly between 280 and 320.
  bool Inside(Vec2 p) const { return std::abs(p.x - centre.x) < 20 && std::abs(p.y - centre.y) < 20; }
  void OnFrame() override {
    if (Touches::PointerDown()) pressed = Inside(Touches::PointerPosition());
    if (Touches::PointerUp()) {
      if (pressed && Inside(Touches::PointerPosition())) ++clicks;
      pressed = false;
    }
  }
};

class ScriptClick : public wftest::EngineTest {};

TEST_F(ScriptClick, TapNodeClicksExactlyOnce) {
  auto* n = Node::Create("Start");
  auto button = n->Add<TouchButton>();
  button->centre = {300, 200};
  // The frames after the tap give a wrongly repeated click time to show before the quit.
  auto r = ParseScript("wait 2\ntap-node Start\nwait 5\nquit", "click");
  ASSERT_TRUE(r.script);
  ScriptHost host;
  host.locate = [&](const Node* node) { return node == n ? std::optional<Vec2>(button->centre) : std::nullopt; };
  InputSystem::Get().RunScript(std::make_shared<ScriptRunner>(*r.script, host));
  ASSERT_TRUE(RunUntil([&] { return E().QuitRequested(); }, 30));
  EXPECT_EQ(button->clicks, 1);
}

}  // namespace
