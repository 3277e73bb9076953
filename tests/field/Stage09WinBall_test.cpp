// Stage 9's ball window: picking up and putting down, the left window's pair, the reset,
// and the slot each ball starts in, read from where the placement left it once the stage
// has loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_WinSquACtrl.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Win = scr_03_09_Que04_PzlAddProc_WinSquACtrl;
using Ball = Win::Ball;
using Pos = Win::eSET_POS;

class Stage09WinBall : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    engine::Node* root = engine::Node::Create("pzl_WinBall");
    win = root->Add<Win>().Get();
    win->SE_HandBall = Se("se_Hand");
    win->SE_SetBall = Se("se_Set");
    win->SelectBallObject = engine::Node::Create("Select", root);
    const Pos correct[5] = {Pos::L_LTOP, Pos::L_LBTM, Pos::L_R, Pos::R_L, Pos::R_R};
    for (int i = 0; i < 5; ++i) {
      engine::Node* rest = engine::Node::Create("Rest_" + std::to_string(i), root);
      rest->SetLocalPosition({float(i), 0.0f, 0.0f});
      win->ArrayBallPos.emplace_back(rest);
      engine::Node* slot = engine::Node::Create("Slot_" + std::to_string(i), root);
      slot->SetLocalPosition({float(i), 10.0f, 0.0f});
      win->ArraySetPos.emplace_back(slot);
      auto* s = slot->Add<Win::Slot>().Get();
      s->SetPos = static_cast<Pos>(i);
      win->ArraySetSwitchs.emplace_back(s);
      engine::Node* b = engine::Node::Create("Ball_" + std::to_string(i), root);
      b->SetLocalPosition(rest->LocalPosition());
      auto* ball = b->Add<Ball>().Get();
      ball->BallType = static_cast<Win::eBALL_TYPE>(i);
      ball->CorrectSetPos = correct[i];
      win->ArrayBallSwitchs.emplace_back(ball);
    }
    win->ResetSwitchCtrl = engine::Node::Create("sw_Reset", root)->Add<scr_03_95_PzllAddProc_ResetSwCtrl>().Get();
    win->Init(hub.Get());
  }
  Ball* B(int i) { return win->ArrayBallSwitchs[size_t(i)].Get(); }
  Win::Slot* S(int i) { return win->ArraySetSwitchs[size_t(i)].Get(); }
  // Ball i to slot s through two taps.
  void Put(int i, int s) {
    win->CallOnBallSwitchClick(B(i));
    win->CallOnSetSwitchClick(S(s));
  }
  Win* win = nullptr;
};

TEST_F(Stage09WinBall, ATapOnAnotherRestingBallPicksThatOneInstead) {
  win->CallOnBallSwitchClick(B(0));
  EXPECT_EQ(win->m_pSelBallSw.Get(), B(0));
  win->CallOnBallSwitchClick(B(1));
  EXPECT_EQ(win->m_pSelBallSw.Get(), B(1));
  // The same ball again puts it down.
  win->CallOnBallSwitchClick(B(1));
  EXPECT_EQ(win->m_pSelBallSw.Get(), nullptr);
  // A slot tap without a picked ball does nothing; a set ball is taken back only with
  // none picked.
  win->CallOnSetSwitchClick(S(2));
  Put(2, 2);
  EXPECT_EQ(B(2)->m_eSetPos, Pos::L_R);
  EXPECT_EQ(B(2)->node()->Position(), win->ArraySetPos[2]->Position());
  win->CallOnBallSwitchClick(B(3));
  win->CallOnBallSwitchClick(B(2));
  EXPECT_EQ(B(2)->m_eSetPos, Pos::L_R);
  // A taken slot takes no second ball.
  win->CallOnSetSwitchClick(S(2));
  EXPECT_EQ(B(3)->m_eSetPos, Pos::NONE);
  win->CallOnBallSwitchClick(B(3));
  win->CallOnBallSwitchClick(B(2));
  EXPECT_EQ(B(2)->m_eSetPos, Pos::NONE);
  EXPECT_EQ(B(2)->node()->Position(), win->ArrayBallPos[2]->Position());
  EXPECT_EQ(Lines("ball 2"), (std::vector<std::string>{"ball 2 slot 2", "ball 2 slot -1"}));
}

TEST_F(Stage09WinBall, ThePairTakesEitherBallEitherWayAndNoneMeansOutOfEverySlot) {
  struct Case {
    int top, bottom;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}}) {
    win->CallOnResetClick(win->ResetSwitchCtrl.Get());
    Put(c.top, 0);
    Put(c.bottom, 1);
    Put(2, 2);
    Put(3, 3);
    EXPECT_EQ(win->CallUpdate(hub.Get(), wftest::kFrame), Win::eANSWER_STATE::BEF);
    Put(4, 4);
    EXPECT_EQ(win->CallUpdate(hub.Get(), wftest::kFrame), Win::eANSWER_STATE::CORRECT) << c.top;
  }
  B(4)->CorrectSetPos = Pos::NONE;
  EXPECT_FALSE(B(4)->IsCorrect());
  win->CallOnResetClick(win->ResetSwitchCtrl.Get());
  EXPECT_TRUE(B(4)->IsCorrect());
  EXPECT_EQ(win->m_pSelBallSw.Get(), nullptr);
}

TEST_F(Stage09WinBall, AfterALoadEachBallCountsInTheSlotItStandsNearest) {
  Loading(true);
  RunFrames(2);
  // The placement replay puts the bear on slot 0, the cat near slot 1, the pig halfway.
  const engine::Vec3 nearOne = win->ArraySetPos[1]->Position() + engine::Vec3(0.2f, -0.3f, 0.0f);
  B(1)->node()->SetPosition(win->ArraySetPos[0]->Position());
  B(0)->node()->SetPosition(nearOne);
  B(2)->node()->SetPosition({2.0f, 4.0f, 0.0f});
  EXPECT_FALSE(win->IsStarted());
  Loading(false);
  RunFrames(1);
  ASSERT_TRUE(win->IsStarted());
  EXPECT_EQ(B(1)->m_eSetPos, Pos::L_LTOP);
  EXPECT_EQ(B(0)->m_eSetPos, Pos::L_LBTM);
  EXPECT_EQ(B(2)->m_eSetPos, Pos::NONE);
  EXPECT_TRUE(B(0)->IsCorrect() && B(1)->IsCorrect());
  // Counted without being moved.
  EXPECT_EQ(B(0)->node()->Position(), nearOne);
}

TEST_F(Stage09WinBall, ABallFarFromEveryRestingPlaceStillStartsOnlyWithinReachOfASlot) {
  // Resting places 100 or more away count as 100: a slot 60 away still wins, one 150
  // away does not.
  for (auto& r : win->ArrayBallPos) r->SetPosition({0.0f, -1000.0f, 0.0f});
  win->ArraySetPos[3]->SetPosition({0.0f, 60.0f, 0.0f});
  win->ArraySetPos[4]->SetPosition({0.0f, 150.0f, 0.0f});
  for (int i : {0, 1, 2}) win->ArraySetPos[size_t(i)]->SetPosition({0.0f, 500.0f, 0.0f});
  B(3)->node()->SetPosition({0.0f, 0.0f, 0.0f});
  B(4)->node()->SetPosition({0.0f, 0.0f, 0.0f});
  win->CallOnStart();
  EXPECT_EQ(B(3)->m_eSetPos, Pos::R_L);
  EXPECT_EQ(B(4)->m_eSetPos, Pos::R_L);
  win->ArraySetPos[3]->SetPosition({0.0f, 150.0f, 0.0f});
  B(3)->SetPosBall(Pos::NONE);
  win->CallOnStart();
  EXPECT_EQ(B(3)->m_eSetPos, Pos::NONE);
}

}  // namespace
}  // namespace fieldtest
