// The sweets catch's game: who throws at each level, the first enemy's wait, the time-item
// rules of a throw as one table, the level times of a 180-second run, time-up with objects
// still falling and a fever caught then, and a seeded game played twice.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/input/InputSystem.h"
#include "tests/minigames/Mg02Fixture.h"

namespace {
using mgtest::Mg02Test;
using Kind = Mg02ThrowChara::eKIND_LIST;
using Level = Mg02Main::eLEVEL_LIST;
using Type = Mg02FallObjBase::eTYPE_LIST;

// Plays the real scene and judges it from the game's own fields and from counted or dated trace
// lines. Each test except the seeded run first takes the catcher out, so that no catch alters the
// level, the time or the objects in the air. Throw rules are tried by writing level, weights, time
// and thrower state into the game and then calling the throw or running frames. Tests that need a
// second clean scene call TearDown and SetUp themselves, after which game and chara refer to the
// new one.
struct OutRow {
  Level level;
  int friends, enemies, feverFriends;  // the most out at once over 10 s
};

TEST_F(Mg02Test, EachLevelSendsItsThrowersOutAtMostSoMany) {
  for (OutRow r : {OutRow{Level::_0, 1, 1, 0}, OutRow{Level::_1, 2, 1, 0}, OutRow{Level::_3, 2, 1, 0},
                   OutRow{Level::FEVER, 2, 0, 2}}) {
    SCOPED_TRACE(static_cast<int>(r.level));
    StartGame();
    CatcherOut();
    // The level is written only once the run is under way; FEVER is reached this way too, without
    // catching a fever item.
    game->m_eLevel = r.level;
    int f = 0, e = 0, ff = 0;
    // 300 frames are 10 s at 30 fps. The peak of each kind is kept because throwers come and go,
    // and the check wants the limit to be both reached and not passed.
    for (int i = 0; i < 300; ++i) {
      RunFrames(1);
      f = std::max(f, Out(Kind::FRIEND));
      e = std::max(e, Out(Kind::ENEMY));
      ff = std::max(ff, Out(Kind::FEVER_FRIEND));
    }
    EXPECT_EQ(f, r.friends);
    EXPECT_EQ(e, r.enemies);
    EXPECT_EQ(ff, r.feverFriends);
    // Each row needs a fresh scene. The last pass also ends with a set-up scene, which the test
    // framework's own TearDown then takes down.
    TearDown();
    SetUp();
  }
}

TEST_F(Mg02Test, TheFirstEnemyWaitsFiveSecondsIntoTheFirstGame) {
  StartGame();
  CatcherOut();
  const int start = static_cast<int>(engine::Clock::Frame());
  // The search gives up at 300 frames, so an enemy that stays away fails the test instead of
  // hanging it; 150 frames are the five seconds.
  ASSERT_TRUE(RunUntil([&] { return Lines("mg02 throw ENEMY") > 0; }, 300));
  EXPECT_GE(FrameOf("mg02 throw ENEMY") - start, 150);
  // Friends throw in the meantime, so the wait holds back the enemy alone and not the whole game.
  EXPECT_GT(Lines("mg02 throw FRIEND"), 0);
}

struct TimeRow {
  const char* name;
  int drawn;          // the only entry with a weight
  float sinceTime;    // seconds since the last time item
  float remaining;    // with a total of 0
  Type expected;
  float sinceAfter;
};

TEST_F(Mg02Test, AThrowFollowsTheTimeItemRules) {
  // Between 3.9 s and 4.0 s a drawn time item turns from refused to thrown, and only a thrown one
  // resets the counter. With 180 s in all it is refused even after 10 s, yet 30 s without one
  // forces it at 190 s although a sweet was drawn.
  const TimeRow rows[] = {
      {"time too soon", 4, 3.9f, 60.0f, Type::SWEETS, 3.9f},
      {"time after 4 s", 4, 4.0f, 60.0f, Type::TIME, 0.0f},
      {"time past the limit", 4, 10.0f, 180.0f, Type::SWEETS, 10.0f},
      {"sweet before 30 s", 0, 29.9f, 60.0f, Type::SWEETS, 29.9f},
      {"sweet forced at 30 s past the limit", 0, 30.0f, 190.0f, Type::TIME, 0.0f},
  };
  StartGame();
  CatcherOut();
  Mg02ThrowChara* thrower = nullptr;
  for (auto& t : game->m_ThrowCharaList) {
    if (t->m_eKind == Kind::FRIEND && !thrower) thrower = t.Get();
  }
  for (const TimeRow& r : rows) {
    SCOPED_TRACE(r.name);
    // With one weight of 1 among zeros the draw has a single outcome, so the row's result comes
    // from the rules and not from chance.
    std::fill(game->m_SweetRatio.begin(), game->m_SweetRatio.end(), 0);
    game->m_SweetRatio[size_t(r.drawn)] = 1;
    game->m_TimeItemWait = r.sinceTime;
    T().SetTime(r.remaining);
    // The same thrower serves every row, so it is put back to not being out and loses its door
    // before the next throw.
    thrower->m_eState = Mg02ThrowChara::eSTATE_LIST::NONE;
    thrower->m_Door = {};
    ASSERT_TRUE(game->SetFallObj(*thrower));
    auto objects = game->m_FallItemManager->Children();
    ASSERT_FALSE(objects.empty());
    // No frame runs between rows, so earlier objects are still there; the last child is the one
    // just thrown, and the counter has not moved on by itself.
    EXPECT_EQ(objects.back()->Get<Mg02FallObjBase>()->m_eType, r.expected);
    EXPECT_FLOAT_EQ(game->m_TimeItemWait, r.sinceAfter);
  }
}

TEST_F(Mg02Test, LevelsRiseAtTheirShareOfThreeMinutes) {
  CatcherOut();
  // The start is done by hand instead of through StartGame, because the clock must hold 200 s: the
  // run lasts 141 s and has to pass the last level at 138.6 s.
  game->PreGameStart();
  T().SetTime(200.0f);
  T().TimmerStart(true);
  game->GameStart();
  const int start = static_cast<int>(engine::Clock::Frame());
  RunFrames(30 * 141);
  // These are 16, 33, 55 and 77 percent of 180 s; for example 0.33 * 180 = 59.4. The clock's 200 s
  // does not enter into it.
  const float seconds[] = {28.8f, 59.4f, 99.0f, 138.6f};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const int at = FrameOf("mg02 level " + std::to_string(n));
    ASSERT_GT(at, 0);
    EXPECT_NEAR(static_cast<float>(at - start) / 30.0f, seconds[n - 1], 1.5f / 30.0f);
  }
}

TEST_F(Mg02Test, AtTimeUpThrownObjectsStillCountAndAFeverThenThrowsNothing) {
  StartGame();
  CatcherOut();
  ASSERT_TRUE(RunUntil([&] { return game->FallingCount() > 0; }, 120));
  // Make freezes it in the air, so the game cannot run out of falling objects while the fever is
  // being checked.
  Mg02FallObjBase* held = MakeEntry(0);  // one that stays up until the test lets it go
  T().Test();
  ASSERT_TRUE(RunUntil([&] { return game->m_eStep == Mg02Main::eSTEP_LIST::AFTER_TIME; }, 10));
  EXPECT_GE(FrameOf("mg02 after-time left "), 0);
  // Counted before the fever is caught, so that a throw during the next 60 frames would show as a
  // difference.
  const int throws = Lines("mg02 throw ");
  Catch(MakeEntry(6));
  EXPECT_EQ(Lines("mg02 fever on"), 1);
  EXPECT_EQ(game->m_eLevel, Level::FEVER);
  RunFrames(60);
  EXPECT_EQ(Lines("mg02 throw "), throws);
  // Two seconds on, the run still has no result, as the held object is in the air.
  EXPECT_EQ(game->GetResult(), MgCommon::eRESULT_LIST::NONE);
  held->m_IsPause = false;
  held->Remove();
  ASSERT_TRUE(RunUntil([&] { return game->GetResult() == MgCommon::eRESULT_LIST::END; }, 30));
}

// Replays one fixed pattern of input, so two runs on the same seed can differ only through the
// game itself. The touch is pressed once and the arrow state is written directly, changing every
// 25 frames in a cycle of 125; 4000 frames is the cap.
class Mg02RunTest : public Mg02Test {
 protected:
  // Arrows held in turns, the touch held throughout, to the end of the game.
  int Play() {
    StartGame();
    const PState turns[] = {PState::WALK_L, PState::WALK_R, PState::WALK_R, PState::WALK_L, PState::IDLE};
    engine::input::Touches::InjectPress(0, {100, 100});
    for (int i = 0; i < 4000 && game->GetResult() == MgCommon::eRESULT_LIST::NONE; ++i) {
      if (i % 25 == 0) game->m_eArrowState = turns[(i / 25) % 5];
      RunFrames(1);
    }
    engine::input::Touches::InjectRelease(0, {100, 100});
    return game->m_NumScore;
  }
  using PState = Mg02PlayerManager::eSTATE_LIST;
};

TEST_F(Mg02RunTest, SameSeedAndHoldsGiveTheSameScore) {
  const int first = Play();
  EXPECT_EQ(game->GetResult(), MgCommon::eRESULT_LIST::END);
  EXPECT_GT(first, 0);
  std::vector<std::string> lines;
  // Only the game's own lines are kept, and they are copied before the scene is rebuilt for the
  // second run.
  for (const auto& l : trace) {
    if (l.find(": mg02 ") != std::string::npos) lines.push_back(l);
  }
  TearDown();
  SetUp();
  EXPECT_EQ(Play(), first);
  std::vector<std::string> again;
  for (const auto& l : trace) {
    if (l.find(": mg02 ") != std::string::npos) again.push_back(l);
  }
  // Stricter than the score: the same events must come in the same order with the same text.
  EXPECT_EQ(again, lines);
}

}  // namespace
