// The result screen from its stand-in scenes over the real system scene: the count, the
// mini game's score, the ads wait, the doubling offer with its answers and the exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/ads/StandIn.h"
#include "platform/audio/Clip.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "tests/screens/ResultFixture.h"

namespace {
using Links = scr_00_00_SystemBaseLinks;
using PigWin = scr_10_00_MessageWindowPigmentCtrl;
using GetWin = scr_10_00_MessageWindowItemGetCtrl;
using Pig9Win = scr_10_00_MessageWindowPigmentx9Ctrl;

// Adds to the shared result fixture what the exits need: a record of the world map mode and a
// check of the trace for either way out. The other tests drive the screen through Open, RunTo and
// AnswerWindow, which all step frames.
class ResultStageClearControlScreen : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    // Replaces the link to the world map with a recorder. The member starts at -1, so a mode of 1
    // in a test can only come from a call made by the leaving screen.
    Links::SetWorldMapMode = [this](int m) { worldMapMode = m; };
  }
  // Looks for the load request in the trace, not for the loaded scene, so it turns true as soon as
  // an exit has been chosen, whichever of the two it is.
  bool Left() const { return Traced("sysbase load scn_02_WorldMap") || Traced("sysbase load scn_01_00_HomeBaseControl"); }
  // A minute of music on BGM01, playing from the next frame on.
  void PlayFirstChannelMusic(zorvUtil::SoundManager& sound) {
    sound.PlayBGM(std::make_shared<engine::audio::Clip>("Sounds/snd_home", engine::crypto::Bytes{},
                                                       engine::audio::ClipFormat{60.0f, 1, 22050}),
                  zorvUtil::SoundManager::eBGM_LIST::BGM01);
    RunFrames(1);
  }
  int worldMapMode = -1;
};

// Follows the score display frame by frame. The score falls by 16.666666 a frame, which is 500 a
// second at 30 frames, and the pigment display goes up by one each time another 100 has been
// counted off: at about 150 left and again at about 50.
TEST_F(ResultStageClearControlScreen, AMiniGameScoreOf250CountsDownAndStepsAt150And50) {
  AdsOff(true);
  scr_00_00_SystemBaseControl::m_RegNowClearStageID = Stage::_01;
  Ctl::_SetMinigameGetPig(1, 250, 1);
  Boot::m_eKind = Kind::MINIGAME;
  // The scene is requested directly instead of through Open, because Open calls _SetStageGetPig
  // and would replace the mini game's hand-over with a stage gain.
  zorvSceneManager::refacc->_Request_LoadScene("scn_10_12_Result_Boot", std::nullopt, nullptr, true, false, true);
  ASSERT_TRUE(RunUntil([this] { return (ctl = engine::FindFirst<Ctl>()) && ctl->HasStarted(); }, 60));
  ASSERT_EQ(ctl->m_PigmentObjList.size(), 1u);
  scr_10_12_PigmentData* colour = ctl->m_PigmentObjList[0].Get();
  EXPECT_EQ(colour->m_Num, 2);
  ASSERT_TRUE(RunTo(S::COUTUP, 5));
  // The same arithmetic in 32-bit float: the steps fall where the Part's figures say.
  float expect = 250.0f;
  std::vector<float> atStep;
  std::vector<int> stepFrames;
  int shown = colour->m_NowNum;
  for (int f = 0; f < 40 && At(S::COUTUP); ++f) {
    RunFrames(1);
    // The reference value takes the same float steps as the screen. After twelve frames it is
    // 49.9999771, so the fifteenth step would fall just below zero, and max holds it at 0.
    if (ctl->m_ItemNum > 0.0f || expect > 0.0f) expect = std::max(0.0f, expect - 16.666666f);
    ASSERT_EQ(ctl->m_ItemNum, expect) << "frame " << f;
    if (colour->m_NowNum != shown) {
      atStep.push_back(ctl->m_ItemNum);
      // f counts from zero, so f + 1 records the number of frames run. The expected 6 and 12 are
      // that many steps of 16.666666, about 100 and 200 points.
      stepFrames.push_back(f + 1);
    }
    shown = colour->m_NowNum;
  }
  ASSERT_EQ(atStep.size(), 2u);
  // In double the sixth frame would leave 99.999996 between them and the step would slip a frame.
  EXPECT_EQ(atStep[0], 149.999969f);
  EXPECT_EQ(atStep[1], 49.9999771f);
  EXPECT_EQ(stepFrames, (std::vector<int>{6, 12}));
  EXPECT_EQ(colour->m_NowNum, 2);
  EXPECT_EQ(ctl->m_MiniGameNumCtrl->m_iNumber, 0);
  // Then the rare display on the scene's own rare timelines, which go with it.
  ASSERT_TRUE(At(S::RARE_COUTUP));
  ASSERT_TRUE(RunTo(S::END, 120));
  EXPECT_EQ(ctl->m_RareObj->m_NowNum, 1);
  EXPECT_FALSE(ctl->m_RareCountSeqTemplate);
  EXPECT_FALSE(ctl->m_RareCountEndSeqTemplate);
  EXPECT_TRUE(ctl->m_CountSeqTemplate) << "the colour displays used copies";
}

TEST_F(ResultStageClearControlScreen, OnlyTheRareGainStillCountsAndOffersDoubling) {
  AdsOff(true);
  // The gain list has nine places: 0 to 7 are the colours and 8 is the rare pigment. With the
  // colours all zero, the offer can only come from the 3 in the last place.
  Open(Kind::STAGE_CLEAR, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 3});
  ASSERT_TRUE(RunTo(S::COUTUP, 5));
  ASSERT_TRUE(ctl->m_RareObj);
  ASSERT_TRUE(RunUntil([&] { return ctl->m_RareObj->m_NowNum == 3; }, 60));
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<PigWin>() != nullptr; }, 120));
  EXPECT_FALSE(Left());
}

TEST_F(ResultStageClearControlScreen, ATapDuringTheCountCutsEveryCountToItsEnd) {
  AdsOff(true);
  Open(Kind::STAGE_CLEAR, 0, 0, {10, 0, 0, 0, 0, 0, 0, 0, 4});
  ASSERT_TRUE(RunTo(S::COUTUP, 5));
  RunFrames(8);
  // Guards the test itself: had the count already reached 10 after eight frames, the checks below
  // would pass without the tap doing anything.
  ASSERT_LT(ctl->m_PigmentObjList[0]->m_NowNum, 10);
  engine::input::Touches::InjectPress(0, {1024, 576});
  RunFrames(1);
  engine::input::Touches::InjectRelease(0, {1024, 576});
  // One frame with the press is enough. The status must already be END, and both the colour and
  // the rare display must show their full numbers instead of going on counting.
  EXPECT_TRUE(At(S::END));
  for (scr_10_12_PigmentData* d : {ctl->m_PigmentObjList[0].Get(), ctl->m_RareObj.Get()}) {
    EXPECT_EQ(d->m_eStep, scr_10_12_PigmentData::eSTEP_LIST::END);
    EXPECT_EQ(d->m_NowNum, d->m_Num);
  }
  EXPECT_TRUE(Traced("result cut"));
}

TEST_F(ResultStageClearControlScreen, NoGainLeavesAfterTheHalfSecondWait) {
  AdsOff(true);
  // All nine gains are zero, so there is nothing to double and the screen leaves by itself without
  // opening the offer.
  Open(Kind::STAGE_CLEAR, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(RunTo(S::END, 10));
  int frames = 0;
  // Counts how many frames the status stays at END. The limit of 60 only keeps the loop finite if
  // the screen should never move on; 0.5 s times 30 frames gives the 15 expected below.
  while (ctl->m_CtrlStatus == static_cast<int>(S::END) && frames < 60) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 15) << "0.5 s at 30 frames per second";
  EXPECT_FALSE(OpenWindow<PigWin>());
  EXPECT_TRUE(Traced("result leave without doubling"));
  EXPECT_TRUE(Traced("result exit world map"));
}

// The ads stay on here because the wait under test belongs to AD_START. The first tap comes after
// three frames, about a tenth of a second in, and must be ignored; the second comes once the wait
// has passed kTapGuard.
TEST_F(ResultStageClearControlScreen, ATapInTheAdsWaitCountsOnlyAfterItsFirstTenthsOfASecond) {
  Open(Kind::STAGE_CLEAR, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(RunTo(S::AD_START, 120));
  RunFrames(3);
  Tap();
  RunFrames(2);
  EXPECT_TRUE(At(S::AD_START));
  // An accepted tap would have moved the wait time to its end. A value still below one second
  // shows that the early tap was dropped and not just delayed.
  EXPECT_LT(ctl->m_WaitTime, 1.0f);
  ASSERT_TRUE(RunUntil([&] { return ctl->m_WaitTime > Ctl::kTapGuard; }, 30));
  engine::input::Touches::InjectPress(0, {1024, 576});
  RunFrames(1);  // the tap's frame sets the wait to its end
  EXPECT_TRUE(At(S::AD_START));
  RunFrames(1);
  EXPECT_FALSE(At(S::AD_START));
  engine::input::Touches::InjectRelease(0, {1024, 576});
}

TEST_F(ResultStageClearControlScreen, WithTheAdsStandInFillingTheMovieInterstitialComesBeforeEnd) {
  Open(Kind::STAGE_CLEAR, 0, 0, {2, 0, 0, 0, 0, 0, 0, 0, 1});
  bool shown = false;
  std::vector<int> seen;
  // The loop is written out instead of using Statuses, because the interstitial has to be looked
  // for in every frame as well. It is gone again by the end, so a single check afterwards would
  // miss it.
  for (int f = 0; f < 1200 && ctl->m_CtrlStatus < 9; ++f) {
    RunFrames(1);
    if (seen.empty() || seen.back() != ctl->m_CtrlStatus) seen.push_back(ctl->m_CtrlStatus);
    if (auto* ad = engine::FindFirst<scr_10_00_InterstatialControl>()) shown = shown || ad->m_eType == scr_10_00_InterstatialControl::eTYPE::MOVIE;
  }
  // Only changes of status are recorded, so the list gives the order of the steps and not their
  // length. A step that is skipped or entered twice changes the list.
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(engine::FindFirst<scr_10_00_InterstatialControl>()) << "closed before the offer";
  EXPECT_TRUE(OpenWindow<PigWin>());
}

// Follows an accepted offer with ads disabled. The count starts at 100 and opening the screen adds
// nothing, because the helper only hands the gain over. Accepting adds the doubled part once: 100
// + 5 for colour 0 and 0 + 1 for the rare pigment.
TEST_F(ResultStageClearControlScreen, AdsOffNoInterstitialAndTheDoublingIsGrantedAtOnce) {
  AdsOff(true);
  info->_order_SetPigmentNum(0, 100);
  Open(Kind::STAGE_CLEAR, 0, 0, {5, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(Pigment(0), 100) << "the gain was committed before the screen";
  const std::vector<int> seen = Statuses(300);
  EXPECT_EQ(std::find(seen.begin(), seen.end(), static_cast<int>(S::AD_START)), seen.end());
  ASSERT_TRUE(AnswerWindow<PigWin>(R::Ok));
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<GetWin>() != nullptr; }, 120));
  // With ads disabled no video is asked for: the window with the granted items follows directly,
  // and the use of the doubling is still counted once.
  EXPECT_FALSE(engine::FindFirst<scr_10_00_RewardViewControl>());
  EXPECT_EQ(info->_order_GetPigx2Num(), 1);
  EXPECT_FALSE(ctl->m_Canvas->IsOwnActive());
  ASSERT_TRUE(AnswerWindow<GetWin>(R::Ok));
  ASSERT_TRUE(RunUntil([&] { return Left(); }, 300));
  EXPECT_EQ(Pigment(0), 105);
  EXPECT_EQ(Pigment(8), 1);
  // Reads the saved value too, so a count changed only in memory would fail here.
  EXPECT_EQ(SaveDataManager::GetInt("PigmentNum0"), 105);
  EXPECT_FALSE(engine::FindFirst<scr_10_00_InterstatialControl>());
}

TEST_F(ResultStageClearControlScreen, TheDoubledGainStopsAt9999Too) {
  AdsOff(true);
  info->_order_SetPigmentNum(0, 9995);  // the screen adds the doubled part once more: 9995 + 8
  Open(Kind::STAGE_CLEAR, 0, 0, {8, 0, 0, 0, 0, 0, 0, 0, 0});
  // Both windows have to be answered in this order, the offer first and then the notice of what
  // was received. Only then does the screen leave and the sum of 10003 show up as the capped 9999.
  ASSERT_TRUE(AnswerWindow<PigWin>(R::Ok));
  ASSERT_TRUE(AnswerWindow<GetWin>(R::Ok));
  ASSERT_TRUE(RunUntil([&] { return Left(); }, 300));
  EXPECT_EQ(Pigment(0), 9999);
  EXPECT_EQ(SaveDataManager::GetInt("PigmentNum0"), 9999);
}

TEST_F(ResultStageClearControlScreen, AFailedVideoOffersTheNetworkErrorWindowAndItsOkTheOfferAgain) {
  // Makes every rewarded load fail after one frame, while the other ad kinds keep their settings,
  // so the interstitial before the offer runs as usual.
  StandIn::Of().CurrentSettings().kinds[static_cast<int>(engine::ads::AdKind::Rewarded)] =
      engine::ads::LoadOutcome{.fill = false, .frames = 1};
  Open(Kind::STAGE_CLEAR, 0, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0});
  // The longer limit of 1500 frames leaves room for the count and the ads wait, which both come
  // before the offer here.
  ASSERT_TRUE(AnswerWindow<PigWin>(R::Ok, 1500));
  Win* error = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (Win* w : engine::FindAll<Win>()) {
      // The error window is found by its node name because the search goes by the window type
      // alone. One already asked to close is passed over, and the click flag must be set before it
      // can be answered.
      if (w->node()->Name().find("NetworkError") != std::string::npos && !w->IsCloseRequested()) error = w;
    }
    return error && error->m_IsClickEnable;
  }, 600));
  error->_ReqClose(R::Ok);
  ASSERT_TRUE(RunUntil([&] { return At(S::END); }, 60));
  RunFrames(1);
  EXPECT_EQ(ctl->m_CtrlStatus, 9) << "the check timer was kept: the offer comes on the next frame";
  ASSERT_TRUE(RunUntil([&] { return OpenWindow<PigWin>() != nullptr; }, 30));
  EXPECT_FALSE(Left());
}

TEST_F(ResultStageClearControlScreen, TheTutorialNeverOffersDoublingAndGoesHomeWithItsFlag) {
  Open(Kind::TUTORIAL_CLEAR, 0, 0, {70, 0, 0, 0, 0, 0, 0, 0, 0});
  // The flag collects over all frames, so an offer that opened and closed again before the exit
  // would still be noticed.
  bool offered = false;
  ASSERT_TRUE(RunUntil([&] {
    offered = offered || OpenWindow<PigWin>() != nullptr;
    return Traced("sysbase load scn_01_00_HomeBaseControl");
  }, 900));
  EXPECT_FALSE(offered);
  EXPECT_FALSE(engine::FindFirst<scr_10_00_InterstatialControl>());
  // Only the bit 0x02 is compared, so other bits in the flag don't matter. The count of 70 below
  // shows the gain went in once; a doubled one would be 140.
  EXPECT_EQ(info->_order_GetFirstPlayFlag() & 0x02, 0x02);
  EXPECT_EQ(Pigment(0), 70);
}

TEST_F(ResultStageClearControlScreen, AFirstClearGoesToTheWorldMapWithTheNewRoad) {
  AdsOff(true);
  Boot::m_eKind = Kind::STAGE_CLEAR;
  scr_00_00_SystemBaseControl::m_RegNowClearStageID = Stage::_02;
  // The kind and the stage are set first because the commit works with them. SaveResultData then
  // works out the first clear from the record, and Open afterwards replaces only the hand-over and
  // leaves that flag as it is.
  Ctl::_SetStageGetPig(1, 0, 0, 54);
  Ctl::SaveResultData(nullptr);
  ASSERT_TRUE(Ctl::m_priv_IsFirstClear);
  // Zero gains keep the doubling offer away, so the screen goes straight to its exit and the test
  // needs no window answered.
  Open(Kind::STAGE_CLEAR, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return Left(); }, 300));
  EXPECT_EQ(worldMapMode, 1);
  EXPECT_FALSE(scr_01_00_HomeBaseControl::m_IsReqShowRequestReview);
}

TEST_F(ResultStageClearControlScreen, StageNineFirstClearAsksForTheReviewWithoutMusicStopOrInterstitial) {
  auto* sound = zorvUtil::SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  PlayFirstChannelMusic(*sound);
  ASSERT_TRUE(sound->IsPlayBGM(zorvUtil::SoundManager::eBGM_LIST::BGM01));
  // Sets the flag directly instead of committing a clear, because only the screen's reaction to it
  // is tested here.
  Ctl::m_priv_IsFirstClear = true;
  Open(Kind::STAGE_CLEAR9, 8, 9, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  // Eight displays are for the colours. The ninth gain goes to the rare display, which for this
  // kind has to be the scene's separate stage nine object.
  EXPECT_EQ(ctl->m_PigmentObjList.size(), 8u);
  EXPECT_EQ(ctl->m_RareObj.Get(), ctl->m_St9RareObj.Get());
  bool interstitial = false;
  ASSERT_TRUE(RunUntil([&] {
    interstitial = interstitial || engine::FindFirst<scr_10_00_InterstatialControl>() != nullptr;
    return OpenWindow<Pig9Win>() != nullptr;
  }, 900));
  // Checked while the offer is open, so the music has lasted through the whole count. The offer is
  // then declined, and the exit must still bring the new road and the review request.
  EXPECT_TRUE(sound->IsPlayBGM(zorvUtil::SoundManager::eBGM_LIST::BGM01));
  ASSERT_TRUE(AnswerWindow<Pig9Win>(R::Cancel));
  ASSERT_TRUE(RunUntil([&] { return Left(); }, 300));
  EXPECT_FALSE(interstitial);
  EXPECT_EQ(worldMapMode, 1);
  EXPECT_TRUE(scr_01_00_HomeBaseControl::m_IsReqShowRequestReview);
}

TEST_F(ResultStageClearControlScreen, StageNineClearedAgainStopsTheFirstMusicChannel) {
  auto* sound = zorvUtil::SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  PlayFirstChannelMusic(*sound);
  // The flag is the point that differs from the test before: on a repeated clear the same music
  // must have stopped within 30 frames, one second.
  Ctl::m_priv_IsFirstClear = false;
  Open(Kind::STAGE_CLEAR9, 8, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  RunFrames(30);
  EXPECT_FALSE(sound->IsPlayBGM(zorvUtil::SoundManager::eBGM_LIST::BGM01));
}
}  // namespace
