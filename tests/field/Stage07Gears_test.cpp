// The clock tower's gear machine: the gears' frame counters and angles, seats and the
// lever, the change of direction and its sequences, the key, the lever and puzzle
// balloons' sub-steps, the gear balloons' countdown and the record with its checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_LeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_RoateGearCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_TEC_BalloonPzlCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {

using G = scr_03_07_Que02_GimickCtrl;
using Gear = scr_03_07_Que02_RoateGearCtrl;
using Seat = G::eCORE_GEAR_SET_POS;
using Dir = G::eLEVER_DIR;
using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
namespace tl = engine::timeline;

// The machine advances its gears each frame according to the core gear's seat and the lever's
// direction. A lever tap first plays the lever's own sequence, and its end starts the change of
// direction; the gears stand until the change's event or end arrives. The same change plays
// sequences for the key, conveyor or lift, depending on the seat, and sets quest sub-steps. Tests
// call RunFrames to turn gears and Finish to end a sequence, so the order of these two calls
// decides what is seen.
class GearsTest : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    engine::Node* root = engine::Node::Create("Question");
    // Kept inactive while it is being built, so that the components start only when their
    // references are set.
    root->Activate(false);
    engine::Node* n = engine::Node::Create("Gears", root);
    any = engine::Node::Create("gear_any", root)->Add<Gear>().Get();
    upR = engine::Node::Create("gear_upR", root)->Add<Gear>().Get();
    // This gear turns only with the core gear at UP_R. The other keeps its default need and serves
    // for comparison.
    upR->NeedCoreGearPos = Seat::UP_R;
    upR->RotateOffset = 15;
    m = n->Add<G>().Get();
    m->ArrayRotateGearCtrls = {engine::Ref<Gear>(any), engine::Ref<Gear>(upR)};
    for (const char* s : {"up", "down", "ball", "movekey", "stopkey", "fallkey", "convup", "convdown", "stopconv",
                          "charup", "chardown", "lifttoup", "liftfromup"}) {
      seqs[s] = engine::Node::Create(s, root);
    }
    m->SeqObj_LeverUpCommon = seqs["up"];
    m->SeqObj_LeverDownCommon = seqs["down"];
    m->SeqObj_BreakBall = seqs["ball"];
    m->SeqObj_MoveKey = seqs["movekey"];
    m->SeqObj_StopKey = seqs["stopkey"];
    m->SeqObj_FallKey = seqs["fallkey"];
    m->SeqObj_MoveConvLevUp = seqs["convup"];
    m->SeqObj_MoveConvLevDown = seqs["convdown"];
    m->SeqObj_StopConv = seqs["stopconv"];
    m->SeqObj_CharUpFloor = seqs["charup"];
    m->SeqObj_CharDownFloor = seqs["chardown"];
    m->SeqObj_LiftToUp = seqs["lifttoup"];
    m->SeqObj_LiftFromUp = seqs["liftfromup"];
    lever = engine::Node::Create("bln_Lever")->Add<scr_03_07_Que02_BlnReqChageLever1FRCtrl>().Get();
    lever->MainQueType = T::NO_2;
    lever->m_pGimickCtrl = m;
    lever->m_LeverMovSeq = engine::Node::Create("levermove");
    root->Activate(true);
    RunFrames(1);
    // Done after the first frame, so each test begins from the default seat and direction. The
    // queue is then emptied, so only the test's own requests are counted.
    m->Init(hub.Get());
    queue->reqs.clear();
  }
  bool Sub(int n) const { return q->IsSetSubStepFlagON(T::NO_2, n); }
  // A lever tap and its lever sequence played through.
  void Pull() {
    // The tap alone changes no direction. The change begins when the lever's sequence ends, which
    // the queue here does not do by itself.
    lever->OnClick();
    Finish("levermove");
  }

  std::shared_ptr<Q> q;
  G* m = nullptr;
  Gear* any = nullptr;
  Gear* upR = nullptr;
  scr_03_07_Que02_BlnReqChageLever1FRCtrl* lever = nullptr;
  std::map<std::string, engine::Node*> seqs;
};

TEST_F(GearsTest, TheFrameCounterWrapsBothWays) {
  any->Init();
  any->CallUpdate(Dir::DOWN, Seat::UP_L, true);
  EXPECT_EQ(any->m_iRotFrm, 1);
  // One update came before, so 208 more reach 209, the last frame. A full turn has 210 frames, and
  // the next update goes back to 0.
  for (int i = 1; i < 209; ++i) any->CallUpdate(Dir::DOWN, Seat::UP_L, true);
  EXPECT_EQ(any->m_iRotFrm, 209);
  any->CallUpdate(Dir::DOWN, Seat::UP_L, true);
  EXPECT_EQ(any->m_iRotFrm, 0);
  // Lever up counts down, so stepping back from 0 gives 209 and not -1.
  any->CallUpdate(Dir::UP, Seat::UP_L, true);
  EXPECT_EQ(any->m_iRotFrm, 209);
  any->CallUpdate(Dir::UP, Seat::UP_L, true);
  EXPECT_EQ(any->m_iRotFrm, 208);
}

TEST_F(GearsTest, TheAngleDividesLikeCTowardsZero) {
  struct Case {
    int frame, offset;
    Gear::eROT_DIR dir;
    int angle;
  };
  // The angle is frame x 360 / 210 with the fraction cut off: frame 1 is 1.71, so 1, and frame 209
  // is 358.3, so 358. CLOCK takes the offset minus that, so 30 - 358 is -328. COUNTER_CLOCK
  // negates the whole, offset included, so 1 - 15 is -14.
  const Case cases[] = {{0, 0, Gear::eROT_DIR::CLOCK, 0},          {1, 0, Gear::eROT_DIR::CLOCK, -1},
                        {1, 15, Gear::eROT_DIR::CLOCK, 14},        {105, 0, Gear::eROT_DIR::CLOCK, -180},
                        {209, 30, Gear::eROT_DIR::CLOCK, -328},    {1, 15, Gear::eROT_DIR::COUNTER_CLOCK, -14},
                        {104, 0, Gear::eROT_DIR::COUNTER_CLOCK, 178}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.frame);
    any->m_iRefRotFrm = k.frame;
    any->RotateOffset = k.offset;
    any->RotDirLeverDown = k.dir;
    EXPECT_EQ(any->Angle(), k.angle);
    // With turning switched off the update only writes the angle to the node and keeps the frame
    // set above.
    any->CallUpdate(Dir::DOWN, Seat::NONE, false);
    // The node may give the same angle a full turn away, such as 32 for -328. Adding 720 keeps the
    // value positive before the remainder is taken.
    EXPECT_NEAR(std::fmod(any->node()->LocalEuler().z - static_cast<float>(k.angle) + 720.0f, 360.0f), 0.0f, 1e-3f);
  }
}

TEST_F(GearsTest, AGearWaitsForItsSeatThenJumpsToTheCommonFrame) {
  m->SetCoreGear(Seat::UP_L);
  RunFrames(5);
  EXPECT_EQ(any->m_iRefRotFrm, 5);
  EXPECT_EQ(upR->m_iRefRotFrm, 0);
  // The waiting gear counts along with the others, and only the frame it shows stands still.
  EXPECT_EQ(upR->m_iRotFrm, 5);
  m->SetCoreGear(Seat::UP_R);
  RunFrames(1);
  // It goes from 0 straight to 6, so it meshes with the gear that has been turning all along.
  EXPECT_EQ(upR->m_iRefRotFrm, 6);
  EXPECT_EQ(any->m_iRefRotFrm, 6);
}

TEST_F(GearsTest, AtDownRNothingTurnsAndTheLeverKeepsItsDirection) {
  // The core gear starts at DOWN_R, where even the gear without a special seat does not turn.
  RunFrames(5);
  EXPECT_EQ(any->m_iRotFrm, 0);
  lever->OnClick();
  EXPECT_EQ(m->GetLeverDir(), Dir::DOWN);
  Finish("levermove");
  // The lever still plays its movement, followed by the sequence of the direction it already has.
  EXPECT_EQ(Played(), (std::vector<std::string>{"levermove", "down"}));
}

TEST_F(GearsTest, TheGearsStandFromTheTapUntilTheEventClip) {
  m->SetCoreGear(Seat::UP_R);
  RunFrames(3);
  const int before = any->m_iRotFrm;
  lever->OnClick();
  EXPECT_TRUE(m->m_isPauseGier);
  // Two different holds follow each other: the pause from the tap to the end of the lever's
  // sequence, then the change itself. The gears must not move in either.
  RunFrames(3);
  EXPECT_EQ(any->m_iRotFrm, before);
  Finish("levermove");
  EXPECT_FALSE(m->m_isPauseGier);
  EXPECT_TRUE(m->m_bIsLevDirChanging);
  RunFrames(3);
  EXPECT_EQ(any->m_iRotFrm, before);
  // Stands in for the event clip, which sets the new direction and lets the gears go on. Three
  // frames down had brought the counter to 3, and three frames up bring it back to 0.
  m->CallOnLeverDirChanged();
  RunFrames(3);
  EXPECT_EQ(any->m_iRotFrm, before - 3);  // now up: counting down
}

TEST_F(GearsTest, TheChangesEndClearsTheChangeWithoutItsClip) {
  m->SetCoreGear(Seat::UP_R);
  Pull();
  ASSERT_TRUE(m->m_bIsLevDirChanging);
  // Without this way out, a change whose event never came would hold the gears for good.
  Finish("up");
  EXPECT_FALSE(m->m_bIsLevDirChanging);
}

TEST_F(GearsTest, ALeverWithoutItsSequencePlaysTheChangeAtOnceAndHoldsNoGear) {
  lever->m_LeverMovSeq = nullptr;
  m->SetCoreGear(Seat::UP_R);
  lever->OnClick();
  // The pause is lifted by the end of the lever's sequence. With no sequence there is no such end,
  // so the pause must not begin.
  EXPECT_FALSE(m->m_isPauseGier);
  EXPECT_EQ(Played().back(), "lifttoup");
  EXPECT_TRUE(m->m_bIsLevDirChanging);
}

TEST_F(GearsTest, TheKeyFallsTheFirstTimeTheLeverGoesUpAtUpL) {
  m->SetCoreGear(Seat::UP_L);
  EXPECT_EQ(Played(), (std::vector<std::string>{"movekey", "convdown"}));
  queue->reqs.clear();
  Pull();
  // The lever's sequence comes first, then the change to up, the key's fall and the conveyor's
  // stop.
  EXPECT_EQ(Played(), (std::vector<std::string>{"levermove", "up", "fallkey", "stopconv"}));
  EXPECT_EQ(q->GetMainQueStep(T::NO_2), Q::MAIN_Q_STEP::STEP_05);
  EXPECT_TRUE(Sub(G::kSubKeyFallen));
  EXPECT_NE(std::find_if(trace.begin(), trace.end(),
                         [](const std::string& l) { return l.find("field gear key fall") != std::string::npos; }),
            trace.end());
  // The lever is down after SetUp and each pull turns it over, so a second upward pull needs this
  // one in between.
  Pull();  // down
  queue->reqs.clear();
  Pull();  // up again
  const auto played = Played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "fallkey"), 0);
}

TEST_F(GearsTest, TakingTheGearFromUpLStopsTheKeyOnlyBeforeItFell) {
  // The unfallen case has to come first, because the fallen flag set in the second round is not
  // cleared.
  for (bool fallen : {false, true}) {
    SCOPED_TRACE(fallen);
    m->SetCoreGear(Seat::UP_L);
    // Set by hand so that its clearing by GetCoreGear can be seen.
    q->SetSubStepFlagON(T::NO_2, G::kSubGear);
    if (fallen) q->SetSubStepFlagON(T::NO_2, G::kSubKeyFallen);
    queue->reqs.clear();
    m->GetCoreGear();
    const std::vector<std::string> expected =
        fallen ? std::vector<std::string>{"stopconv"} : std::vector<std::string>{"stopkey", "stopconv"};
    EXPECT_EQ(Played(), expected);
    EXPECT_EQ(m->GetCoreGearSetPos(), Seat::NONE);
    EXPECT_FALSE(Sub(G::kSubGear));
  }
}

TEST_F(GearsTest, SubStepFourComesFromTheRightLeverDownAndThePuzzleInEitherOrder) {
  auto* pzl = engine::Node::Create("bln_Pzl")->Add<scr_03_07_Que02_TEC_BalloonPzlCtrl>().Get();
  pzl->MainQueType = T::NO_2;
  for (bool leverFirst : {true, false}) {
    SCOPED_TRACE(leverFirst);
    // A fresh quest manager drops the flags of the first round, which would otherwise already hold
    // sub-step 4.
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    q->SetSubStepFlagON(T::NO_2, 1);
    m->SetCoreGear(Seat::UP_R);
    // The pull has to go down in both rounds, so the lever is first put up.
    m->ChangeLeverDir(Dir::UP);
    if (leverFirst) {
      Pull();  // down
      // The lever leaves 9 and the puzzle leaves 11. Whichever comes second finds the other's flag
      // and sets 4.
      EXPECT_TRUE(Sub(9));
      pzl->ExecCorrect();
    } else {
      pzl->ExecCorrect();
      EXPECT_TRUE(Sub(11));
      Pull();  // down
    }
    EXPECT_TRUE(Sub(4));
    Pull();  // up
    EXPECT_TRUE(Sub(8));
  }
}

TEST_F(GearsTest, TheRecordIsSeatThenDirectionAndABadOneIsDiscarded) {
  m->SetCoreGear(Seat::UP_L);
  m->ChangeLeverDir(Dir::UP);
  auto rec = m->SaveData();
  // Seat UP_L is stored as 2 and direction UP as 0.
  EXPECT_EQ(rec->m_lstIntVal, (std::vector<int32_t>{2, 0}));
  // Goes back to the defaults, so the values checked below can only have come from the record.
  m->Init(hub.Get());
  m->LoadData(rec);
  m->RefLoadData();
  EXPECT_EQ(m->GetCoreGearSetPos(), Seat::UP_L);
  EXPECT_EQ(m->GetLeverDir(), Dir::UP);
  // Rejected are records of the wrong length, a seat of 4 or -1 and a direction of 2 or -1. A
  // third value also makes the record bad, even when the first two are valid.
  for (const std::vector<int32_t>& bad :
       std::vector<std::vector<int32_t>>{{}, {1}, {4, 0}, {1, 2}, {-1, 0}, {1, -1}, {1, 0, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    m->Init(hub.Get());
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Question/Gears";
    r->m_lstIntVal = bad;
    const auto before = LogLines().size();
    m->LoadData(r);
    m->RefLoadData();
    // Nothing of a bad record is kept: {1, 2} has a usable seat, yet seat and direction both stay
    // at their defaults.
    EXPECT_EQ(m->GetCoreGearSetPos(), Seat::DOWN_R);
    EXPECT_EQ(m->GetLeverDir(), Dir::DOWN);
    const auto log = LogLines();
    // The log grows over the whole test, so a new line must have appeared before the last one is
    // taken as this record's warning.
    ASSERT_GT(log.size(), before);
    EXPECT_EQ(log.back().rfind("Warning", 0), 0u) << log.back();
  }
}

TEST_F(GearsTest, ADirectionTimelineWithoutTheLeverClipIsAnErrorAtStart) {
  auto seqWith = [&](const char* name, bool clip) {
    tl::TimelineBuilder t(1.0);
    // Leaves out the lever's clip on request, which is the only difference between the good and
    // the bad timelines.
    if (clip) t.Custom<tlt_03_07_Que02_ChangedLevDirEvTrack>("Lever").Clip(0.5, 0.6);
    engine::Node* n = engine::Node::Create(name);
    n->Add<tl::Director>()->SetAsset(t.Build(std::string("Sequence/") + name));
    return n;
  };
  auto errors = [&] {
    const auto log = LogLines();
    return std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Error", 0) == 0; });
  };
  m->SeqObj_LeverUpCommon = seqWith("up_ok", true);
  m->SeqObj_LeverDownCommon = seqWith("down_ok", true);
  // Errors are counted against this number, since the log may already hold some from the set-up.
  const auto before = errors();
  m->Init(hub.Get());
  EXPECT_EQ(errors(), before);
  m->SeqObj_LeverDownCommon = seqWith("down_bad", false);
  m->Init(hub.Get());
  // Exactly one more error: the down timeline is reported, and the up timeline, which has its
  // clip, is not.
  EXPECT_EQ(errors(), before + 1);
}

}  // namespace
}  // namespace fieldtest
