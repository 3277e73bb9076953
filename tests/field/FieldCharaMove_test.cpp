// Move requests, the turn in place, walk and run speeds and the depth bonus on the
// stand-in stage (a ramp with a wall and an uncovered strip), one row per behaviour.
#include <cmath>
#include <functional>

#include "platform/math/Scalar.h"

#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using Ctrl = Chara::eMOVE_CTRL_LIST;

// A row's function gets the fixture by reference and works through its public members, so each row
// runs on a freshly set up stage.
struct MoveCase {
  const char* name;
  std::function<void(FieldCharaTest&)> run;
};

class FieldCharaMoveTest : public FieldCharaTest, public ::testing::WithParamInterface<MoveCase> {};

// Runs frames until the probe has seen n fixed steps.
void Steps(FieldCharaTest& t, StepProbe& p, size_t n) {
  while (p.steps.size() < n) t.RunFrames(1);
}

const MoveCase kCases[] = {
    {"a target 0.19 away is ignored",
     [](FieldCharaTest& t) {
       // The shortest accepted distance is 0.2. A nearer target leaves no request behind, so the
       // character still counts as arrived.
       t.Move(t.Ahead(0.19f, 0));
       EXPECT_TRUE(t.chara->IsArriveAtPos());
       EXPECT_EQ(t.chara->m_pReqMoveAtPosI, nullptr);
     }},
    {"a target 0.2 away starts a move",
     [](FieldCharaTest& t) {
       t.Move(t.Ahead(0.2f, 0));
       EXPECT_FALSE(t.chara->IsArriveAtPos());
       EXPECT_TRUE(t.RunUntilArrived(30));
     }},
    {"a tap straight behind turns for ten steps, moves at the eleventh, ends the turn at the seventeenth",
     [](FieldCharaTest& t) {
       t.Place({0, 0, 4}, 90.0f);  // facing +x
       t.Move(t.Ahead(-3, 0));
       // Each fixed step adds 0.06 to the turn. After ten steps it stands at 0.60 and the
       // character has not moved; at 0.66 it moves. Step sixteen gives 0.96, and step seventeen
       // would give 1.02 but is capped at 1.
       Steps(t, *t.probe, 17);
       const auto& s = t.probe->steps;
       for (size_t i = 0; i < 10; ++i) {
         SCOPED_TRACE(i);
         EXPECT_NEAR(s[i].rotDelta, 0.06f * float(i + 1), 1e-4f);
         EXPECT_EQ(s[i].speed(), 0.0f);
       }
       EXPECT_GT(s[10].speed(), 0.0f);
       EXPECT_LT(s[15].rotDelta, 1.0f);
       EXPECT_EQ(s[16].rotDelta, 1.0f);
     }},
    {"within 10.8 degrees the turn ends in the first step and the move starts at once",
     [](FieldCharaTest& t) {
       t.Place({0, 0, 1}, 90.0f);
       // One step of 0.06 of a half turn is 10.8 degrees, so a turn of 10 degrees is complete
       // after the first step.
       const float r = 10.0f * engine::DegToRad;
       t.Move(t.Ahead(3 * std::cos(r), 3 * std::sin(r)));
       Steps(t, *t.probe, 1);
       EXPECT_EQ(t.probe->steps[0].rotDelta, 1.0f);
       EXPECT_GT(t.probe->steps[0].speed(), 0.0f);
     }},
    {"a touch move to 1.9 walks at 2",
     [](FieldCharaTest& t) {
       t.Place({0, 0, 1}, 90.0f);
       // For touch moves the limit between walking and running is a distance of 2.0: 1.9 is still
       // a walk, and the next row shows that 2.0 itself already runs.
       t.Move(t.Ahead(1.9f, 0), false, Ctrl::TOUCH);
       EXPECT_EQ(t.chara->m_eMoveType, Chara::eMOVE_TYPE_LIST::WALK);
       Steps(t, *t.probe, 12);
       EXPECT_NEAR(t.probe->steps.back().speed(), 2.0f, 1e-4f);
     }},
    {"a touch move to 2.0 runs at 4",
     [](FieldCharaTest& t) {
       t.Place({0, 0, 1}, 90.0f);
       t.Move(t.Ahead(2.0f, 0), false, Ctrl::TOUCH);
       EXPECT_EQ(t.chara->m_eMoveType, Chara::eMOVE_TYPE_LIST::RUN);
       Steps(t, *t.probe, 10);
       EXPECT_NEAR(t.probe->steps.back().speed(), 4.0f, 1e-4f);
     }},
    {"a swipe always runs",
     [](FieldCharaTest& t) {
       t.Place({0, 0, 1}, 90.0f);
       // A touch move of 1.0 would be a walk, so the run here comes from the swipe. The speed is
       // read without running a frame, as the request itself sets it.
       t.Move(t.Ahead(1.0f, 0), false, Ctrl::SWIPE);
       EXPECT_EQ(t.chara->m_eMoveType, Chara::eMOVE_TYPE_LIST::RUN);
       EXPECT_EQ(t.chara->MoveSpeed, 4.0f);
     }},
    {"a re-target to a short walk keeps the speed of 4",
     [](FieldCharaTest& t) {
       // Starts far to the left to leave room for a long run along x.
       t.Place({-6, 0, 1}, 90.0f);
       t.Move(t.Ahead(10, 0), false, Ctrl::SWIPE);
       Steps(t, *t.probe, 12);
       ASSERT_NEAR(t.probe->steps.back().speed(), 4.0f, 1e-4f);
       t.Move(t.Ahead(1.5f, 0), false, Ctrl::TOUCH);
       EXPECT_EQ(t.chara->m_eMoveType, Chara::eMOVE_TYPE_LIST::WALK);
       // The probe keeps adding to one list, so the wait counts on from its present size; a plain
       // 3 would be met already and return at once.
       const size_t from = t.probe->steps.size();
       Steps(t, *t.probe, from + 3);
       // The move type has changed to WALK, yet the speed is not lowered to 2 while the character
       // is under way.
       EXPECT_NEAR(t.probe->steps.back().speed(), 4.0f, 1e-4f);
     }},
    {"straight along z the speed is 4 + 1.5",
     [](FieldCharaTest& t) {
       t.Place({5, 0, 0.5f}, 0.0f);
       t.Move(t.Ahead(0, 7), false, Ctrl::SWIPE);
       Steps(t, *t.probe, 12);
       // The rows along x reach exactly 4, so the extra 1.5 comes from moving in depth. The
       // character already faces +z and needs no turn first.
       EXPECT_NEAR(t.probe->steps.back().speed(), 5.5f, 1e-3f);
     }},
    {"straight along z in stage 6 sub-stage 0 the speed is 4 + 3",
     [](FieldCharaTest& t) {
       // This stage and sub-stage double the depth bonus from 1.5 to 3; path and control are those
       // of the row before.
       t.stage->Stage = scr_03_96_StageManagerCtrl::eFieldStageID::_06;
       t.stage->SubStage = scr_03_96_StageManagerCtrl::eSUB_STAGE::_00;
       t.Place({5, 0, 0.5f}, 0.0f);
       t.Move(t.Ahead(0, 7), false, Ctrl::SWIPE);
       Steps(t, *t.probe, 12);
       EXPECT_NEAR(t.probe->steps.back().speed(), 7.0f, 1e-3f);
     }},
};

TEST_P(FieldCharaMoveTest, Row) { GetParam().run(*this); }

// Test names may hold only letters, digits and underscores, so the row's index is used instead of
// its sentence. A row inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(FieldCharaMove, FieldCharaMoveTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCase>& i) { return "Row" + std::to_string(i.index); });

}  // namespace
}  // namespace fieldtest
