// The tutorial guide: its 16:9 band and strict regions on raw pixels, its waits at an
// exact frame time, which handler moves which step, and the names its scene must hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field/interaction/scr_03_00_FieldCmn_TreBoxCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/ui/Image.h"
#include "field/stages/tutorial/scr_03_10_TouchCharaMove.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "field/stages/tutorial/scr_03_10_UseItemAddProc_KeyCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "tests/field/FieldContentFixture.h"
#include "tests/support/EngineFixture.h"

namespace {
using Main = scr_03_10_TutorialMain;
using Step = Main::eTUTORIAL_LIST;
using engine::Vec2;

// Step 4's regions, as the guide has them.
constexpr Main::Region kFrom{0.7f, 0.9f, 0.0f, 0.2f}, kTo{0.3f, 0.5f, 0.2f, 0.4f};

struct RegionRow {
  const char* name;
  Vec2 screen, began, now;
  bool accepted;
};

// Each point is turned into a fraction of the band before the regions are tested. On the 2400 by
// 1080 screen the band starts at x 240, so 1776 gives (1776 - 240) / 1920 = 0.8, inside 0.7 to
// 0.9. On the first screen 1433.6 / 2048 is exactly 0.7 and is refused, because the bounds are
// strict.
TEST(TutorialRegions, AreMeasuredInTheCentredBandWithStrictBounds) {
  const RegionRow rows[] = {
      {"canvas", {2048, 1152}, {1638.4f, 115.2f}, {819.2f, 345.6f}, true},
      {"wide: band 1920 wide at 240", {2400, 1080}, {1776, 108}, {1008, 324}, true},
      // x 0.95 of the band, 0.86 of the whole width: outside the begin region.
      {"wide, begun right of the region", {2400, 1080}, {2064, 108}, {1008, 324}, false},
      {"on the bound", {2048, 1152}, {1433.6f, 115.2f}, {819.2f, 345.6f}, false},
      {"tall: band 1152 x 648 at y 700", {1152, 2048}, {921.6f, 700 + 64.8f}, {460.8f, 700 + 194.4f}, true},
      {"tall, measured on the whole height", {1152, 2048}, {921.6f, 204.8f}, {460.8f, 614.4f}, false},
  };
  for (const RegionRow& r : rows) {
    SCOPED_TRACE(r.name);
    const bool ok = kFrom.Contains(Main::ToBand(r.began, r.screen)) && kTo.Contains(Main::ToBand(r.now, r.screen));
    EXPECT_EQ(ok, r.accepted);
  }
  // On a 1152 by 2048 screen the band is 648 high, so (2048 - 648) / 2 = 700 pixels lie on either
  // side of it and y 700 maps to 0.
  const Vec2 tall = Main::ToBand({0, 700}, {1152, 2048});
  EXPECT_FLOAT_EQ(tall.y, 0.0f);
  EXPECT_FLOAT_EQ(Main::ToBand({240, 0}, {2400, 1080}).x, 0.0f);
}

// The guide alone on a node, without a field: no backend access, no hub.
class TutorialGuide : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Scene* s = E().CreateScene("guide");
    guide = engine::Node::CreateIn(s, "TutorialMain")->Add<Main>().Get();
    E().Step(kDt);
  }
  // A quarter second has an exact binary form, so repeated subtraction gives a true 0. That lets
  // the tests tell a wait that has reached 0 from one that has gone below it.
  static constexpr float kDt = 0.25f;
  Main* guide = nullptr;
};

TEST_F(TutorialGuide, TheFirstWaitEndsInItsFifthFrameALaterOneInItsThird) {
  guide->StartTutorial(true);
  ASSERT_EQ(guide->m_eNowStep, Step::START);
  // Four frames use up one whole second and the step still holds; the fifth takes the wait below 0
  // and moves it on.
  for (int f = 1; f <= 4; ++f) {
    E().Step(kDt);
    EXPECT_EQ(guide->m_eNowStep, Step::START) << "frame " << f;
  }
  E().Step(kDt);
  EXPECT_EQ(guide->m_eNowStep, Step::OP_WAIT);

  // The step is written directly to skip the ones between. The next frame handles it and only sets
  // the wait, so counting starts with the frame after that.
  guide->m_eNowStep = Step::MOVE_SWIPE_WAIT2;  // sets the 0.5 s wait
  E().Step(kDt);
  ASSERT_EQ(guide->m_eNowStep, Step::MOVE_SWIPE_TIME_WAIT);
  E().Step(kDt);
  E().Step(kDt);
  EXPECT_EQ(guide->m_eNowStep, Step::MOVE_SWIPE_TIME_WAIT) << "0.5 - 2 x 0.25 is 0, not below";
  E().Step(kDt);
  EXPECT_EQ(guide->m_eNowStep, Step::MOVE_TOUCH_IN_WAIT);
}

// Gives the step both handlers start from and the step each should leave behind. A result equal to
// the start means the handler must ignore that step.
struct HandlerRow {
  Step step;
  Step afterDialog, afterTimeline;
};

TEST_F(TutorialGuide, EachHandlerMovesOnlyTheStepsThatWaitForIt) {
  const HandlerRow rows[] = {
      {Step::DIALOG_MOVE, Step::MOVE_SWIPE_INPUT, Step::DIALOG_MOVE},
      {Step::MOVE_TOUCH_IN_WAIT, Step::MOVE_TOUCH_IN_WAIT, Step::MOVE_TOUCH_WAIT},
      // Its dialog plays a timeline and keeps the step; that timeline's end moves it.
      {Step::DIALOG_ICON_IN_WAIT, Step::DIALOG_ICON_IN_WAIT, Step::DIALOG_ICON_WAIT},
      {Step::MOVE_IN_INPUT, Step::MOVE_IN_INPUT, Step::MOVE_INPUT},
      {Step::MOVE_INPUT, Step::MOVE_INPUT, Step::MOVE_INPUT},
      {Step::CLOSE_DISP_IN_WAIT, Step::CLOSE_DISP_IN_WAIT, Step::CLOSE_DISP_WAIT},
      {Step::DIALOG_HINT_WAIT, Step::CLOSE_DISP, Step::DIALOG_HINT_WAIT},
      {Step::DIALOG_LAST_WAIT, Step::DIALOG_LAST_WAIT, Step::DIALOG_LAST_WAIT},
      {Step::END, Step::END, Step::END},
  };
  for (const HandlerRow& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.step));
    guide->m_eNowStep = r.step;
    guide->TutorialDialog_MessageWindowResult(nullptr, scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID::Ok);
    EXPECT_EQ(guide->m_eNowStep, r.afterDialog);
    // Set again because the dialog handler may have moved it. No frame is run inside the loop, so
    // whatever changes the step is the handler just called.
    guide->m_eNowStep = r.step;
    guide->PlayEndEventFunc(nullptr);
    EXPECT_EQ(guide->m_eNowStep, r.afterTimeline);
  }
}

TEST(TutorialSteps, EveryStepButTheTwoUnusedHasOneRowAndEndHasNone) {
  std::set<int> steps;
  for (const Main::StepRow& r : Main::StepTable()) {
    // The insert reports false when the step is already in the set, which is how a second row for
    // one step is found.
    EXPECT_TRUE(steps.insert(static_cast<int>(r.step)).second) << "two rows for " << static_cast<int>(r.step);
    EXPECT_TRUE(r.frame || r.dialog || r.timeline) << static_cast<int>(r.step);
    // Step 56 acts only when its dialog closes.
    if (r.step == Step::DIALOG_LAST_WAIT) { EXPECT_FALSE(r.frame); }
  }
  // Steps 1 to 56 without 25 and 28 make 54 rows. A step added to the guide needs both a row in
  // its table and a change to these numbers.
  std::set<int> expected;
  for (int s = 1; s <= 56; ++s)
    if (s != 25 && s != 28) expected.insert(s);
  EXPECT_EQ(steps, expected);
}

class TutorialScene : public fieldtest::FieldContentTest {};

TEST_F(TutorialScene, HoldsWhatTheGuideLooksUpAndTheKeyHook) {
  engine::Scene* s = Load("scn_03_10_Tutorial");
  ASSERT_TRUE(s);
  for (const char* name : {Main::kPaintObjName, Main::kTreBoxPaintSeqName, Main::kMask00Name, Main::kMask03Name,
                           Main::kEventObjName}) {
    EXPECT_TRUE(engine::FindActiveByName(name)) << name;
  }
  // Shown only once the paint is on the box.
  EXPECT_FALSE(engine::FindActiveByName(Main::kTreBoxPaintName));
  auto* guide = engine::FindFirst<Main>();
  ASSERT_TRUE(guide);
  // Asserted before the loop, which uses each kind's number as an index into this list. The scene
  // must therefore hold the directors in the order of the enum, with each node named after its
  // kind.
  ASSERT_EQ(guide->m_TimeLineList.size(), static_cast<size_t>(Main::kTimelineCount));
  for (int k = 0; k < Main::kTimelineCount; ++k) {
    const auto kind = static_cast<Main::eTIMELINE_LIST>(k);
    const std::string name = "seq_03_10_Tut_" + std::string(engine::EnumName(kind));
    engine::timeline::Director* d = guide->m_TimeLineList[static_cast<size_t>(k)].Get();
    ASSERT_TRUE(d) << name;
    EXPECT_EQ(d->node()->Name(), name);
    EXPECT_EQ(d->WrapMode(), engine::timeline::Wrap::Hold) << name;
    // Together with the limit for the _OFF names further down, this fixes those timelines at
    // exactly 0.5 seconds, while the others may last up to 1.0.
    EXPECT_GE(d->Duration(), 0.5) << name;
    EXPECT_LE(d->Duration(), 1.0) << name;
    // An off-timeline ends before the guide enters a later step that does not wait for it.
    if (name.ends_with("_OFF")) { EXPECT_LE(d->Duration(), 0.5) << name; }
  }
  EXPECT_TRUE(guide->m_RestartPos && guide->m_MiniPaintObj && guide->m_PaintCol && guide->m_TreBoxCtrl &&
              guide->m_TreBoxCol && guide->m_TreBoxImage && guide->m_MaskCol01 && guide->m_MovePoint01 &&
              guide->m_AreaTreBox && guide->m_BlackBoard && guide->m_TreBoxMngCtrl);
  EXPECT_FALSE(guide->m_ColliderList.empty());
  EXPECT_FALSE(guide->m_Collider3DList.empty());
  EXPECT_TRUE(guide->m_MovePoint01->Get<scr_03_10_TouchCharaMove>());

  engine::Node* gate = engine::FindActiveByName("Obj/Gate");
  ASSERT_TRUE(gate);
  auto* use = gate->FindInSubtree<scr_03_95_TEC_BalloonUseItemCtrl>(true);
  ASSERT_TRUE(use);
  EXPECT_EQ(use->UseItem.UseItemCodeKeyWord, "STAGE10_KEY");
  // The hook has to be the component on the gate itself, although the control that refers to it is
  // searched for in the gate's whole subtree.
  EXPECT_EQ(use->UseItem.AddProc.Get(), gate->Get<scr_03_10_UseItemAddProc_KeyCtrl>());
}

}  // namespace
