// Leaving the map for a field stage, an extra stage or a bonus game: what the fade-out end
// does, and the banner at the fade-in end, which comes after the map's scene is gone.
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "minigames/MgCommon.h"
#include "online/AdMobBanner.h"
#include "tests/screens/WorldMapFixture.h"

namespace {
using namespace worldmaptest;
using Pos = AdMobBanner::ePOS_LIST;

struct Row {
  const char* name;
  int lastPlayed;
  std::function<void(Map&)> start;
  std::string started;  // the trace line of the start
  int savedLastPlayed;
  bool stageEvent;      // a stage-event controller is loaded when the new screen is up
  std::optional<Pos> banner;
};

class Leave : public WorldMapTest, public ::testing::WithParamInterface<Row> {
 protected:
  AdMobBanner* Banner() { return ads ? ads->GetAdMobBanner() : nullptr; }
};

const std::vector<Row> kRows = {
    {"FieldStage", 2, [](Map& m) { m._OnClickAction_StageIcon(Stage::_03); },
     "field boot stage 2 ex -1", 2, false, Pos::TopLeft},
    {"FieldStageWithStageEvent", 2, [](Map& m) { m._OnClickAction_StageIcon(Stage::_03); },
     "field boot stage 2 ex -1", 2, true, std::nullopt},
    {"ExtraStage", 1,
     [](Map& m) {
       m.m_priv_ActReqSetFieldStageID = Stage::_02;
       m._GoFieldExStage(Map::eExtraSTAGE::_03);
     },
     "field boot stage 1 ex 2", 1, false, Pos::TopLeft},
    {"BonusGame", 0x101, [](Map& m) { m._OnClickAction_BonusMiniGameIcon(Bonus::_02); },
     "scene request Mg_BootMain", 0x101, false, Pos::TopRight},
};

TEST_P(Leave, TheFadeOutEndStartsTheNextScreenAndTheBannerFollowsTheFadeIn) {
  const Row& row = GetParam();
  Enter([&](Record& g) {
    ClearStagesOf(g, 2);
    g._order_SetLastPlayStageId(row.lastPlayed);
  });
  ASSERT_NE(scr_01_00_HomeBgmControl::Live(), nullptr);
  trace.clear();
  row.start(M());
  ASSERT_TRUE(RunUntil([this] { return Traced("scene unload scn_02_WorldMap"); }, 120));
  RunFrames(2);
  EXPECT_TRUE(Traced(row.started));
  EXPECT_TRUE(Traced("menu mode None"));
  EXPECT_EQ(scr_01_00_HomeBgmControl::Live(), nullptr);
  EXPECT_EQ(Pref("LastPlayStageId"), row.savedLastPlayed);
  if (row.savedLastPlayed & Map::kBonusBit) {
    EXPECT_EQ(MgCommon::m_MiniGameNo, Bonus::_02);
    EXPECT_EQ(MgCommon::m_eGetPigment, MgCommon::ePigmentID::_00_Blu);
  }
  ASSERT_EQ(MapCtl(), nullptr);
  // The next screen is set up: its handler runs with the map gone.
  AdMobBanner* banner = Banner();
  ASSERT_NE(banner, nullptr);
  banner->SetPos(Pos::Bottom);
  if (row.stageEvent) engine::Node::Create("StageEvent")->Add<scr_03_96_StageEventCtrl>();
  Map::ref_FadeInWaitCheckI()->_CheckOK();
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 120));
  EXPECT_EQ(banner->GetPos(), row.banner.value_or(Pos::Bottom));
}

INSTANTIATE_TEST_SUITE_P(All, Leave, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });
}  // namespace
