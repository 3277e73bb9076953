// The fade's steps, events and wait checks.
#include "framework/zorvFadeControl.h"

#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Content.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "tests/support/EngineFixture.h"

using eFadeEvent = zorvFadeControl::eFadeEvent;
using Check = zorvFadeControl::InWaitCHECK_I;

namespace {

// Runs a fade one engine frame at a time and checks the status number, opacity and events that
// result. MakeFade builds the node tree and subscribes a recorder, Kick notes the frame and starts
// the fade, and StepOf then gives the number of frames from the kick to an event. The fade is held
// through a Ref because it destroys itself when done, which shows as the Ref turning false.
class FadeTest : public wftest::EngineTest {
 protected:
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  // A fade like the template's: the control on the root, the panel at "Canvas/FadePanel".
  zorvFadeControl* MakeFade() {
    engine::Node* root = engine::Node::Create("prf_zorvFadeControl");
    engine::Node* canvas = engine::Node::Create("Canvas", root);
    panel = engine::Node::Create("FadePanel", canvas)->Add<engine::ui::Image>().Get();
    panel->SetColor(engine::Color::Black);
    auto f = root->Add<zorvFadeControl>();
    fade = f;
    // The step is worked out when the event fires, so kickFrame must be set before the fade runs:
    // a kick at frame 5 with the event at frame 16 records step 11.
    f->m_FadeControlEventHandler += [this](zorvFadeControl*, eFadeEvent e) {
      events.emplace_back(e, E().Time().frame - kickFrame);
    };
    return f.Get();
  }
  void Kick(float out, float in) {
    kickFrame = E().Time().frame;
    fade->_Kick(out, in);
  }
  // Gives the first match, and 0 when the event has not come. Zero is free for this because the
  // first frame run after Kick is step 1.
  uint64_t StepOf(eFadeEvent e) const {
    for (auto& [ev, step] : events) {
      if (ev == e) return step;
    }
    return 0;
  }
  engine::Ref<zorvFadeControl> fade;
  engine::ui::Image* panel = nullptr;
  uint64_t kickFrame = 0;
  std::vector<std::pair<eFadeEvent, uint64_t>> events;
};

}  // namespace

TEST_F(FadeTest, SingleFloatStepCountsOfAFade) {
  MakeFade();
  fade->m_FadeIN_Enable = true;
  RunFrames(1);  // created and started, still idle and clear
  EXPECT_EQ(fade->m_CtrlStatus, 0);
  Kick(0.1f, 0.025f);
  // Ten steps of 0.1 fill the opacity, but the end is reported one step later, on step 11.
  RunFrames(10);
  EXPECT_EQ(fade->m_FadeValu, 1.0f);
  EXPECT_TRUE(events.empty());
  RunFrames(1);
  EXPECT_EQ(StepOf(eFadeEvent::FadeOutEND), 11u);
  EXPECT_EQ(panel->GetColor().a, 1.0f);
  // 16 -> 32 on step 12, FadeInST on 13; the fade-in takes 41 steps because 40 steps of 0.025
  // stay above 0 in single precision.
  RunFrames(1 + 41);
  EXPECT_EQ(StepOf(eFadeEvent::FadeInST), 13u);
  EXPECT_EQ(fade->m_FadeValu, 0.0f);
  EXPECT_EQ(fade->m_CtrlStatus, 34);
  // 11 + 1 + 41 frames have run, so the opacity reached 0 on step 53; the end event and the
  // destruction follow on step 54.
  RunFrames(1);
  EXPECT_EQ(StepOf(eFadeEvent::FadeInEND), 54u);
  EXPECT_FALSE(fade);  // destroyed itself
}

TEST_F(FadeTest, HandlersCombinedInOrderAreCalledInOrder) {
  MakeFade();
  std::vector<int> order;
  fade->m_FadeControlEventHandler += [&](zorvFadeControl*, eFadeEvent e) {
    if (e == eFadeEvent::FadeOutEND) order.push_back(2);
  };
  fade->m_FadeControlEventHandler += [&](zorvFadeControl*, eFadeEvent e) {
    if (e == eFadeEvent::FadeOutEND) order.push_back(3);
  };
  // With speed 1 the fade is full on step 1 and reports on step 2. Step 3 adds no event because
  // nothing lets the fade-in begin, so the recorder from MakeFade holds just one.
  Kick(1.0f, 1.0f);
  RunFrames(3);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(FadeTest, WaitsForEveryCheckAndADoneCheckPassesAtOnce) {
  MakeFade();
  auto ready = std::make_shared<Check>("reused, already done");
  ready->_CheckOK();
  auto pending = std::make_shared<Check>("screen");
  fade->_AddInWaitCheckI(ready);
  fade->_AddInWaitCheckI(pending, true);
  fade->_AddInWaitCheckI(pending);  // twice is allowed and needs one _CheckOK
  Kick(1.0f, 1.0f);
  RunFrames(10);
  EXPECT_EQ(fade->m_CtrlStatus, 16);
  EXPECT_EQ(StepOf(eFadeEvent::FadeInST), 0u);
  pending->_CheckOK();
  RunFrames(1);  // 16 -> 32
  EXPECT_FALSE(pending->m_IsFadeInSt);
  RunFrames(1);
  EXPECT_TRUE(pending->m_IsFadeInSt);
  EXPECT_TRUE(ready->m_IsFadeInSt);
  // A fade-in at speed 1 needs one step, so the end mark comes on the step after the start mark.
  // The test's own shared pointers keep the checks readable once the fade is gone.
  RunFrames(1);
  EXPECT_TRUE(pending->m_IsFadeInEnd);
}

TEST_F(FadeTest, HeldAfterChecksUntilWaitIsCleared) {
  MakeFade();
  auto check = std::make_shared<Check>("map");
  fade->_AddInWaitCheckI(check, true);
  fade->m_FadeIN_Wait = true;
  check->_CheckOK();
  Kick(1.0f, 0.5f);
  RunFrames(5);
  // Status 17 means the checks have passed but m_FadeIN_Wait still holds the fade; the check is
  // marked ready, not started.
  EXPECT_EQ(fade->m_CtrlStatus, 17);
  EXPECT_TRUE(check->m_IsFadeInRedy);
  EXPECT_FALSE(check->m_IsFadeInSt);
  fade->m_FadeIN_Wait = false;
  RunFrames(2);  // 17 -> 32, then the fade-in starts
  EXPECT_TRUE(check->m_IsFadeInSt);
}

TEST_F(FadeTest, WithoutChecksTheFadeInWaitsForEnable) {
  MakeFade();
  Kick(1.0f, 1.0f);
  RunFrames(20);
  EXPECT_EQ(fade->m_CtrlStatus, 16);
  fade->m_FadeIN_Enable = true;
  // One step goes from 16 to 32; the next starts the fade-in and, at speed 1, also brings it to
  // 34. A third frame would destroy the fade and leave nothing to read.
  RunFrames(2);
  EXPECT_EQ(fade->m_CtrlStatus, 34);
}

TEST_F(FadeTest, KickingARunningFadeOnlyChangesItsSpeeds) {
  MakeFade();
  Kick(0.1f, 0.1f);
  RunFrames(3);
  // The opacity is about 0.3 here and is kept: 0.5 more gives 0.8, and the second step passes 1,
  // so status 2 is reached.
  fade->_Kick(0.5f, 0.2f);
  EXPECT_EQ(fade->m_CtrlStatus, 1);
  EXPECT_EQ(fade->m_FadeSpeedOUT, 0.5f);
  RunFrames(2);
  EXPECT_EQ(fade->m_CtrlStatus, 2);
}

TEST_F(FadeTest, SetFadeColorKeepsTheOpacityAsAlpha) {
  MakeFade();
  fade->_SetFadeColor(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_EQ(panel->GetColor().a, 0.0f);
  EXPECT_EQ(panel->GetColor().r, 1.0f);
  fade->m_FadeValu = 0.5f;
  fade->_SetFadeColor(uint8_t{0}, uint8_t{255}, uint8_t{0});
  EXPECT_EQ(panel->GetColor().g, 1.0f);
  EXPECT_EQ(panel->GetColor().a, 0.5f);  // the panel takes the opacity, not the byte
  Kick(0.1f, 0.1f);
  RunFrames(1);
  EXPECT_EQ(panel->GetColor().g, 1.0f);
  // A kick goes on from the present opacity, 0.5 + 0.1, instead of starting again at 0.
  EXPECT_NEAR(panel->GetColor().a, 0.6f, 1e-6f);
}

// The fade the game spawns: its control finds the panel by name and turns the whole
// screen black over everything beneath it.
TEST_F(FadeTest, TheFadeTemplatesPanelIsFoundByNameAndCoversTheScreen) {
  engine::render::Screen::SetSize(2048, 1152);
  content::RegisterFadeTemplates();
  engine::Node* root = engine::Spawn(engine::TemplateRef{content::kFadeTemplate});
  ASSERT_NE(root, nullptr);
  engine::Node* panelNode = root->FindPath("Canvas/FadePanel");
  ASSERT_NE(panelNode, nullptr);
  auto* image = panelNode->Get<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  fade = root->Get<zorvFadeControl>();
  ASSERT_TRUE(fade);
  RunFrames(1);
  EXPECT_EQ(image->GetColor().a, 0.0f);
  Kick(0.1f, 0.1f);
  RunFrames(11);
  ASSERT_EQ(fade->m_CtrlStatus, 16);
  EXPECT_EQ(image->GetColor(), engine::Color::Black);
  for (engine::Vec2 p : {engine::Vec2{1, 1}, engine::Vec2{1024, 576}, engine::Vec2{2047, 1151}}) {
    auto hits = engine::ui::PointerRouter::HitAll(p);
    ASSERT_FALSE(hits.empty()) << p.x << "," << p.y;
    EXPECT_EQ(hits.front().node.Get(), panelNode) << p.x << "," << p.y;
  }
}

// A fade is asked for on every tap; the live fades answer as the whole-tree find does.
TEST_F(FadeTest, TheLiveFadesAnswerAsAFindInTheScenes) {
  auto answers = [](bool expected) {
    EXPECT_EQ(engine::Exists<zorvFadeControl>(), expected);
    return zorvFadeControl::Exists();
  };
  EXPECT_FALSE(answers(false));
  engine::Node* root = MakeFade()->node();
  EXPECT_TRUE(answers(true));
  root->Activate(false);
  EXPECT_FALSE(answers(false));
  root->Activate(true);
  engine::Node* holder = engine::Node::Create("holder");
  root->Reparent(holder);
  // The fade's own node stays active here; it is inactive only through its parent.
  holder->Activate(false);
  EXPECT_FALSE(answers(false));
  holder->Activate(true);
  EXPECT_TRUE(answers(true));

  engine::Node* copy = engine::Clone(root);
  engine::Destroy(root);
  EXPECT_TRUE(answers(true));  // the copy is a fade of its own
  // Only the component is destroyed and its node stays; the answer must change at once, before the
  // next frame runs.
  engine::Destroy(copy->Get<zorvFadeControl>());
  EXPECT_FALSE(answers(false));
  RunFrames(1);
  EXPECT_FALSE(answers(false));

  engine::Scene* other = E().CreateScene("other");
  engine::Node::CreateIn(other, "fade")->Add<zorvFadeControl>();
  EXPECT_TRUE(answers(true));
  E().DestroyScene(other);
  EXPECT_FALSE(answers(false));
}
