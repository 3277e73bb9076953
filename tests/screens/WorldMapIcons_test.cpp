// Which icons the map shows for a save, and what it plays instead of normal use.
#include "tests/screens/WorldMapFixture.h"

namespace {
using namespace worldmaptest;

struct Row {
  const char* name;
  std::function<void(Record&)> prepare;
  bool newRoad;
  std::vector<int> stages;
  std::vector<int> roads;
  int status;
  // Checked only when newRoad is set, so other rows leave it 0.
  int newRoadEntry;
};

// Must stay above kRows, whose rows copy these lists: globals in one file are initialized top to
// bottom.
const std::vector<int> kAllStages = {0, 1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> kAllRoads = {1, 4, 7};

// Clearing n stages opens the one after them, so three cleared show indices 0 to 3. A pending new
// road holds index 3 back, and its entry is the last cleared index, 2. After nine there is no
// further stage to hold back.
const std::vector<Row> kRows = {
    {"NoStageCleared", nullptr, false, {0}, {}, 0, 0},
    {"ThreeCleared", [](Record& g) { ClearStagesOf(g, 3); }, false, {0, 1, 2, 3}, {1}, 0, 0},
    {"ThreeClearedNewRoad", [](Record& g) { ClearStagesOf(g, 3); }, true, {0, 1, 2}, {1}, 16, 2},
    {"AllCleared", [](Record& g) { ClearStagesOf(g, 9); }, false, kAllStages, kAllRoads, 0, 0},
    {"AllClearedNewRoad", [](Record& g) { ClearStagesOf(g, 9); }, true, kAllStages, kAllRoads, 16, 8},
    {"OnlyStage9Cleared", [](Record& g) { g._order_SetStageClearParam(8, 1); }, false, kAllStages,
     kAllRoads, 0, 0},
};

class MapIcons : public WorldMapTest, public ::testing::WithParamInterface<Row> {};

TEST_P(MapIcons, ShowWhatTheClearFlagsOpen) {
  const Row& row = GetParam();
  Enter(row.prepare, row.newRoad, std::nullopt, false);
  EXPECT_EQ(ShownStages(), row.stages);
  EXPECT_EQ(ShownRoads(), row.roads);
  // Any nonzero status folds to 16, so 16 here means only that the map is not in normal use.
  EXPECT_EQ(M().m_iCtrlStatus == 0 ? 0 : 16, row.status);
  if (row.newRoad) {
    EXPECT_EQ(M().m_iNewRoadSeqIndex, row.newRoadEntry);
  }
}

INSTANTIATE_TEST_SUITE_P(All, MapIcons, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

// The new road reveals the next stage and its road's bonus icon, then home follows half a
// second after the timeline's end.
TEST_F(WorldMapTest, NewRoadRevealsTheStageThenGoesHome) {
  Enter([this](Record&) { ClearStages(3); }, true);
  ASSERT_TRUE(RunUntil([this] { return M().m_iCtrlStatus == 19; }, 120));
  EXPECT_EQ(ShownStages(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(TraceWith("world map new road"), (std::vector<std::string>{"world map new road 2"}));
  // Half a second is 15 frames at 30 fps, with one frame of tolerance. If the status sticks at 19,
  // the cap of 60 ends the loop and the check for 20 fails.
  int frames = 0;
  while (M().m_iCtrlStatus == 19 && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(M().m_iCtrlStatus, 20);
  EXPECT_NEAR(frames / 30.0, 0.5, 1.0 / 30.0);
  EXPECT_TRUE(Traced("check scr_01_00_HomeBaseControl cleared"));
}

TEST_F(WorldMapTest, LastPlayedIdIsClampedBeforeItIndexesAnything) {
  struct Case { int stored; bool bonus; int id; };
  // Bit 0x100 marks a bonus icon, valid from 0 to 7; plain ids are stages 0 to 8. The rest fall
  // back to stage 0 without the bonus flag: 0x108 is one past the last bonus, and 0x2003 is not
  // trimmed to 3.
  const Case cases[] = {{0, false, 0},        {8, false, 8},        {9, false, 0},      {-1, false, 0},
                        {0x100, true, 0},     {0x107, true, 7},     {0x108, false, 0},  {0x1FF, false, 0},
                        {0x2003, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const auto [bonus, id] = Map::ClampLastPlayId(c.stored);
    EXPECT_EQ(bonus, c.bonus);
    EXPECT_EQ(id, c.id);
  }
}

// Back from a mini game the marker stands on that bonus icon; a damaged id puts it on stage 1.
TEST_F(WorldMapTest, MarkerStartsOnTheLastPlayedIcon) {
  Enter([this](Record& g) {
    ClearStages(9);
    g._order_SetLastPlayStageId(0x101);
  });
  // Stage icons sit on even points (index 8 at 16); bonus icon 1 has point 3.
  EXPECT_EQ(M().m_NowFocusCharaPoint, 3);
  EXPECT_EQ(M().m_AtachTouchPushActGrp_WorldMapBase->m_RefNowFocusObject()->node(), BonusIcon(1));
}

TEST_F(WorldMapTest, ADamagedLastPlayedIdPutsTheMarkerOnStageOne) {
  Enter([](Record& g) { g._order_SetLastPlayStageId(0x10A); });
  EXPECT_EQ(M().m_NowFocusCharaPoint, 0);
}
}  // namespace
