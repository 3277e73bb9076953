// Panel switches: the panel step, taps dropped while a switch is busy, the animated
// switch's default state, rotation per panel, sprite replacement and restored panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/PzlSwitchFixture.h"

namespace fieldtest {
namespace {

using Base = scr_03_95_PzlAddProc_SwitchInfoBaseCtrl;
using Anim = scr_03_95_PzlAddProc_SwitchInfoAnimCtrl;
using Rotate = scr_03_95_PzlAddProc_SwitchInfoAnimRotateCtrl;
using SprRep = scr_03_95_PzlAddProc_SwitchInfoSprRepCtrl;
using AnimSprRep = scr_03_95_PzlAddProc_SwitchInfoAnimSprRepCtrl;
using State = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;
using SpritePtr = std::shared_ptr<engine::render::Sprite>;

// Each call makes a new object, so the expectations below compare sprites by identity: two sprites
// made alike are still unequal.
SpritePtr MakeSprite(const char* name) {
  return std::make_shared<engine::render::Sprite>(name, nullptr, engine::Rect{0, 0, 10, 10});
}

class PanelSwitchTest : public PzlSwitchTest {};

struct StepRow {
  int from;
  int add;
  int to;
};

// CallOnClick is handed the step directly, so no touch event and no wait takes part. With four
// panels the index stays in 0 to 3: 3 + 1 comes out as 0, and 0 - 1 as 3 instead of -1. The two
// middle rows guard the ordinary step in both directions.
TEST_F(PanelSwitchTest, StepWrapsAtBothEnds) {
  const StepRow rows[] = {{3, 1, 0}, {0, -1, 3}, {1, 1, 2}, {2, -1, 1}};
  Base* sw = MakeSwitch<Base>("sw");
  sw->PanelCount = 4;
  for (const StepRow& r : rows) {
    SCOPED_TRACE(std::to_string(r.from) + " + " + std::to_string(r.add));
    // Writing the index directly makes each row independent of the result of the one before.
    sw->m_iNowPnlIdx = r.from;
    sw->CallOnClick(nullptr, nullptr, r.add);
    EXPECT_EQ(sw->GetNowPanelIndex(), r.to);
  }
}

// One step with a tap moves the panel from 0 to 1 and starts a wait. A tap in that wait must be
// used up at once. If it were kept, the panel would move by itself when the wait ran out.
TEST_F(PanelSwitchTest, TapDuringWaitIsDroppedNotQueued) {
  Base* sw = MakeSwitch<Base>("sw");
  sw->PanelCount = 3;
  sw->Init();
  auto* ev = sw->TouchEvent_Forward.Get();
  Tap(ev);
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  Tap(ev);
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  // The touch event is back in its untouched state although the panel did not move, which shows
  // that the switch consumed the tap.
  EXPECT_EQ(ev->m_eTouchState, State::BEF_TOUCH);
  // Ten more steps outlast the wait. The panel is still 1 afterwards, so nothing was queued, and
  // the next tap is taken normally.
  for (int i = 0; i < 10; ++i) sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  EXPECT_TRUE(sw->IsEnableClick());
  Tap(ev);
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->GetNowPanelIndex(), 2);
  // A puzzle that forbids touches drops the tap too.
  for (int i = 0; i < 10; ++i) sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  Tap(ev);
  // The wait is over by now, so the false passed as the last argument is the only reason left for
  // the tap to be dropped.
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, false);
  EXPECT_EQ(sw->GetNowPanelIndex(), 2);
  EXPECT_EQ(ev->m_eTouchState, State::BEF_TOUCH);
}

// This kind is busy for as long as its animator is away from the recorded default state. The test
// evaluates the animator by hand, so the switch's own updates do not bring it back to Idle.
TEST_F(PanelSwitchTest, AnimatedSwitchTakesTapsOnlyInItsDefaultState) {
  Anim* sw = MakeSwitch<Anim>("sw");
  sw->PanelCount = 3;
  sw->AnimatorParamKeyWord = "triPush";
  engine::anim::Animator* a = AddAnimator(sw->node());
  sw->ClickAnimator = a;
  sw->Init();
  // Init leaves the hash at 0, meaning not recorded yet. The first update records the state the
  // animator is in, and must do so before the press starts Push, or Push would become the default.
  EXPECT_EQ(sw->m_iDefAnimNameHash, 0);
  Tap(sw->TouchEvent_Forward.Get());
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->m_iDefAnimNameHash, engine::anim::Animator::Hash("Idle"));
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  // The press only asks for the transition. Push becomes the current state when the animator is
  // next evaluated.
  a->Evaluate(wftest::kFrame);
  EXPECT_TRUE(a->Current(0).Is("Push"));
  EXPECT_FALSE(sw->IsEnableClick());
  Tap(sw->TouchEvent_Forward.Get());
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  // Twelve frames are enough for Push to play out and return to Idle, which makes the switch
  // clickable again.
  for (int i = 0; i < 12; ++i) a->Evaluate(wftest::kFrame);
  EXPECT_TRUE(a->Current(0).Is("Idle"));
  EXPECT_TRUE(sw->IsEnableClick());
}

TEST_F(PanelSwitchTest, AnimatorStartingElsewhereRecordsThatStateAsDefault) {
  Anim* sw = MakeSwitch<Anim>("sw");
  engine::anim::Animator* a = AddAnimator(sw->node());
  a->Play("Push");
  // Evaluating with zero time makes Push current without advancing it.
  a->Evaluate(0.0f);
  sw->ClickAnimator = a;
  sw->Init();
  // This query has to come before the hash is read: Init alone leaves the hash at 0, and asking
  // whether a click is possible records the current state.
  EXPECT_TRUE(sw->IsEnableClick());
  EXPECT_EQ(sw->m_iDefAnimNameHash, engine::anim::Animator::Hash("Push"));
}

// Four panels lie 90 degrees apart and the angle falls as the index rises. Panel 1 is -90, which
// reads back as 270, and panel 3 is -270, which reads back as 90.
TEST_F(PanelSwitchTest, RotatingSwitchShowsThePanelAsAnAngleAboutZ) {
  const float degrees[] = {0.0f, 270.0f, 180.0f, 90.0f};
  Rotate* sw = MakeSwitch<Rotate>("sw");
  sw->PanelCount = 4;
  sw->RotateTargetObject = engine::Node::Create("dial");
  sw->Init();
  for (int panel = 0; panel < 4; ++panel) {
    SCOPED_TRACE(panel);
    sw->m_iNowPnlIdx = panel;
    // The angle is derived from the index in the late update, so setting the index is enough and
    // no click is needed.
    sw->CallLateUpdate();
    EXPECT_NEAR(sw->RotateTargetObject->Euler().z, degrees[panel], 0.01f);
  }
}

// A count of zero gives no angle per panel and nothing to wrap an index by. The delta must stay 0,
// and a tap must leave both index and angle alone.
TEST_F(PanelSwitchTest, SwitchWithoutPanelsIgnoresTaps) {
  Rotate* sw = MakeSwitch<Rotate>("sw");
  sw->PanelCount = 0;
  sw->DefaultPanelIndex = 0;
  sw->RotateTargetObject = engine::Node::Create("dial");
  sw->Init();
  EXPECT_EQ(sw->m_fRotateDelta, 0.0f);
  Tap(sw->TouchEvent_Forward.Get());
  sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
  sw->CallLateUpdate();
  EXPECT_EQ(sw->GetNowPanelIndex(), 0);
  EXPECT_NEAR(sw->RotateTargetObject->Euler().z, 0.0f, 0.01f);
}

// One restored value, the panel expected after it, and whether the load has to log a warning.
struct LoadRow {
  int value;
  int panel;
  bool warns;
};

// With three panels the accepted values are 0 to 2, so 3 is the first one too large. The default
// is 1 and not 0, which tells a kept default apart from a fall back to the first panel.
TEST_F(PanelSwitchTest, RestoredPanelOutsideTheSwitchKeepsTheDefault) {
  const LoadRow rows[] = {{2, 2, false}, {0, 0, false}, {7, 1, true}, {-1, 1, true}, {3, 1, true}};
  Base* sw = MakeSwitch<Base>("sw_Tulip");
  sw->PanelCount = 3;
  sw->DefaultPanelIndex = 1;
  for (const LoadRow& r : rows) {
    SCOPED_TRACE(r.value);
    // Init runs for each row so that a refused value is judged against the default, not against
    // the panel the previous row left.
    sw->Init();
    const auto before = LogLines().size();
    sw->LoadPanelIndex(r.value);
    EXPECT_EQ(sw->GetNowPanelIndex(), r.panel);
    const auto lines = LogLines();
    // Only lines logged since this load are counted. A line counts when it starts with the warning
    // prefix and also names the switch, so that a bad record can be traced to its object.
    const auto warnings = std::count_if(lines.begin() + long(before), lines.end(), [](const std::string& l) {
      return l.rfind("Warning:", 0) == 0 && l.find("sw_Tulip") != std::string::npos;
    });
    EXPECT_EQ(warnings, r.warns ? 1 : 0);
  }
}

class SpriteSwitchTest : public PanelSwitchTest {
 protected:
  void SetUp() override {
    PanelSwitchTest::SetUp();
    a = MakeSprite("a");
    b = MakeSprite("b");
    frame = MakeSprite("frame");
    target = engine::Node::Create("sign");
    other = engine::Node::Create("post");
    view = target->Add<engine::render::SpriteView>().Get();
    otherView = other->Add<engine::render::SpriteView>().Get();
  }
  SpritePtr a, b, frame;
  engine::Node* target = nullptr;
  engine::Node* other = nullptr;
  engine::render::SpriteView* view = nullptr;
  engine::render::SpriteView* otherView = nullptr;
};

TEST_F(SpriteSwitchTest, PlainKindShowsThePanelsElementEvenWhenEmpty) {
  SprRep* sw = MakeSwitch<SprRep>("sw");
  sw->PanelCount = 3;
  sw->ReplaceTargetObject = target;
  // The first entry names no node of its own and so uses ReplaceTargetObject, while the second
  // brings its own node. Each entry's list is indexed by panel: at panel 1 the sign shows the
  // second sprite and the post the first.
  sw->ArrayReplaceList = {{nullptr, nullptr, {a, b, nullptr}}, {other, nullptr, {b, a}}};
  sw->m_iNowPnlIdx = 1;
  sw->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), b);
  EXPECT_EQ(otherView->GetSprite(), a);
  sw->m_iNowPnlIdx = 2;
  sw->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), nullptr);  // shown although empty
  EXPECT_EQ(otherView->GetSprite(), a);   // list too short: unchanged
}

// Here a replacement needs two things: the view must currently show the entry's frame sprite, and
// the list must hold a sprite for the panel.
TEST_F(SpriteSwitchTest, AnimatedKindReplacesOnlyOnItsFrameAndNeverWithNothing) {
  AnimSprRep* sw = MakeSwitch<AnimSprRep>("sw");
  sw->PanelCount = 3;
  sw->ClickAnimator = AddAnimator(sw->node());
  sw->ReplaceTargetObject = target;
  sw->ArrayReplaceList = {{nullptr, frame, {a, b, nullptr}}};
  sw->m_iNowPnlIdx = 1;
  view->SetSprite(a);
  sw->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), a);  // not on the frame to replace
  view->SetSprite(frame);
  sw->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), b);
  // Panel 2 has an empty element. The frame matches this time, yet the view keeps the frame
  // sprite, where the plain kind would have cleared it.
  sw->m_iNowPnlIdx = 2;
  view->SetSprite(frame);
  sw->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), frame);
}

}  // namespace
}  // namespace fieldtest
