// A seeded cannon-shot game played to its end through the game loop, without the flow's
// scenes and fades: scripted left drags of several lengths and angles hitting balloons and a
// fever item, the same score and the same game trace from the same seed.
#include <cmath>
#include <string>
#include <vector>

#include "tests/minigames/Mg07Fixture.h"

namespace {
using mgtest::Mg07Test;

struct Played {
  int score = 0;
  int shots = 0;
  int fevers = 0;
  int balloonHits = 0;
  std::vector<std::string> lines;  // the game's own trace
};

class Mg07RunTest : public Mg07Test {
 protected:
  Played Play() {
    const float w = engine::render::Screen::Size().x;
    const float lengths[] = {0.3f, 0.12f, 0.26f, 0.2f, 0.3f, 0.08f};
    const float angles[] = {12, 22, 6, 18, 28, 10, 16};
    StartGame();
    for (int i = 0; i < 400 && game->GetResult() == MgCommon::eRESULT_LIST::NONE; ++i) {
      const float a = angles[i % 7] * 3.14159265f / 180.0f;
      const float l = lengths[i % 6] * w;
      Drag({w * 0.6f, 300.0f}, {-l * std::cos(a), -l * std::sin(a)}, 6);
      RunFrames(12);
    }
    Played p;
    p.score = game->m_NumScore;
    for (const auto& l : trace) {
      if (l.find(": mg07 ") == std::string::npos) continue;
      p.lines.push_back(l);
      p.shots += l.find("shot power") != std::string::npos ? 1 : 0;
      p.fevers += l.find("fever on") != std::string::npos ? 1 : 0;
      p.balloonHits += l.find("balloon hit") != std::string::npos ? 1 : 0;
    }
    return p;
  }
};

TEST_F(Mg07RunTest, SameSeedAndDragsGiveTheSameGame) {
  const Played first = Play();
  EXPECT_EQ(game->GetResult(), MgCommon::eRESULT_LIST::END);
  EXPECT_GT(first.score, 0);
  EXPECT_GE(first.shots, 60);
  EXPECT_GE(first.fevers, 1);
  EXPECT_GE(first.balloonHits, 1);
  TearDown();
  SetUp();
  const Played second = Play();
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.lines, first.lines);
}

}  // namespace
