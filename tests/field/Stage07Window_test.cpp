// The clock tower's window: the places' neighbours, the free place a panel slides to,
// the lock on GRN with its item, the slide's time (halved while the balloon steps the
// unsolved window twice), the sounds, the balloon's sub-steps both ways and the record.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage07/scr_03_07_Que03_BlnPzl_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_WinPnlLCtrl.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using W = scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;
using P = scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;
// Both are places, not panels: 6 is the centre, free at the start, and 5 is the ring place held by
// the lock. Panel 5 starts on that place, which is why the lock test taps it.
constexpr int kBlank = 6, kGrn = 5;

class WindowTest : public StageScriptTest {
 protected:
  // Everything is built under an inactive root and switched on once all fields are filled, so no
  // component starts with half its references. Init follows the activation, then one frame runs.
  void SetUp() override {
    StageScriptTest::SetUp();
    q = hub->m_pQueStepMngCtrl;
    root = engine::Node::Create("Window");
    root->Activate(false);
    bln = engine::Node::Create("pzl_Window", root);
    for (int i = 0; i < 7; ++i) {
      engine::Node* m = engine::Node::Create("pos_" + std::to_string(i), bln);
      // The ring has radius 1 and 1.0472 radians, about 60 degrees, between places. Place 0 is at
      // (0, 1), place 1 near (0.87, 0.5), and the centre at the origin.
      m->SetLocalPosition(i == kBlank ? engine::Vec3{0.0f, 0.0f, -0.1f}
                                      : engine::Vec3{std::sin(i * 1.0472f), std::cos(i * 1.0472f), -0.1f});
      markers[static_cast<size_t>(i)] = m;
    }
    slide = Se("se_slide", 1.0f);
    notSlide = Se("se_not", 1.0f);
    w = bln->Add<W>().Get();
    for (int i = 0; i < 6; ++i) {
      engine::Node* n = engine::Node::Create("pnl_" + std::to_string(i), bln);
      P* p = n->Add<P>().Get();
      // The count is of places, including the free one, so it is one more than the number of
      // panels.
      p->PanelCount = 7;
      p->DefaultPanelIndex = i;
      // Default and correct place are the same, so the rig starts solved; a test that needs an
      // unsolved window has to move panels first.
      p->CorrectPanelIndex = i;
      p->PushSEData = slide;
      p->PushSE_NotSlide = notSlide;
      p->TouchEvent_Forward = engine::Node::Create("touch", n)->Add<scr_03_95_TouchEventCtrl>().Get();
      panels[static_cast<size_t>(i)] = p;
      w->ArraySwitchInfos.emplace_back(p);
    }
    for (int i = 0; i < 7; ++i) w->ArrayPosList[static_cast<size_t>(i)] = markers[static_cast<size_t>(i)];
    w->UseItem.UseItemCodeKeyWord = "STAGE02_COIN";
    w->UseItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h = bln->Add<scr_03_07_Que03_BlnPzl_WinPnlLCtrl>().Get();
    h->MainQueType = Q::MAIN_Q_TYPE::NO_3;
    h->SubStepAchieveInfo.Achieve_MainQueSubStep = 3;
    h->PzlAddProc = w;
    root->Activate(true);
    w->Init(hub.Get());
    RunFrames(1);
  }
  // Puts the six panels on the given places at once.
  void Places(const std::array<int, 6>& at) {
    // The array is indexed by panel and holds places: {0, 1, 6, 3, 4, 5} puts panel 2 in the
    // centre and leaves place 2 free. Index and position are set together, as they would agree
    // after a finished slide.
    for (size_t i = 0; i < 6; ++i) {
      panels[i]->m_iNowPnlIdx = at[i];
      panels[i]->node()->SetLocalPosition(w->GetPosition(at[i]));
    }
  }
  // Raises the same step that the coin would, without going through the item.
  void Unlock() { q->SetMainQueStep(Q::MAIN_Q_TYPE::NO_3, Q::MAIN_Q_STEP::STEP_02); }
  void Tap(size_t panel) {
    panels[panel]->CallOnClick(hub.Get(), panels[panel]->TouchEvent_Forward.Get(), 1);
  }
  bool Sub() const { return q->IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_3, 3); }

  std::shared_ptr<Q> q;
  engine::Node* root = nullptr;
  engine::Node* bln = nullptr;
  std::array<engine::Node*, 7> markers{};
  std::array<P*, 6> panels{};
  W* w = nullptr;
  scr_03_07_Que03_BlnPzl_WinPnlLCtrl* h = nullptr;
  scr_03_00_FieldAudioClipData* slide = nullptr;
  scr_03_00_FieldAudioClipData* notSlide = nullptr;
};

// The ring wraps round, so 0 and 5 are neighbours. The centre touches all six ring places, and no
// place is its own neighbour. The inner loop goes upwards, hence the sorted rows.
TEST_F(WindowTest, TheSixRingPlacesTouchTheirTwoNeighboursAndTheCentre) {
  const std::vector<std::vector<int>> table = {{1, 5, 6}, {0, 2, 6}, {1, 3, 6}, {2, 4, 6},
                                               {3, 5, 6}, {0, 4, 6}, {0, 1, 2, 3, 4, 5}};
  for (int from = 0; from < 7; ++from) {
    std::vector<int> got;
    for (int to = 0; to < 7; ++to)
      if (W::IsNeighbour(from, to)) got.push_back(to);
    EXPECT_EQ(got, table[static_cast<size_t>(from)]) << from;
  }
}

TEST_F(WindowTest, APanelGoesToTheFirstFreeNeighbourOrNowhere) {
  // Without this, place 5 would answer kLocked in the loop below instead of the centre.
  Unlock();
  // Blank free: every ring panel slides to the centre.
  for (int at = 0; at < 6; ++at) EXPECT_EQ(w->EmptyPosIndex(at), kBlank) << at;
  // The centre taken, place 2 free: its neighbours 1 and 3 may go there, the centre too.
  Places({0, 1, 6, 3, 4, 5});
  EXPECT_EQ(w->EmptyPosIndex(1), 2);
  EXPECT_EQ(w->EmptyPosIndex(3), 2);
  EXPECT_EQ(w->EmptyPosIndex(6), 2);
  // Place 0 touches 1, 5 and 6, which are all taken; the free place 2 is out of its reach.
  EXPECT_EQ(w->EmptyPosIndex(0), W::kNoPlace);
}

TEST_F(WindowTest, GrnIsHeldBelowTheStepAndATapThereTriesTheItemSilently) {
  EXPECT_EQ(w->EmptyPosIndex(kGrn), W::kLocked);
  // No item is held yet, so the tap changes neither the panel's target nor the quest step. A
  // target of -1 means that no slide is under way.
  Tap(5);
  EXPECT_EQ(panels[5]->m_iTagetIndex, -1);
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_00);
  EXPECT_EQ(Playing(slide) + Playing(notSlide), 0);
  items->CallOnGetItem(scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE02_COIN);
  Select(static_cast<int>(scr_03_91_FieldItemMngCtrl::ITEM_CODE::STAGE02_COIN));
  Tap(5);
  EXPECT_EQ(q->GetMainQueStep(Q::MAIN_Q_TYPE::NO_3), Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(panels[5]->m_iTagetIndex, -1) << "the item's tap moves nothing";
  EXPECT_EQ(Playing(slide) + Playing(notSlide), 0);
  // The step is now reached, so the same tap is an ordinary one: it sounds and sends the panel to
  // the centre.
  Tap(5);
  EXPECT_EQ(Playing(slide), 1);
  EXPECT_EQ(panels[5]->m_iTagetIndex, kBlank);
}

TEST_F(WindowTest, ABlockedPanelPlaysTheNotSlideSound) {
  Unlock();
  // The free place is 2, which panel 0 on place 0 does not touch.
  Places({0, 1, 6, 3, 4, 5});
  Tap(0);
  EXPECT_EQ(panels[0]->m_iTagetIndex, -1);
  EXPECT_EQ(Playing(notSlide), 1);
  EXPECT_EQ(Playing(slide), 0);
}

TEST_F(WindowTest, ASlideOfHalfASecondTakesAQuarterWhileTheBalloonStepsTwice) {
  Unlock();
  // Panels 4 and 5 are swapped, which keeps the window unsolved while the centre stays free for
  // panel 0.
  Places({0, 1, 2, 3, 5, 4});  // unsolved
  RunFrames(1);
  Tap(0);
  ASSERT_EQ(panels[0]->m_iTagetIndex, kBlank);
  // A quarter of a second, in whole frames.
  const int frames = static_cast<int>(std::ceil(0.25 / wftest::kFrame - 1e-3));
  RunFrames(frames - 1);
  // The panel belongs to its old place until the slide has ended, so one frame earlier it still
  // reports 0.
  EXPECT_EQ(panels[0]->GetNowPanelIndex(), 0);
  RunFrames(1);
  EXPECT_EQ(panels[0]->GetNowPanelIndex(), kBlank);
  const engine::Vec3 at = panels[0]->node()->LocalPosition();
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
  EXPECT_TRUE(panels[0]->IsEnableClick());
}

TEST_F(WindowTest, SolvingMarksTheSubStepsAndUndoingTakesThemBackTheSameFrame) {
  Unlock();
  Places({0, 1, 2, 3, 5, 4});
  RunFrames(1);
  EXPECT_FALSE(Sub());
  Places({0, 1, 2, 3, 4, 5});
  RunFrames(1);
  EXPECT_TRUE(Sub());
  EXPECT_EQ(h->m_eAnsState, W::eANSWER_STATE::CORRECT);
  // Panel 0 moves to the centre, which undoes the solution; a single frame must both clear the
  // sub-step and return the answer state to BEF.
  Places({6, 1, 2, 3, 4, 5});
  RunFrames(1);
  EXPECT_FALSE(Sub());
  EXPECT_EQ(h->m_eAnsState, W::eANSWER_STATE::BEF);
  // Paused, the balloon still steps the window.
  hub->m_bPauseFlag = true;
  // The window was just unsolved, so the sub-step seen next can only have been set during the
  // pause.
  Places({0, 1, 2, 3, 4, 5});
  RunFrames(1);
  EXPECT_TRUE(Sub());
  hub->m_bPauseFlag = false;
}

TEST_F(WindowTest, ARecordWithAPlaceTakenTwiceIsDiscarded) {
  Places({6, 1, 2, 3, 4, 5});
  auto rec = w->SaveData();
  EXPECT_EQ(rec->m_lstIntVal, (std::vector<int32_t>{6, 1, 2, 3, 4, 5}));
  // Moves panel 0 back first, so that its return to the centre can only come from the record.
  Places({0, 1, 2, 3, 4, 5});
  w->LoadData(rec);
  w->RefLoadData();
  EXPECT_EQ(panels[0]->GetNowPanelIndex(), kBlank);
  EXPECT_NEAR(panels[0]->node()->LocalPosition().x, 0.0f, 1e-5f);
  // In turn: place 6 taken twice, one panel missing, a place beyond 6, and a negative place.
  for (const std::vector<int32_t>& bad : std::vector<std::vector<int32_t>>{
           {6, 6, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 7}, {-1, 1, 2, 3, 4, 5}}) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    // This arrangement differs from the defaults for panels 0 and 5. Finding each panel on its own
    // number afterwards shows that a discarded record puts the window back to its defaults and
    // does not keep what was there.
    Places({6, 1, 2, 3, 4, 0});
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_lstIntVal = bad;
    const auto logBefore = LogLines().size();
    w->LoadData(r);
    w->RefLoadData();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(panels[i]->GetNowPanelIndex(), static_cast<int>(i));
    // This must stop the test on failure, because the next line reads the last entry of the log.
    ASSERT_GT(LogLines().size(), logBefore);
    EXPECT_EQ(LogLines().back().rfind("Warning", 0), 0u);
  }
}

}  // namespace
}  // namespace fieldtest
