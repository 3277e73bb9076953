// The hand-over from a cleared stage or extra stage to the result screen.
#include <gtest/gtest.h>

#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "tests/support/EngineFixture.h"

using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
using Stage = scr_GameDataInfo::eFieldSTAGE;

namespace {
// Runs the stage-clear requests with the outgoing calls replaced by lambdas that record their
// arguments, so each test makes a request and then reads what was handed over. The save callback
// is stored instead of run, which leaves the test to choose the outcome of the save. The members
// start at -1 or empty, so an untouched value means the hook was not called.
class SystemBaseStageClearTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Links::SetResultKind = [this](int k) { kind = k; };
    Links::_SetStageGetPig = [this](int p, int n, int r, int m) { gain = {p, n, r, m}; };
    // Leaves a single number in gain where the other hook leaves four, so the size of gain shows
    // which of the two was called.
    Links::_SetStageGetPigList = [this](int p, const std::vector<int>& l) {
      gain = {p};
      list = l;
    };
    Links::SaveResultData = [this](std::function<void(int)> h) { saveHandler = std::move(h); };
    Links::_RequestCallResultEvent = [this](int s) { eventStage = s; };
  }
  int kind = -1;
  std::vector<int> gain, list;
  std::function<void(int)> saveHandler;
  int eventStage = -1;
};
// The values are all different, so a number in gain points to the slot it was read from.
const std::vector<int> kCounts = {1, 2, 3, 4, 5, 6, 7, 8, 9};
}  // namespace

TEST_F(SystemBaseStageClearTest, NinthStageCarriesAllCountsOthersOneColourAndTheRare) {
  Ctl::_RequestCallBackStageClear(Stage::_09, 3, kCounts);
  EXPECT_EQ(kind, Links::STAGE_CLEAR9);
  EXPECT_EQ(gain, (std::vector<int>{9}));
  EXPECT_EQ(list, kCounts);
  Ctl::_RequestCallBackStageClear(Stage::_03, 2, kCounts);
  EXPECT_EQ(kind, Links::STAGE_CLEAR);
  // The 3 is kCounts[2] and the 9 is the last count, so the other seven counts are dropped.
  EXPECT_EQ(gain, (std::vector<int>{2, 3, 9, 54}));
  EXPECT_EQ(Ctl::m_RegNowClearStageID, Stage::_03);
}

TEST_F(SystemBaseStageClearTest, TheStoryEventOpensOnlyAfterASuccessfulSave) {
  Ctl::_RequestCallBackStageClear(Stage::_05, 4, kCounts);
  ASSERT_TRUE(saveHandler);
  // The failure goes first because eventStage still holds -1 here; after a success it could no
  // longer show that nothing was requested.
  saveHandler(0);  // FAIL
  EXPECT_EQ(eventStage, -1);
  saveHandler(1);  // SUCC
  EXPECT_EQ(eventStage, 4);
}

TEST_F(SystemBaseStageClearTest, ExtraStageGiftsFoldIntoOneGainWithLaterRecordsWinning) {
  using G = Links::GiftPARAM_I;
  Links::GetExStageGift = [](int, int) {
    // {0, 4, 7} replaces {0, 3, 5} and gives 4 and 7. {0, 8, 2} supplies the third number, 2,
    // without displacing them. {2, 1, 1} goes through the model list as 40 + 1 = 41, and {1, 7, 1}
    // leaves no trace in the result.
    return std::vector<G>{{0, 3, 5}, {0, 8, 2}, {2, 1, 1}, {1, 7, 1}, {0, 4, 7}};
  };
  Links::ArrayGiftModelList = [](int id) { return 40 + id; };
  Ctl::_RequestCallBackExStageClear(Stage::_02, scr_GameDataInfo::eExtraSTAGE::_03);
  EXPECT_EQ(kind, Links::OMAKE_CLEAR);
  EXPECT_EQ(gain, (std::vector<int>{4, 7, 2, 41}));
  EXPECT_EQ(Ctl::m_RegNowClearExtraStageID, scr_GameDataInfo::eExtraSTAGE::_03);
  EXPECT_FALSE(saveHandler);  // saving is the caller's

  Links::GetExStageGift = [](int, int) { return std::vector<G>{}; };
  Ctl::_RequestCallBackExStageClear(Stage::_02, scr_GameDataInfo::eExtraSTAGE::_01);
  // With no gifts the gain still goes out, with zero counts and the same 54 as the ordinary clear.
  EXPECT_EQ(gain, (std::vector<int>{9, 0, 0, 54}));
}
