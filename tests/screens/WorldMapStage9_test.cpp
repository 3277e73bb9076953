// Stage 9 coming into view: after the first clear of stage 8, and after the last question
// room's paint. The event scene hands a black fade back and is unloaded from inside its
// own call; the balloon then gives the map back to the player.
#include "platform/ui/Image.h"
#include "framework/zorvPlayableDirector.h"
#include "screens/scr_10_13_WorldMapEventControl.h"
#include "tests/screens/WorldMapFixture.h"

namespace {
using namespace worldmaptest;
using S8 = Record::eSTAGE8CLEAR_STATE_LIST;
using Room = Record::eROOMID;

class WorldMapStage9 : public WorldMapTest {
 protected:
  // Every room open but `locked`; the hub room No102 is no question room and stays locked
  // in every real save.
  static void SolveQuestionRooms(Record& g, Room locked) {
    for (int r = 0; r < static_cast<int>(Room::_nMAX); ++r) {
      if (r != static_cast<int>(locked) && r != static_cast<int>(Room::No102))
        g._order_SetQuestionRoomState(static_cast<Room>(r), Record::eQROOM_STATE_LIST::OPEN);
    }
  }
  // Lines of the presentation in order: the event, its end, the balloon.
  std::vector<std::string> Steps() const {
    std::vector<std::string> out;
    for (auto& l : trace) {
      for (const char* key : {"world map paint", "scene activated scn_10_07_09_Event_00",
                              "scene unload scn_10_07_09_Event_00", "world map balloon"}) {
        if (l.find(key) != std::string::npos) out.push_back(key);
      }
    }
    return out;
  }
  void RunToNormalUse() {
    ASSERT_TRUE(RunUntil([] { return MapCtl()->m_iCtrlStatus == 0; }, 400));
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 60));
  }
  // With the home music back: NORMAL before every stage is cleared, the saved choice after.
  void ExpectNormalUseOnStage9(const std::string& track) {
    EXPECT_EQ(M().m_NowFocusCharaPoint, 16);
    EXPECT_TRUE(StageIcon(8)->IsActiveInTree());
    EXPECT_GT(M().m_AtachTouchPushActGrp_WorldMapBase->_GetSetObjectCount(), 0);
    EXPECT_TRUE(M().m_AtachTouchPushActGrp_WorldMapBase->m_TouchActionEnalbe);
    EXPECT_EQ(TraceWith("menu mode").back(), "menu mode WorldMap");
    EXPECT_EQ(Playing(SM::eBGM_LIST::BGM01), track);
    EXPECT_FALSE(engine::Exists<scr_10_13_WorldMapEventControl>());
  }
};

TEST_F(WorldMapStage9, AfterStage8sFirstClearTheEventAndTheBalloonPlay) {
  Enter([](Record& g) {
    ClearStagesOf(g, 8);
    g._order_SetStage8ClearState(S8::PLAY);
  }, false, std::nullopt, false);
  EXPECT_EQ(G()._order_GetStage8ClearState(), S8::END);
  EXPECT_EQ(Pref("Stage8ClearState"), static_cast<int>(S8::END));
  EXPECT_FALSE(StageIcon(8)->IsActiveInTree());
  EXPECT_EQ(TraceWith("menu mode").back(), "menu mode None");
  // The fade that brought the map stays black until the event scene is loaded.
  ASSERT_TRUE(RunUntil([] { return engine::Exists<scr_10_13_WorldMapEventControl>(); }, 60));
  EXPECT_FALSE(StageIcon(8)->IsActiveInTree());
  RunFrames(20);
  EXPECT_EQ(Playing(SM::eBGM_LIST::BGM01), "");
  RunToNormalUse();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"scene activated scn_10_07_09_Event_00",
                                               "scene unload scn_10_07_09_Event_00", "world map balloon"}));
  ExpectNormalUseOnStage9("snd_01_00_Bgm_00_Home");
}

// The event's end hands its fade to the map, whose unload of the event scene waits for the
// scene manager; a second end starts nothing.
TEST_F(WorldMapStage9, TheEventEndsOnceAndItsSceneGoesAfterTheCall) {
  Enter([](Record& g) {
    ClearStagesOf(g, 8);
    g._order_SetStage8ClearState(S8::PLAY);
  }, false, std::nullopt, false);
  scr_10_13_WorldMapEventControl* ev = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (ev = engine::FindFirst<scr_10_13_WorldMapEventControl>()) && ev->m_Ppd; }, 60));
  ev->Complete();
  EXPECT_TRUE(engine::Exists<scr_10_13_WorldMapEventControl>());
  const size_t fades = engine::FindAll<zorvFadeControl>().size();
  ev->Complete();
  EXPECT_EQ(engine::FindAll<zorvFadeControl>().size(), fades);
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<scr_10_13_WorldMapEventControl>(); }, 30));
  RunToNormalUse();
  ExpectNormalUseOnStage9("snd_01_00_Bgm_00_Home");
}

TEST_F(WorldMapStage9, TheLastQuestionRoomsPaintLeadsThroughAWhiteFadeToStage9WithNo102Locked) {
  Enter([](Record& g) {
    ClearStagesOf(g, 9);
    SolveQuestionRooms(g, Room::No102);
  }, false, Mode::PAINT_PURPLE, false);
  EXPECT_EQ(G()._order_GetQuestionRoomState(Room::No102), Record::eQROOM_STATE_LIST::LOCK);
  EXPECT_EQ(M().m_iCtrlStatus, 32);
  ASSERT_TRUE(RunUntil([this] { return M().m_iCtrlStatus == 34; }, 60));
  // The paint's end starts a white fade whose fade-out end loads the event.
  ASSERT_TRUE(RunUntil([] {
    auto* f = engine::FindFirst<zorvFadeControl>();
    const engine::ui::Image* panel = f ? f->m_comp_FadePanel.Get() : nullptr;
    if (!panel) return false;
    const engine::Color c = panel->GetColor();
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f;
  }, 120));
  RunToNormalUse();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"world map paint", "scene activated scn_10_07_09_Event_00",
                                               "scene unload scn_10_07_09_Event_00", "world map balloon"}));
  EXPECT_EQ(TraceWith("world map paint"), (std::vector<std::string>{"world map paint 16"}));
  ExpectNormalUseOnStage9("snd_01_00_Bgm_01_Home_Cmp");
}

TEST_F(WorldMapStage9, APaintWithAQuestionRoomStillLockedGoesHome) {
  Enter([](Record& g) {
    ClearStagesOf(g, 9);
    SolveQuestionRooms(g, Room::No303);
  }, false, Mode::PAINT_BLUE, false);
  ASSERT_TRUE(RunUntil([this] { return Traced("check scr_01_00_HomeBaseControl cleared"); }, 200));
  EXPECT_EQ(TraceWith("world map paint"), (std::vector<std::string>{"world map paint 9"}));
  EXPECT_FALSE(Traced("scene activated scn_10_07_09_Event_00"));
}
}  // namespace
