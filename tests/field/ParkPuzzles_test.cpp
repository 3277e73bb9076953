// The Park's puzzles on the booted stage: solved through their touch events, then
// reloaded through a sub-stage switch and through a continue from a record, whose values
// come back checked.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PushOrderStepPzlCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoKinds.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Euler.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Placement = scr_03_95_PzlAddProc_PlacementPzlCtrl;
using PushOrder = scr_03_95_PzlAddProc_PushOrderPzlCtrl;

// Plays the Park's puzzles on a started stage by firing their touch events and stepping frames,
// then reads panels, push orders, quest progress and trace lines. The fixture finds the puzzles,
// delivers taps, switches the stage back into the same sub-stage, and builds save records. One
// test solves the flowerbed, one solves it with the bells and reloads, one presses the stones in
// and out of order, and one continues from a record with values out of range. The flowerbed starts
// inactive, so its tests tap the gardener and wait before using its switches.
class ParkPuzzles : public StageSwitchTest {
 protected:
  // Looks the node up anew on every call, as the two helpers below do, so a test that has reloaded
  // the stage does not go on using a pointer from before.
  engine::Node* Bed() { return StageAt("Question", "Flowerbed/bln_Flowerbed"); }
  Placement* BedPuzzle() { return Bed()->Get<Placement>(); }
  PushOrder* Bells() { return StageAt("Question", "Bells")->Get<PushOrder>(); }
  // The values follow the order of ArraySwitchInfos: tulip, dial, sign. A result of {2, 1, 0} puts
  // the tulip on panel 2 and the sign on panel 0.
  std::vector<int> Panels() {
    std::vector<int> out;
    for (auto& sw : BedPuzzle()->ArraySwitchInfos) out.push_back(sw->GetNowPanelIndex());
    return out;
  }
  // A tap as the dispatch delivers it, then the 0.4 s a player waits between taps.
  void Tap(engine::Node* n) {
    ASSERT_TRUE(n);
    // The touch event may be on the node itself or on a child named Touch; the node's own comes
    // first. With neither, the assertion names the node. It leaves only this helper, so the
    // calling test goes on.
    auto* ev = n->Get<scr_03_95_TouchEventCtrl>();
    if (!ev && n->FindPath("Touch")) ev = n->FindPath("Touch")->Get<scr_03_95_TouchEventCtrl>();
    ASSERT_TRUE(ev) << n->Name();
    ev->OnClick();
    // Twelve frames for 0.4 s makes one frame 1/30 s, which gives the scale for the other frame
    // counts here.
    RunFrames(12);
  }
  void TapSwitch(const char* name) { Tap(Bed()->FindPath(name)); }
  void PressBell(int i) { Tap(StageAt("Question", "Bells/bell_" + std::to_string(i))); }
  void Reload() {
    // Emptied before the switch, so that trace lines found afterwards come from the reload and not
    // from the first play.
    trace.clear();
    H().LoadStageScene(Sub::_00, 1, 0.1f, 0.1f, engine::Color::Black, false, false, false);
    // The switch takes many frames. The limit of 300, about ten seconds of game time, turns a load
    // that never finishes into a failure instead of an endless loop.
    ASSERT_TRUE(RunUntil([] { return Started(); }, 300));
    RunFrames(2);
  }
  static scr_03_95_PzlAddProc_SaveDataBaseCtrl Rec(const char* path, std::vector<int32_t> v) {
    scr_03_95_PzlAddProc_SaveDataBaseCtrl r;
    r.m_strPath = path;
    r.m_lstIntVal = std::move(v);
    return r;
  }
  // Counts lines that hold both "Warning" and the text. A line counts once however often the text
  // appears in it.
  int Warnings(const std::string& text) const {
    const auto log = LogLines();
    return int(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
      return l.find("Warning") != std::string::npos && l.find(text) != std::string::npos;
    }));
  }
};

TEST_F(ParkPuzzles, TheGardenerOpensTheFlowerbedWhoseSolutionAdvancesTheQuestSwapsTheBedAndCloses) {
  StartStage(StageID::_01);
  EXPECT_FALSE(Bed()->IsOwnActive());
  EXPECT_TRUE(StageAt("Obj", "Weeds")->IsOwnActive());
  EXPECT_FALSE(StageAt("Obj", "Flowers")->IsOwnActive());
  Tap(StageAt("Obj", "Gardener/bln_Gardener"));
  // The balloon opens over some frames after the tap, so its switches are tapped only once it is
  // active in the tree.
  ASSERT_TRUE(RunUntil([&] { return Bed()->IsActiveInTree(); }, 60));
  RunFrames(2);
  EXPECT_EQ(Panels(), (std::vector<int>{0, 0, 1}));
  // From {0, 0, 1}, two taps take the tulip to 2, one takes the dial to 1, and two take the sign
  // from 1 through 2 round to 0. The sign therefore also covers the wrap past the last panel.
  for (const char* sw : {"sw_Tulip", "sw_Tulip", "sw_Dial", "sw_Sign", "sw_Sign"}) TapSwitch(sw);
  EXPECT_EQ(Panels(), (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(Traced("field answer Question/Flowerbed/bln_Flowerbed CORRECT"));
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetMainQueStep(Q::MAIN_Q_TYPE::NO_2), Q::MAIN_Q_STEP::STEP_02);
  // The whole flag value is compared, so bit 3 must be set and all others clear: 1 << 3 is 8.
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetSubStepFlag(Q::MAIN_Q_TYPE::NO_2), 1 << 3);
  EXPECT_TRUE(StageAt("Obj", "Flowers")->IsOwnActive());
  EXPECT_FALSE(StageAt("Obj", "Weeds")->IsOwnActive());
  // Closing also takes frames, so the end state is waited for.
  ASSERT_TRUE(RunUntil([&] { return !Bed()->IsActiveInTree(); }, 60));
}

TEST_F(ParkPuzzles, SolvedFlowerbedAndBellsComeBackAfterASubStageReload) {
  StartStage(StageID::_01);
  Tap(StageAt("Obj", "Gardener/bln_Gardener"));
  ASSERT_TRUE(RunUntil([&] { return Bed()->IsActiveInTree(); }, 60));
  RunFrames(2);
  for (const char* sw : {"sw_Tulip", "sw_Tulip", "sw_Dial", "sw_Sign", "sw_Sign"}) TapSwitch(sw);
  // Four presses for an answer of three: after 1, 2, 0 the order is still wrong, then the last
  // press pushes out the first and leaves {2, 0, 1}. This shows that a wrong start does not have
  // to be reset.
  for (int i : {1, 2, 0, 1}) PressBell(i);
  EXPECT_TRUE(Traced("field answer Question/Bells CORRECT"));
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetMainQueStep(Q::MAIN_Q_TYPE::NO_2), Q::MAIN_Q_STEP::STEP_03);
  EXPECT_FALSE(StageAt("Question", "Bells")->IsOwnActive());

  Reload();
  EXPECT_TRUE(Traced("field restore Question/Flowerbed/bln_Flowerbed"));
  EXPECT_TRUE(Traced("field restore Question/Bells"));
  // The same values as before the reload, though no switch has been tapped since, so they come
  // from the saved puzzle data.
  EXPECT_EQ(Panels(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Bells()->m_aryPushOrder, (std::vector<int>{2, 0, 1}));
  // The replayed object changes keep the solved looks.
  EXPECT_TRUE(StageAt("Obj", "Flowers")->IsOwnActive());
  EXPECT_FALSE(StageAt("Question", "Bells")->IsOwnActive());
}

TEST_F(ParkPuzzles, TheStonesAnswerOnlyAfterThePressesOneTwoZeroEachWithItsStepSequence) {
  StartStage(StageID::_01);
  auto* stones = StageAt("Question", "Stones")->Get<scr_03_95_PzlAddProc_PushOrderStepPzlCtrl>();
  // Presses one stone and waits twenty frames in all, twelve in Tap and eight here, so that each
  // press meets a puzzle that has finished with the last.
  const auto press = [&](int i) {
    Tap(StageAt("Question", "Stones/stone_" + std::to_string(i)));
    RunFrames(8);  // its 0.4 s sequence ends
  };
  press(0);  // wrong: the step stays
  EXPECT_EQ(stones->m_iStep, 0);
  press(1);
  press(2);
  EXPECT_EQ(stones->m_iStep, 2);
  // Checked before the last press, so an answer given one stone too early would be noticed.
  EXPECT_FALSE(Traced("field answer Question/Stones CORRECT"));
  press(0);
  EXPECT_TRUE(Traced("field answer Question/Stones CORRECT"));
  EXPECT_FALSE(StageAt("Question", "Stones")->IsOwnActive());
}

TEST_F(ParkPuzzles, ARecordFromAContinueIsCheckedBeforeItIsUsed) {
  BootToTitle();
  auto rec = PlayingRecord(0, Sub::_00);
  auto puzzles = std::make_shared<scr_03_91_StgPzlSaveDataMng>();
  // Each record mixes in values the puzzle cannot take. The flowerbed has 7 for the tulip, a valid
  // 1 for the dial and nothing for the sign; the bells have 5 and 9 around a valid 0; the stones
  // have step 4.
  puzzles->m_lstPzlSaveDatas = {Rec("Question/Flowerbed/bln_Flowerbed", {7, 1}), Rec("Question/Bells", {5, 0, 9}),
                                Rec("Question/Stones", {4})};
  rec->m_aryStgPzlSaveDataMng[0] = puzzles;
  // Has to come before the stage starts, because the warnings counted below are written while the
  // records are restored.
  engine::Log::SetEnabled(true);  // the system boot switched the log off
  StartStage(StageID::_01, ExID::_NONE, false);
  RunFrames(2);
  // The tulip's 7 is refused and it keeps its starting 0, the dial takes its 1, and the sign, with
  // no value in the record, keeps its starting 1.
  EXPECT_EQ(Panels(), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(Warnings("sw_Tulip"), 1);
  EXPECT_EQ(Warnings("sw_Dial"), 0);
  // Refused entries become -1 in place, so the valid 0 stays in the middle and is not moved
  // forward.
  EXPECT_EQ(Bells()->m_aryPushOrder, (std::vector<int>{-1, 0, -1}));
  EXPECT_EQ(StageAt("Question", "Stones")->Get<scr_03_95_PzlAddProc_PushOrderStepPzlCtrl>()->m_iStep, 0);
  // The dial shows its restored panel as 270 degrees about Z once it is drawn.
  Tap(StageAt("Obj", "Gardener/bln_Gardener"));
  ASSERT_TRUE(RunUntil([&] { return Bed()->IsActiveInTree(); }, 60));
  RunFrames(2);
  const engine::Vec3 e = engine::ToEuler(Bed()->FindPath("sw_Dial/Needle")->LocalRotation());
  // The angle comes back from a rotation through floating-point conversion, hence the tolerance of
  // 0.01 degrees.
  EXPECT_NEAR(e.z, 270.0f, 0.01f);
}

}  // namespace
}  // namespace fieldtest
