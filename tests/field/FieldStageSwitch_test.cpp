// Sub-stage switching on the hub: the boot under the caller's fade, a switch with its own
// fade frame by frame, the refusal while one runs, and the fade the hub leaves out.
#include <gtest/gtest.h>

#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {

TEST_F(StageSwitchTest, TheBootLoadsTheFirstSubStageAndItsStartReleasesTheBootsFade) {
  BootToTitle();
  // The recorder goes in before the stage boots, so the one menu mode set on the way to the first
  // start is already in menuModes when the list is compared.
  RecordMenuModes();
  BootStage(StageID::_02);
  // Waits for the start alone, not for the fade to go as StartStage does, because the end of the
  // test still has to see the boot's fade leave.
  ASSERT_TRUE(RunUntil([] { return Started(); }, 300));
  const long complete = FieldFrame("stage scn_03_02_00_House_Liv COMPLETE");
  ASSERT_GT(complete, 0);
  EXPECT_EQ(FieldFrame("stage start scn_03_02_00_House_Liv sub 0"), complete + 1);
  EXPECT_LT(FieldFrame("stage load scn_03_02_00_House_Liv sub 0 arrival -1"),
            FieldFrame("stage scn_03_02_00_House_Liv LOADING"));
  // The record counts stages from zero, so StageID::_02 is written as stage 1, and a stay with no
  // extra stage is written as ex -1.
  EXPECT_TRUE(Traced("field record saved stage 1 ex -1 sub 0 playing 1"));
  EXPECT_FALSE(H().IsSwitchingStage());
  EXPECT_TRUE(H().IsMeasurePlayTime());
  EXPECT_EQ(menuModes, std::vector<int>{5});
  // The boot has no fade of its own; the one over it comes back in.
  EXPECT_TRUE(RunUntil([] { return NoFade(); }, 60));
}

TEST_F(StageSwitchTest, ASwitchWithHalfSecondFadesRunsFrameByFrame) {
  StartStage(StageID::_02);
  // The boot has traced load, COMPLETE and start lines of its own; they must go, since the whole
  // list of field lines is compared below.
  trace.clear();
  const long asked = Now();
  H().LoadStageScene(Sub::_01, 0, 0.5f, 0.5f, engine::Color::Black, false, false, false);
  zorvFadeControl* fade = engine::FindFirst<zorvFadeControl>();
  ASSERT_TRUE(fade);
  // The speed is the share of the fade done per frame: half a second at 30 frames a second is 15
  // frames, hence 1/15.
  EXPECT_EQ(fade->m_FadeSpeedOUT, 1.0f / 15.0f);
  EXPECT_EQ(fade->m_FadeSpeedIN, 1.0f / 15.0f);
  EXPECT_TRUE(H().IsSwitchingStage());

  // Minus one means not seen yet. Each value is written once, in the first frame its condition
  // holds, so later frames can't move it.
  long outEnd = -1, saveAsked = -1, tornDown = -1, found = -1, refusedAt = -1;
  bool servedInTearDown = false;
  float playTimeAtTearDown = 0.0f;
  for (int i = 0; i < 200 && !Started(); ++i) {
    RunFrames(1);
    const long f = Now();
    if (outEnd < 0 && H().m_bIsFadeOutComp) outEnd = f;
    if (saveAsked < 0 && H().m_pSaveDataMngCtrl->m_bReqSaveData) saveAsked = f;
    // The stage control is null from the tear-down until the new scene's one is found, so the null
    // pointer marks the gap between the two sub-stages.
    if (tornDown < 0 && !H().m_pStageMngCtrl) {
      tornDown = f;
      servedInTearDown = !H().m_pSaveDataMngCtrl->m_bReqSaveData;
      playTimeAtTearDown = H().GetPlayTime();
    }
    if (tornDown > 0 && found < 0 && H().m_pStageMngCtrl) {
      found = f;
      // Only pause, queue, sound and play time ran meanwhile; the play time went on.
      EXPECT_GT(H().GetPlayTime(), playTimeAtTearDown);
    }
    // Polls the trace because Started() turns true only after the fade-in, which is too late. The
    // start line comes while the switch is still running, so this second request must be refused
    // and leave its line last in the trace.
    if (refusedAt < 0 && FieldFrame("stage start scn_03_02_01_House_Kit sub 1") > 0) {
      refusedAt = f;
      H().LoadStageScene(Sub::_02, 0, 0.5f, 0.5f, engine::Color::Black, false, false, false);
    }
  }
  ASSERT_TRUE(Started());
  // If the switch is asked for in frame 100, the fade-out is complete in frame 116, the save
  // request is seen in that same frame and the old stage is gone in 117.
  EXPECT_EQ(outEnd - asked, 16);  // 15 frames out, FadeOutEND the frame after
  EXPECT_EQ(saveAsked, outEnd);
  EXPECT_EQ(tornDown, outEnd + 1);
  EXPECT_TRUE(servedInTearDown) << "the old sub-stage is snapshotted in the tear-down's frame";
  EXPECT_EQ(FieldFrame("interstitial skipped"), tornDown);
  EXPECT_GT(found, tornDown);
  const long complete = FieldFrame("stage scn_03_02_01_House_Kit COMPLETE");
  EXPECT_EQ(FieldFrame("stage start scn_03_02_01_House_Kit sub 1"), complete + 1);
  // The living room's open bookshelf balloon closes with its scene.
  EXPECT_EQ(FieldLines(), (std::vector<std::string>{"stage load scn_03_02_01_House_Kit sub 1 arrival 0",
                                                    "interstitial skipped", "balloon Obj/BookShelf/bln_BookShelf close",
                                                    "stage scn_03_02_01_House_Kit LOADING",
                                                    "stage scn_03_02_01_House_Kit COMPLETE",
                                                    "stage start scn_03_02_01_House_Kit sub 1",
                                                    "record saved stage 1 ex -1 sub 1 playing 1", "switch refused"}));
  // The fade-in takes its 15 frames after the start released it.
  EXPECT_GE(Now() - complete, 15);
  EXPECT_FALSE(H().IsSwitchingStage());
  // Still the sub-stage first asked for: the refused request for Sub::_02 has left no mark on the
  // hub.
  EXPECT_EQ(H().m_eSubStageID, Sub::_01);
  // Arrival 0: the first move marker.
  engine::Node* marker = H().m_pStageMngCtrl->GetStageMovTransform(0);
  ASSERT_TRUE(marker);
  EXPECT_EQ(H().m_pCharCtrl->node()->Position(), marker->Position());
}

TEST_F(StageSwitchTest, ANegativeFadeInWithAPositiveFadeOutMakesNoFadeOfTheHubsOwn) {
  StartStage(StageID::_02);
  H().LoadStageScene(Sub::_02, 1, 0.5f, -1.0f, engine::Color::Black, false, false, false);
  bool anyFade = false;
  for (int i = 0; i < 120 && !Started(); ++i) {
    // Looked at before each frame is run, so a fade made by the LoadStageScene call itself would
    // be caught too.
    anyFade = anyFade || !NoFade();
    RunFrames(1);
  }
  // The loop also ends after 120 frames, so the start has to be checked apart from it.
  EXPECT_TRUE(Started());
  EXPECT_FALSE(anyFade);
  EXPECT_TRUE(Traced("field stage start scn_03_02_02_House_Kid sub 2"));
}

TEST_F(StageSwitchTest, AMoveMarkerBeyondTheListLeavesTheCharacterAndTheStartGoesOn) {
  StartStage(StageID::_02);
  const engine::Vec3 before = H().m_pCharCtrl->node()->Position();
  H().LoadStageScene(Sub::_01, 7, 0.1f, 0.1f, engine::Color::Black, false, false, false);
  ASSERT_TRUE(RunUntil([] { return Started(); }, 200));
  EXPECT_EQ(H().m_pCharCtrl->node()->Position(), before);
  EXPECT_TRUE(Traced("field stage start scn_03_02_01_House_Kit sub 1"));
}

}  // namespace
}  // namespace fieldtest

namespace fieldtest {
namespace {

// The flags default to false and are filled by position in the table: ads off, one ad already
// shown, extra stage, failing ad, and last whether the shown line is expected in the trace.
struct GateCase {
  const char* name;
  bool adsOff = false;
  bool afterOne = false;  // one interstitial already in this stay
  bool exStage = false;
  bool adFails = false;
  bool shown = false;
};

const GateCase kGates[] = {
    {"TheFirstAdOfTheStayShows", false, false, false, false, true},
    {"OnePerHub", false, true, false, false, false},
    {"NoneWithAdsOff", true, false, false, false, false},
    {"NeverOnAnExtraStage", false, false, true, false, false},
    {"AFailedAdEndsTheGateLikeAClosedOne", false, false, false, true, true},
};

class InterstitialGate : public StageSwitchTest, public ::testing::WithParamInterface<GateCase> {
 protected:
  // Frames from the switch to its start, and the first frame the fade comes back in.
  struct Seen {
    long adEnd = -1, start = -1, fadeIn = -1;
  };
  // Runs one switch to Sub::_01 with the last argument true, which the other switches here leave
  // false, and notes the frames in which the ad ended, the sub-stage started and the fade turned.
  // It goes on until both the fade-in and Started() have been seen, or 900 frames have passed.
  Seen Switch() {
    Seen s;
    H().LoadStageScene(Sub::_01, 0, 0.1f, 0.1f, engine::Color::Black, false, false, true);
    bool adOn = false;
    for (int i = 0; i < 900 && (s.fadeIn < 0 || !Started()); ++i) {
      RunFrames(1);
      const bool on = scr_10_00_InterstatialControl::IsCallInterstartial();
      // The ad's end is the change from on to off. Without adOn, the frames before the ad came up
      // would already count as its end.
      if (adOn && !on && s.adEnd < 0) s.adEnd = Now();
      adOn = adOn || on;
      if (s.start < 0 && FieldFrame(startLine) > 0) s.start = Now();
      zorvFadeControl* f = engine::FindFirst<zorvFadeControl>();
      if (s.fadeIn < 0 && f && f->m_CtrlStatus >= 32) s.fadeIn = Now();
    }
    return s;
  }
  std::string startLine = "stage start scn_03_02_01_House_Kit sub 1";
};

TEST_P(InterstitialGate, Case) {
  const GateCase& c = GetParam();
  BootToTitle();
  info->_order_SetAdsDisable(c.adsOff);
  if (c.adFails) {
    engine::ads::Settings s;
    s.startFrames = 0;
    s.load.frames = 0;
    s.show.fail = true;
    StandIn::Of().SetSettings(s);
  }
  StartStage(StageID::_02, c.exStage ? ExID::_01 : ExID::_NONE, false);
  // Switch() waits for this line, and an extra stage loads a scene of another name; with the
  // default text the start would never be noted.
  if (c.exStage) startLine = "stage start scn_ex_03_02_01_House_Kit sub 1";
  if (c.afterOne) {
    Switch();
    ASSERT_TRUE(H().m_IsShowInterstartial);
    // Goes back to the first sub-stage so that the measured switch is again a real move to
    // Sub::_01. The wait for no fade keeps this trip's fade-in from being taken for the measured
    // one.
    H().LoadStageScene(Sub::_00, 0, 0.1f, 0.1f, engine::Color::Black, false, false, false);
    ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 300));
  }
  // After an earlier Switch() the start line is already in the trace and would be found in the
  // first frame of the next one.
  trace.clear();
  const Seen s = Switch();
  ASSERT_TRUE(Started());
  EXPECT_EQ(Traced("field interstitial shown"), c.shown);
  EXPECT_EQ(Traced("field interstitial skipped"), !c.shown);
  if (c.shown) {
    ASSERT_GT(s.adEnd, 0);
    EXPECT_GT(s.fadeIn, s.adEnd) << "the new sub-stage shows after the ad";
  } else {
    EXPECT_EQ(s.fadeIn, s.start + 1) << "the fade comes in as soon as the sub-stage is ready";
  }
}
// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, InterstitialGate, ::testing::ValuesIn(kGates),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace fieldtest
