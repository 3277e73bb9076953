// The scroll target of the focused icon on a synthetic layout, and the glide and jump on
// the stand-in map.
#include "framework/zorvTouchPushActGroup.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "tests/screens/WorldMapFixture.h"

namespace {
using namespace worldmaptest;

// A bare controller (no save owner, no scene data) with its own touch group.
class ScrollTarget : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = engine::Node::Create("Map")->Add<Map>().Get();
    RunFrames(1);
  }
  // Four nested nodes at these local x; the focused icon is the innermost.
  template <typename Icon>
  float TargetFor(std::array<float, 4> xs) {
    engine::Node* n = engine::Node::Create("A");
    for (int i = 0; i < 4; ++i) {
      if (i > 0) n = engine::Node::Create(std::string(1, char('A' + i)), n);
      n->SetLocalPosition({xs[static_cast<size_t>(i)], 0.0f, 0.0f});
    }
    Icon* icon = n->Add<Icon>().Get();
    zorvTouchPushActGroup* grp = map->m_AtachTouchPushActGrp_WorldMapBase.Get();
    grp->_Add(icon);
    grp->_SetFocusObject(icon, false);
    return map->GetHoriNormalizeScrollTargetVal();
  }
  Map* map = nullptr;
};

TEST_F(ScrollTarget, StageIconsSumFourLevelsBonusIconsThree) {
  struct Case { std::array<float, 4> xs; float stage; float bonus; };
  const Case cases[] = {
      {{100, 200, 300, 400}, (1000.0f - 512) / 1024, (900.0f - 512) / 1024},
      {{0, 0, 511, 0}, 0.0f, 0.0f},           // below 512: the left end
      {{1000, 0, 537, 0}, 1.0f, (537.0f - 512) / 1024},
      {{0, 0, 1536, 0}, 1.0f, 1.0f},
      {{0, 0, 1537, 0}, 1.0f, 1.0f},          // above 1536: the right end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xs[2]);
    EXPECT_FLOAT_EQ(TargetFor<scr_02_StageIconControl>(c.xs), c.stage);
    EXPECT_FLOAT_EQ(TargetFor<scr_02_BonusMiniGameIcon>(c.xs), c.bonus);
  }
}

TEST_F(ScrollTarget, WithoutAFocusedIconTheTargetIsWhereTheMapIs) {
  EXPECT_EQ(map->GetHoriNormalizeScrollTargetVal(), 0.0f);
}

class WorldMapScroll : public WorldMapTest {
 protected:
  float Position() { return M().m_AtachMapScrollRect->HorizontalPosition(); }
};

TEST_F(WorldMapScroll, TheFirstProcessedFrameJumpsToTheMarker) {
  Enter([](Record& g) {
    ClearStagesOf(g, 9);
    g._order_SetLastPlayStageId(8);
  }, false, std::nullopt, false);
  EXPECT_EQ(M().m_iScrollMode, 32);
  RunFrames(1);
  EXPECT_EQ(M().m_iScrollMode, 0);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
}

TEST_F(WorldMapScroll, AGlideTakesTheDistanceInSeconds) {
  Enter([](Record& g) {
    ClearStagesOf(g, 9);
    g._order_SetFirstPlayFlag(Map::kFirstPlayStage1Tutorial);
  });
  ASSERT_FLOAT_EQ(Position(), 0.0f);
  M()._ReqSetCatIcon_Stage(Stage::_06);  // far right: target 1, a whole map width
  EXPECT_EQ(M().m_iScrollMode, 48);
  int frames = 0;
  float half = -1.0f;
  while (M().m_iScrollMode != 0 && frames < 90) {
    RunFrames(1);
    if (++frames == 16) half = Position();
  }
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  EXPECT_NEAR(frames / 30.0, 1.0, 2.0 / 30.0);  // one frame starts the glide
  EXPECT_NEAR(half, 0.5f, 0.1f);                  // eased, both ends slow
}
}  // namespace
