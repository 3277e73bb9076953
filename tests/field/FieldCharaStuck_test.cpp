// Walking into the wall ends the move by the stuck test; without a path the character
// walks straight; a pause holds the move and the release finishes it.
#include <fmt/format.h>

#include <cmath>

#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using FieldCharaStuckTest = FieldCharaTest;

TEST_F(FieldCharaStuckTest, PushedIntoTheWallItStopsAfterTenFramesWithStopForce) {
  Move(Ahead(0, 4));  // straight through the front wall at z 3
  std::vector<float> progress;
  Vec3 last = Pos();
  ASSERT_TRUE(RunUntil(
      [&] {
        progress.push_back(engine::Distance(Pos(), last));
        last = Pos();
        return chara->IsArriveAtPos();
      },
      120));
  EXPECT_TRUE(chara->m_bStopForce);
  EXPECT_LT(Pos().z, 3.0f);
  // The last ten frames made too little progress, the one before them enough.
  ASSERT_GT(progress.size(), 11u);
  for (size_t i = progress.size() - 10; i < progress.size(); ++i) EXPECT_LT(progress[i], 0.05f);
  EXPECT_GE(progress[progress.size() - 11], 0.05f);
  const auto lines = Lines("field char stuck ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], fmt::format("field char stuck {:.2f} {:.2f} {:.2f}", Pos().x, Pos().y, Pos().z));
  // A new request clears the flag.
  Move(Ahead(-3, 0));
  EXPECT_FALSE(chara->m_bStopForce);
}

TEST_F(FieldCharaStuckTest, WithoutAPathItWalksInAStraightLine) {
  chara->m_pNavAgent->SetEnabled(false);
  const Vec3 from = Pos(), to = Ahead(-6, 5);
  Move(to, true);
  EXPECT_TRUE(chara->m_pNavPath.empty());
  const engine::Vec2 line(to.x - from.x, to.z - from.z);
  ASSERT_TRUE(RunUntil(
      [&] {
        const engine::Vec2 d(Pos().x - from.x, Pos().z - from.z);
        EXPECT_NEAR(line.x * d.y - line.y * d.x, 0.0f, 1e-3f);
        return chara->IsArriveAtPos();
      },
      120));
  EXPECT_FALSE(chara->m_bStopForce);
  EXPECT_NEAR(engine::Distance(Pos(), to), 0.0f, 0.08f);
  EXPECT_EQ(Lines("field char arrive ").size(), 1u);
}

TEST_F(FieldCharaStuckTest, APauseFreezesTheMoveAndTheReleaseGoesOnToTheSameArrival) {
  const Vec3 to = Ahead(-5, 4);
  Move(to, true);
  const Vec3 target = chara->m_vReqAtPos;
  RunFrames(15);
  ASSERT_FALSE(chara->IsArriveAtPos());
  Hub::SetPause(true);
  RunFrames(1);
  const Vec3 held = Pos();
  RunFrames(20);
  EXPECT_EQ(Pos(), held);
  EXPECT_FALSE(chara->IsArriveAtPos());
  Hub::SetPause(false);
  ASSERT_TRUE(RunUntilArrived(150));
  EXPECT_FALSE(chara->m_bStopForce);
  EXPECT_LE(engine::Distance(Pos(), target), chara->ArriveLength + 0.2f);
  const auto lines = Lines("field char arrive ");
  ASSERT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace fieldtest
