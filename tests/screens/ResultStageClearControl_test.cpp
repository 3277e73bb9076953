// The result hand-over and its commit to the save record: the gain list, bad input, and
// what one SaveResultData stores for each kind of clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageCommonData.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "tests/data/SaveDataFixture.h"

namespace {
using Ctl = scr_10_12_ResultStageClearControl;
using Boot = scr_10_12_ResultBoot;
using Kind = Boot::eKIND_KIST;
using Info = scr_GameDataInfo;
using Base = scr_00_00_SystemBaseControl;
using List = std::vector<int>;

// Needs no scene, since the hand-over consists of static calls that leave their result in static
// members. The warnings are counted from the log because bad input is reported there and nowhere
// in a return value.
class ResultStageClearControlHandOver : public wftest::EngineTest {
 protected:
  int Warnings() const {
    int n = 0;
    // rfind with position 0 can match only at the start of the line, so a line that merely
    // mentions the word further on isn't counted.
    for (const auto& l : LogLines()) n += l.rfind("Warning", 0) == 0 ? 1 : 0;
    return n;
  }
};

TEST_F(ResultStageClearControlHandOver, ColourIdEightTakesTheColourCountAndDropsTheRare) {
  // Place 8 is the rare pigment's own place. With colour 8 both amounts would land there: the
  // colour's 6 is kept and the rare 3 is lost, not added to make 9. With colour 3 the two have
  // separate places and both survive.
  Ctl::_SetStageGetPig(8, 6, 3, 54);
  EXPECT_EQ(Ctl::m_GetPigNumList, (List{0, 0, 0, 0, 0, 0, 0, 0, 6}));
  EXPECT_EQ(Ctl::m_TargetePigment, Ctl::ePigmentID::_08_Rar);
  Ctl::_SetStageGetPig(3, 6, 3, 40);
  EXPECT_EQ(Ctl::m_GetPigNumList, (List{0, 0, 0, 6, 0, 0, 0, 0, 3}));
  EXPECT_EQ(Ctl::m_ModelId, static_cast<Ctl::eCharaModelID>(40));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(ResultStageClearControlHandOver, AMiniGameScoreOf250GivesTwoPigments) {
  Ctl::_SetMinigameGetPig(5, 250, 1);
  // 250 points turn into 2 pigments at place 5, and the rare 1 goes to place 8. The full score is
  // kept beside the list, because the screen counts down from 250 and not from 2.
  EXPECT_EQ(Ctl::m_GetPigNumList, (List{0, 0, 0, 0, 0, 2, 0, 0, 1}));
  EXPECT_FLOAT_EQ(Ctl::m_ItemNum, 250.0f);
  EXPECT_EQ(Ctl::m_ModelId, Ctl::eCharaModelID::_nMAX);
}

// Whatever comes in, the list ends up with nine entries and the target is either a real colour or
// _nMAX. Each row must log exactly one warning, so the long list's colour 9 is accepted as no
// colour without a warning of its own.
TEST_F(ResultStageClearControlHandOver, BadInputIsMendedWithAWarning) {
  struct Row {
    const char* name;
    int colour;
    List list;
    List want;
    Ctl::ePigmentID target;
  };
  const Row rows[] = {
      {"short list padded", 2, {1, 2, 3}, {1, 2, 3, 0, 0, 0, 0, 0, 0}, Ctl::ePigmentID::_02_Yel},
      {"long list cut", 9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, Ctl::ePigmentID::_nMAX},
      {"colour past the kinds", 12, {0, 0, 0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 4}, Ctl::ePigmentID::_nMAX},
      {"negative colour", -3, {0, 0, 0, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 4}, Ctl::ePigmentID::_nMAX},
  };
  int warnings = Warnings();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Ctl::_SetStageGetPig(r.colour, r.list);
    EXPECT_EQ(Ctl::m_GetPigNumList, r.want);
    EXPECT_EQ(Ctl::m_TargetePigment, r.target);
    // The expected total is raised by one per row, starting from what was logged before. This
    // catches a second warning as well as a missing one.
    EXPECT_EQ(Warnings(), ++warnings);
  }
  // Colour 30 has no place in the list, so its 5 is dropped while the rare 2 still goes to place
  // 8. Model 99 becomes _nMAX in the same way.
  Ctl::_SetStageGetPig(30, 5, 2, 99);  // neither indexes anything
  EXPECT_EQ(Ctl::m_GetPigNumList, (List{0, 0, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(Ctl::m_ModelId, Ctl::eCharaModelID::_nMAX);
  // An unknown kind falls back to the ordinary stage clear, and the package name follows the kind
  // that was stored, not the number passed in.
  Boot::SetKind(7);
  EXPECT_EQ(Boot::m_eKind, Kind::STAGE_CLEAR);
  EXPECT_EQ(Boot::GetAssetBundleName(), "scn_10_12_Result_StgClear");
}

// One commit per row, each on a fresh record.
struct SaveRow {
  // The fields up to pigmentsBefore describe the record and the hand-over, the rest what the
  // commit must leave behind. Defaults stand for nothing special, so a row names only what matters
  // to it.
  const char* name;
  Kind kind;
  int stage;
  std::vector<int> clearedBefore = {};
  int colour;
  List gains;
  // 54 means that no costume comes with the clear: the test expects an opened costume only for
  // another value.
  int model = 54;
  int exStage = 0;
  int costumeNow = 0;
  // Written to all nine pigment counts before the commit, not just to the two that are compared.
  int pigmentsBefore = 0;
  // Expected:
  bool firstClear = false;
  bool gift = false;
  bool stage8Play = false;
  int pigment0 = 0;
  int rare = 0;
  Info::eROOMID room = Info::eROOMID::NONE;
};

class ResultStageClearControlSave : public savetest::SaveDataTest, public ::testing::WithParamInterface<SaveRow> {};

// Builds the record, hands the result over, commits once and compares. The kind, stage and gains
// must all be in place before SaveResultData, because it gets them from static members and not as
// arguments.
TEST_P(ResultStageClearControlSave, StoresWhatTheKindCommits) {
  const SaveRow& row = GetParam();
  for (int s : row.clearedBefore) G()._order_SetStageClearParam(s, 1);
  for (int id = 0; id < 9; ++id) G()._order_SetPigmentNum(id, row.pigmentsBefore);
  G()._order_SetNowCharaModelID(static_cast<Info::eCharaModelID>(row.costumeNow));
  Base::m_RegNowClearStageID = static_cast<Info::eFieldSTAGE>(row.stage);
  Base::m_RegNowClearExtraStageID = static_cast<Info::eExtraSTAGE>(row.exStage);
  Boot::m_eKind = row.kind;
  Ctl::_SetStageGetPig(row.colour, row.gains);
  Ctl::m_ModelId = static_cast<Ctl::eCharaModelID>(row.model);
  // Taken before the commit, so the checks measure the change it makes and don't depend on what a
  // fresh record holds.
  const auto giftsBefore = G()._order_GetNowOneGiftDataIList().size();
  const int exBefore = G()._order_GetExtraStageClearParam(row.stage, row.exStage);

  Ctl::SaveResultData(nullptr);

  EXPECT_EQ(Ctl::m_priv_IsFirstClear, row.firstClear);
  const auto gifts = G()._order_GetNowOneGiftDataIList();
  // An ASSERT, because the lines below take the last gift, which must not be done on an empty
  // list.
  ASSERT_EQ(gifts.size(), giftsBefore + (row.gift ? 1 : 0));
  if (row.gift) {
    const auto& g = *gifts.back();
    EXPECT_EQ(g.m_GiftCode, 0x70000000);
    EXPECT_EQ(g.m_GiftItemTYPE, Info::eItemTYPE::Pigment);
    EXPECT_EQ(g.m_GiftItemID, 8);
    EXPECT_EQ(g.m_GiftItemNUM, 5);
    // The message number moves with the stage index: index 2 expects 54 and index 7 expects 59.
    EXPECT_EQ(static_cast<int>(g.m_eMsg), 52 + row.stage);
    EXPECT_EQ(G()._order_GetOpenRoomId(), row.room);
  }
  // Compares in both directions: the state must be PLAY for the row with stage index 7 and must
  // not be PLAY for the others.
  EXPECT_EQ(G()._order_GetStage8ClearState() == Info::eSTAGE8CLEAR_STATE_LIST::PLAY, row.stage8Play);
  if (row.kind != Kind::TUTORIAL_CLEAR) {
    EXPECT_EQ(G()._order_GetStageClearParam(row.stage), 1);
    EXPECT_EQ(SaveDataManager::GetInt("StageClear_" + std::to_string(row.stage)), 1);
    EXPECT_NE(G()._order_GetExtraStageState(row.stage), Info::eOMAKE_STATE_LIST::NONE);
  } else {
    // The tutorial must not mark its stage as cleared, so the value is still the one from before
    // the commit.
    EXPECT_EQ(G()._order_GetStageClearParam(row.stage), row.clearedBefore.empty() ? 0 : 1);
  }
  // A clear in another costume counts only for the ordinary and the stage nine kind. Costume 5 is
  // worn both when stage 0 is cleared again, which expects 1, and in the extra stage, which
  // expects 0.
  EXPECT_EQ(G()._order_GetChangeModelStageClearParam(row.stage),
            row.costumeNow != 0 && (row.kind == Kind::STAGE_CLEAR || row.kind == Kind::STAGE_CLEAR9) ? 1 : 0);
  if (row.kind == Kind::OMAKE_CLEAR) {
    EXPECT_EQ(G()._order_GetExtraStageClearParam(row.stage, row.exStage), exBefore + 1);
    if (row.model != 54) {
      EXPECT_EQ(G()._order_GetClothesOpenFlag(static_cast<Info::eCharaModelID>(row.model)),
                Info::eCLOTH_STATE_LIST::NEW);
      EXPECT_TRUE(G()._order_GetClosetNewMark());
    }
  }
  EXPECT_EQ(G()._order_GetNowPigmentNum(0), row.pigment0);
  EXPECT_EQ(G()._order_GetNowPigmentNum(8), row.rare);
  EXPECT_GE(store.commits, 1) << "the whole record is saved";
}

// A first clear and a gift are separate matters. Stage 1 after 0 and 3 is a first clear, but a
// higher stage is already cleared, so no gift is added; stage 2 after 0 and 1 gets both. In the
// row for the limit, 9990 + 50 would be 10040 and stops at 9999.
const SaveRow kSaveRows[] = {
    {.name = "FirstClearAboveTheHighest", .kind = Kind::STAGE_CLEAR, .stage = 2, .clearedBefore = {0, 1}, .colour = 2,
     .gains = {0, 0, 4, 0, 0, 0, 0, 0, 1}, .firstClear = true, .gift = true, .rare = 1, .room = Info::eROOMID::No201},
    {.name = "StageEightFirstClearPlaysTheStageNineAppearance", .kind = Kind::STAGE_CLEAR, .stage = 7,
     .clearedBefore = {0, 1, 2, 3, 4, 5, 6}, .colour = 7, .gains = {0, 0, 0, 0, 0, 0, 0, 3, 0}, .firstClear = true,
     .gift = true, .stage8Play = true, .room = Info::eROOMID::No303},
    {.name = "ClearBelowTheHighestGivesNoGift", .kind = Kind::STAGE_CLEAR, .stage = 1, .clearedBefore = {0, 3},
     .colour = 1, .gains = {0, 2, 0, 0, 0, 0, 0, 0, 0}, .firstClear = true},
    {.name = "AClearedStageAgain", .kind = Kind::STAGE_CLEAR, .stage = 0, .clearedBefore = {0}, .colour = 0,
     .gains = {7, 0, 0, 0, 0, 0, 0, 0, 0}, .costumeNow = 5, .pigment0 = 7},
    {.name = "ExtraStageRaisesItsCountAndOpensItsCostume", .kind = Kind::OMAKE_CLEAR, .stage = 2,
     .clearedBefore = {0, 1, 2}, .colour = 9, .gains = {0, 0, 0, 0, 0, 0, 0, 0, 2}, .model = 40, .exStage = 1,
     .costumeNow = 5, .rare = 2},
    {.name = "CountsStopAt9999", .kind = Kind::STAGE_CLEAR, .stage = 0, .clearedBefore = {0}, .colour = 0,
     .gains = {50, 0, 0, 0, 0, 0, 0, 0, 50}, .pigmentsBefore = 9990, .pigment0 = 9999, .rare = 9999},
    {.name = "TutorialCommitsOnlyItsGain", .kind = Kind::TUTORIAL_CLEAR, .stage = 0, .colour = 0,
     .gains = {70, 0, 0, 0, 0, 0, 0, 0, 0}, .pigment0 = 70},
};
// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(ResultStageClearControlRows, ResultStageClearControlSave, ::testing::ValuesIn(kSaveRows),
                         [](const auto& i) { return std::string(i.param.name); });
}  // namespace
