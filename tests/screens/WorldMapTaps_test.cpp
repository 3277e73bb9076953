// Taps on the map's icons through the pointer, the stage-start window's answers and the
// guards that keep a leaving fade single.
#include "data/FieldStageSaveData.h"
#include "framework/zorvPlayableDirector.h"
#include "minigames/MgCommon.h"
#include "platform/input/Gamepad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/scr_02_WorldMapExtraStageConfigCtrl.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_MessageWindowFieldStageStart.h"
#include "tests/screens/WorldMapFixture.h"

namespace {
using namespace worldmaptest;
using StartWin = scr_10_00_MessageWindowFieldStageStart;
using Res = scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID;

class WorldMapTaps : public WorldMapTest {
 protected:
  template <typename W>
  W* OpenWindow() {
    W* w = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (w = engine::FindFirst<W>()) && w->m_IsClickEnable; }, 60));
    return w;
  }
  // The window is answered and its closing played out.
  void Answer(scr_10_00_MessageWindowBaseCtrl* w, Res r) {
    ASSERT_NE(w, nullptr);
    engine::Ref<scr_10_00_MessageWindowBaseCtrl> ref(w);
    w->_ReqClose(r);
    ASSERT_TRUE(RunUntil([ref] { return !ref; }, 60));
  }
  std::vector<std::string> Leaves() const { return TraceWith("world map leave"); }
  bool SePlays(const std::string& clip) {
    for (auto& p : SM::Instance()->m_SePlayerList) {
      engine::audio::Source* s = p->m_Source.Get();
      if (s && s->IsPlaying() && s->GetClip() && SM::ClipName(s->GetClip()) == clip) return true;
    }
    return false;
  }
  void InProgress(int stage) { G()._order_field_GetFieldSaveData(stage)->m_IsPlaying = true; }
};

TEST_F(WorldMapTaps, TheFirstTapMovesTheMarkerTheSecondStarts) {
  Enter([](Record& g) { ClearStagesOf(g, 3); });
  Tap(StageIcon(3));
  EXPECT_EQ(M().m_NowFocusCharaPoint, 6);
  EXPECT_TRUE(SePlays("snd_02_se_StageSelect"));
  EXPECT_TRUE(Leaves().empty());
  // Stage 4 is not cleared and has no record in progress: no window.
  Tap(StageIcon(3));
  EXPECT_EQ(Leaves(), (std::vector<std::string>{"world map leave 0 stage 3 ex -1 bonus -1"}));
  EXPECT_FALSE(engine::Exists<StartWin>());
  EXPECT_EQ(G()._order_GetLastPlayStageId(), 3);
}

TEST_F(WorldMapTaps, AClearedStageOffersItsExtraStages) {
  Enter([](Record& g) { ClearStagesOf(g, 3); });
  Tap(StageIcon(0));
  StartWin* w = OpenWindow<StartWin>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_AtachBtn_ExtraStage->node()->Parent()->IsOwnActive());
  EXPECT_FALSE(w->m_AtachBtn_Continue->Interactable());
  EXPECT_TRUE(M().m_IsShowDialog);
  EXPECT_FALSE(scr_10_01_MenuIconController::refacc->m_IsClickEnable);
  // Another tap while the window is open is ignored.
  M()._OnClickAction_StageIcon(Stage::_01);
  Answer(w, Res::opt10_ExtraStage);
  EXPECT_TRUE(scr_10_01_MenuIconController::refacc->m_IsClickEnable);
  auto* pop = M().m_ExPopCtrl.Get();
  ASSERT_NE(pop, nullptr);
  ASSERT_TRUE(RunUntil([pop] { return pop->m_CtrlStatus == 33; }, 60));
  // The opened pop-up takes the tap on its first play button.
  Tap(pop->m_AtachBTN_PlayExStage_1->node());
  EXPECT_EQ(Leaves(), (std::vector<std::string>{"world map leave 2 stage 0 ex 0 bonus -1"}));
}

TEST_F(WorldMapTaps, BeginningAStageInProgressAsksBeforeDeletingItsRecord) {
  Enter([this](Record& g) {
    ClearStagesOf(g, 3);
    InProgress(1);
    g._order_SetStagePlayTime(1, 120.0f);
    g._order_SetLastPlayStageId(1);
  });
  Tap(StageIcon(1));
  StartWin* w = OpenWindow<StartWin>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->m_AtachBtn_Continue->Interactable());
  Answer(w, Res::opt10_Beginning);
  RunFrames(1);
  auto* ask = OpenWindow<scr_10_00_MessageWindowBaseCtrl>();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->m_AtachText_Title->GetText(), LangugeResourceManager::GetCommonMessage(
                                                   LanguageCommonData::eMSG_LIST::POPUP_WORLDMAP_IS_DEL_PLAYDATA));
  EXPECT_TRUE(G()._order_field_IsPlaying(1));
  Answer(ask, Res::Ok);
  EXPECT_FALSE(G()._order_field_IsPlaying(1));
  EXPECT_EQ(G()._order_GetStagePlayTime(1), 0.0f);
  EXPECT_EQ(Leaves(), (std::vector<std::string>{"world map leave 0 stage 1 ex -1 bonus -1"}));
}

TEST_F(WorldMapTaps, CancellingTheDeleteQuestionKeepsTheRecord) {
  Enter([this](Record& g) {
    ClearStagesOf(g, 3);
    InProgress(1);
    g._order_SetLastPlayStageId(1);
  });
  Tap(StageIcon(1));
  Answer(OpenWindow<StartWin>(), Res::opt10_Beginning);
  RunFrames(1);
  Answer(OpenWindow<scr_10_00_MessageWindowBaseCtrl>(), Res::Cancel);
  EXPECT_TRUE(G()._order_field_IsPlaying(1));
  EXPECT_TRUE(Leaves().empty());
}

// An extra stage in progress asks again once the pop-up has closed: its own window, titled
// with the stage and extra stage, and Beginning deletes its record after a question.
TEST_F(WorldMapTaps, AnExtraStageInProgressAsksOnceThePopUpHasClosed) {
  Enter([](Record& g) {
    ClearStagesOf(g, 3);
    g._order_SetExtraStageClearParam(2, 0, 1);
    g._order_SetExtraStageLastClear(2, 0);  // already shown: no unlock to wait for
    g._order_omake_GetFieldSaveData(2, 1)->m_IsPlaying = true;
    g._order_SetExStagePlayTime(2, 1, 50.0f);
    g._order_SetLastPlayStageId(2);
  });
  Tap(StageIcon(2));
  Answer(OpenWindow<StartWin>(), Res::opt10_ExtraStage);
  auto* pop = M().m_ExPopCtrl.Get();
  ASSERT_TRUE(RunUntil([pop] { return pop->m_CtrlStatus == 33; }, 60));
  Tap(pop->m_AtachBTN_PlayExStage_2->node());
  EXPECT_TRUE(M().m_IsExPopupClose);
  StartWin* w = OpenWindow<StartWin>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(pop->IsActive());
  EXPECT_EQ(w->m_AtachText_Title->GetText(),
            LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::WORLDMAP_EX_STAGE_TITLE) + "3-2");
  EXPECT_FALSE(w->m_AtachBtn_ExtraStage->node()->Parent()->IsOwnActive());
  EXPECT_TRUE(w->m_AtachBtn_Continue->Interactable());
  Answer(w, Res::opt10_Beginning);
  RunFrames(1);
  Answer(OpenWindow<scr_10_00_MessageWindowBaseCtrl>(), Res::Ok);
  EXPECT_FALSE(G()._order_omake_IsPlaying(2, 1));
  EXPECT_EQ(G()._order_GetExStagePlayTime(2, 1), 0.0f);
  EXPECT_EQ(Leaves(), (std::vector<std::string>{"world map leave 2 stage 2 ex 1 bonus -1"}));
}

// During a leaving fade a tap that reaches the bonus icon starts no second fade.
TEST_F(WorldMapTaps, ABonusTapDuringALeavingFadeStartsNothing) {
  Enter([](Record& g) {
    ClearStagesOf(g, 9);
    g._order_SetLastPlayStageId(0x100);
  });
  Tap(BonusIcon(0));
  ASSERT_EQ(Leaves().size(), 1u);
  RunFrames(2);
  M()._OnClickAction_BonusMiniGameIcon(Bonus::_01);
  M()._OnClickAction_StageIcon(Stage::_01);
  EXPECT_EQ(Leaves(), (std::vector<std::string>{"world map leave 1 stage 0 ex -1 bonus 0"}));
}

// Home asks for the stage action of the last played stage once the fade-in has ended; a
// bonus id from the store opens nothing.
TEST_F(WorldMapTaps, DirectPopupOpensTheLastPlayedStageOnly) {
  Enter([](Record& g) {
    ClearStagesOf(g, 3);
    g._order_SetLastPlayStageId(2);
  }, false, Mode::DIRECT_POPUP);
  EXPECT_NE(OpenWindow<StartWin>(), nullptr);
  EXPECT_EQ(Map::m_eNowMode, Mode::NORMAL);
}

TEST_F(WorldMapTaps, DirectPopupWithABonusIdOpensNothing) {
  Enter([](Record& g) {
    ClearStagesOf(g, 3);
    g._order_SetLastPlayStageId(0x100);
  }, false, Mode::DIRECT_POPUP);
  RunFrames(30);
  EXPECT_FALSE(engine::Exists<StartWin>());
  EXPECT_TRUE(Leaves().empty());
  EXPECT_EQ(Map::m_eNowMode, Mode::NORMAL);
}

TEST_F(WorldMapTaps, LeftOnTheFirstFocusWrapsToTheLast) {
  Enter([](Record& g) { ClearStagesOf(g, 9); });
  auto* grp = M().m_AtachTouchPushActGrp_WorldMapBase.Get();
  ASSERT_EQ(grp->_GetSetObjectCount(), 12);
  ASSERT_EQ(grp->RefNowFocusObjectIdx(), 0);
  engine::PadState pad;
  engine::Gamepad::Inject(pad.Hold(engine::PadButton::DpadLeft));
  RunFrames(2);
  engine::Gamepad::Inject(pad.Hold(engine::PadButton::DpadLeft, false));
  RunFrames(1);
  EXPECT_EQ(grp->RefNowFocusObjectIdx(), 11);
  // The focus clicks the icon, so the marker follows it.
  EXPECT_EQ(M().m_NowFocusCharaPoint, 16);
}
}  // namespace
