// The power board on real frames with the city's panel animator: taps wait for every
// panel's turn, power and lamps follow a turn only from 0.7 of its normalised time, a
// paused animator holds both, and the reset puts every panel back within its frame.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/animators/CityAnimators.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/math/Euler.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/Stage05Board.h"

namespace fieldtest {
namespace {

using Panel = TestBoard::Panel;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

std::shared_ptr<engine::anim::Controller> PanelController() {
  engine::anim::ControllerBuilder c;
  content::BuildCityPanelAnimator(c);
  return c.Build(content::kCityPanelAnimator);
}

// Lines everywhere, a trident at (2, 3) whose place 0 does not reach down to the feed.
class BoardTurns : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    t = std::make_unique<TestBoard>("LLLLLLLLLLLTLLLL", std::array<int, 16>{}, PanelController());
    host = t->root->Add<scr_03_97_PzlObjCtrl>().Get();
    host->PzlAddProc = t->board;
    RunFrames(1);
    t->board->Init(hub.Get());
    RunFrames(2);
  }
  static void Touch(Panel* p) { p->TouchEvent->m_eTouchState = TouchState::TOUCH; }
  // The turn's normalised time as the panel reads it, or -1 at rest.
  static float TurnTime(const Panel* p) {
    const engine::anim::Animator* a = p->ClickAnimator.Get();
    const bool trans = a->InTransition(0);
    const auto now = a->Current(0);
    if (!trans && now.shortHash == p->m_iDefAnimNameHash) return -1.0f;
    const auto next = trans ? a->Next(0) : engine::anim::StateInfo{};
    return trans && next.shortHash != p->m_iDefAnimNameHash ? next.normalizedTime : now.normalizedTime;
  }
  bool R2() const { return t->board->ArrayLampCtrls[6]->m_bIsElectricON; }
  Panel* Trident() const { return t->At(2, 3); }
  std::unique_ptr<TestBoard> t;
  scr_03_97_PzlObjCtrl* host = nullptr;
};

TEST_F(BoardTurns, TapsWaitForTheTurnAndPowerFollowsFromSevenTenths) {
  EXPECT_FALSE(R2());
  EXPECT_FALSE(Trident()->m_bIsElectricON);
  Touch(Trident());
  RunFrames(1);
  ASSERT_EQ(Trident()->m_iNowPnlIdx, 1);
  float before = TurnTime(Trident());
  ASSERT_GE(before, 0.0f);
  int frames = 0, refused = 0;
  bool sawLate = false;
  while (before >= 0.0f && frames++ < 60) {
    Touch(t->At(0, 0));  // another panel while this one turns
    RunFrames(1);
    if (t->At(0, 0)->m_iNowPnlIdx == 0) ++refused;
    EXPECT_EQ(t->At(0, 0)->m_iNowPnlIdx, 0) << "frame " << frames;
    // Lit exactly once the last late update saw the turn at 0.7 or beyond.
    EXPECT_EQ(R2(), before >= 0.7f) << "frame " << frames << " at " << before;
    EXPECT_EQ(Trident()->m_bIsElectricON, before >= 0.7f) << "frame " << frames;
    sawLate = sawLate || (before > 0.0f && before < 0.7f);
    before = TurnTime(Trident());
  }
  EXPECT_TRUE(sawLate);
  EXPECT_GT(refused, 5);
  RunFrames(1);
  EXPECT_TRUE(R2());
  Touch(t->At(0, 0));  // at rest again: taken
  RunFrames(1);
  EXPECT_EQ(t->At(0, 0)->m_iNowPnlIdx, 1);
}

TEST_F(BoardTurns, APausedAnimatorHoldsThePowerAndTheResetActsWithinItsFrame) {
  Touch(Trident());
  RunFrames(1);
  RunFrames(3);
  const float held = TurnTime(Trident());
  ASSERT_GE(held, 0.0f);
  ASSERT_LT(held, 0.7f);
  Trident()->ClickAnimator->SetSpeed(0.0f);
  for (int i = 0; i < 30; ++i) {
    Touch(t->At(0, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(TurnTime(Trident()), held);
    EXPECT_FALSE(R2());
    EXPECT_EQ(t->At(0, 0)->m_iNowPnlIdx, 0);
  }
  Trident()->ClickAnimator->SetSpeed(1.0f);
  RunFrames(30);
  EXPECT_TRUE(R2());
  // A panel at rest turned, then the trident turning again when the reset comes.
  Touch(t->At(0, 0));
  RunFrames(30);
  ASSERT_EQ(t->At(0, 0)->m_iNowPnlIdx, 1);
  EXPECT_NEAR(engine::ToEuler(t->At(0, 0)->RotateTargetObject->Rotation()).z, 270.0f, 1e-3f);
  Touch(Trident());
  RunFrames(2);
  ASSERT_GE(TurnTime(Trident()), 0.0f);
  t->reset->m_eTouchState = TouchState::TOUCH;
  RunFrames(1);
  for (const auto& p : t->board->ArraySwitchInfos) EXPECT_EQ(p->m_iNowPnlIdx, p->DefaultPanelIndex);
  EXPECT_NEAR(engine::ToEuler(t->At(0, 0)->RotateTargetObject->Rotation()).z, 0.0f, 1e-3f);
  RunFrames(30);
  EXPECT_FALSE(R2());  // back at place 0: the trident misses the feed again
  EXPECT_EQ(t->board->SaveData()->m_lstIntVal, std::vector<int32_t>(16, 0));
}

}  // namespace
}  // namespace fieldtest
