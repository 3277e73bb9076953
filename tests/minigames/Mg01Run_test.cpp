// A seeded frog-jump game played to its end through the game loop, without the flow's
// scenes and fades: scripted drags of different lengths and sides, the same score and
// the same game trace from the same seed.
#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "tests/minigames/Mg01Fixture.h"

namespace {
using mgtest::Mg01Test;

struct Played {
  int score = 0;
  int jumps = 0;
  int landings = 0;
  std::vector<std::string> lines;  // the game's own trace
};

class Mg01RunTest : public Mg01Test {
 protected:
  Played Play() {
    const float w = engine::render::Screen::Size().x;
    const float lengths[] = {0.25f, 0.0625f, 0.15f, -0.25f, 0.2f, 0.1f, -0.18f, 0.3f, 0.12f};
    StartGame();
    int i = 0;
    for (int frame = 0; frame < 6000 && game->GetResult() == MgCommon::eRESULT_LIST::NONE; frame += 27, ++i) {
      const engine::Vec2 from{w / 2, 300};
      const engine::Vec2 to = from + engine::Vec2(lengths[i % 9] * w, 0);
      engine::input::Touches::InjectPress(0, from);
      RunFrames(1);
      for (int k = 1; k <= 8; ++k) {
        engine::input::Touches::InjectMove(0, from + (to - from) * (static_cast<float>(k) / 8));
        RunFrames(1);
      }
      engine::input::Touches::InjectRelease(0, to);
      RunFrames(18);
    }
    Played p;
    p.score = game->m_NumScore;
    for (const auto& l : trace) {
      if (l.find(": mg01 ") == std::string::npos) continue;
      p.lines.push_back(l);
      p.jumps += l.find("jump power") != std::string::npos ? 1 : 0;
      p.landings += l.find("land item") != std::string::npos ? 1 : 0;
    }
    return p;
  }
};

TEST_F(Mg01RunTest, SameSeedAndDragsGiveTheSameGame) {
  const Played first = Play();
  EXPECT_EQ(game->GetResult(), MgCommon::eRESULT_LIST::END);
  EXPECT_GT(first.score, 0);
  EXPECT_GE(first.jumps, 40);
  EXPECT_GT(first.landings, 0);
  TearDown();
  SetUp();
  const Played second = Play();
  EXPECT_EQ(second.score, first.score);
  EXPECT_EQ(second.lines, first.lines);
}

}  // namespace
