// The pigment chooser (colour groups, the remembered cursor, a tap during the closing)
// and the finish display's grading against the stand-in thresholds (0, 200, 400, 600 for
// stages 0 to 2), with the sounds it plays and the trophy it saves.
#include <set>

#include "content/minigames/MgScenes.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "tests/minigames/MgFlowFixture.h"

namespace {
using mgtest::MgFlowTest;
using Step = MgCommon::eSTEP_LIST;
using Bonus = MgCommon::eBonusSTAGE;
using P = MgCommon::ePigmentID;
using Level = scr_GameDataInfo::eMiniGameTrophyTYPE;
using Sound = zorvUtil::SoundManager;

class MgChooser : public MgFlowTest {
 protected:
  // Taps the how-to away and returns the flow's chooser, or null when the flow never got that far,
  // which the callers assert on.
  MgSelectPigment* OpenChooser(Bonus bonus) {
    Start(bonus);
    if (!RunToStep(Step::DESCRIPTION)) return nullptr;
    TapScreen();
    return flow->m_SelPigment.Get();
  }
  // Collects the pigments of the enabled slots in list order, so a hidden slot makes the result
  // shorter instead of leaving a gap.
  std::vector<P> Slots(const MgSelectPigment& s) {
    std::vector<P> out;
    for (const auto& d : s.m_PigList) {
      if (d.IsEnable()) out.push_back(d.GetPigmentID());
    }
    return out;
  }
  void Leave() {
    scr_00_00_SystemBaseLinks::MgUnloadScene();
    ASSERT_TRUE(RunUntil([] { return !engine::FindFirst<MgCommon>(true); }, 60));
  }
};

// Stage _05 has two colours and so only two slots, with the third dot switched off. Stage _07
// fills all three.
TEST_F(MgChooser, OffersTheStagesColoursAndHidesTheThirdSlotForBlueAndRed) {
  MgSelectPigment* s = OpenChooser(Bonus::_05);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Slots(*s), (std::vector<P>{P::_00_Blu, P::_01_Red}));
  EXPECT_EQ(s->GetPigmentKindNum(), 2);
  EXPECT_FALSE(s->node()->FindPath("Dot_2")->IsOwnActive());
  EXPECT_TRUE(s->node()->FindPath("Dot_1")->IsOwnActive());
  EXPECT_EQ(s->m_TitleText->GetText(), LangugeResourceManager::GetCommonMessage(LanguageCommonData::eMSG_LIST::MINIGAME_TITLE01));
  Leave();
  // The chooser belongs to the flow that was just unloaded, so the pointer must be fetched again
  // before it is used.
  s = OpenChooser(Bonus::_07);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Slots(*s), (std::vector<P>{P::_05_LBl, P::_06_Wht, P::_07_Pur}));
}

// The choice is kept in a static of MgCommon and so outlives the flow. Picking the third slot and
// leaving must put the next chooser's cursor at position 2 instead of 0.
TEST_F(MgChooser, TheCursorStartsOnTheStagesLastChoiceOfThisRun) {
  MgSelectPigment* s = OpenChooser(Bonus::_02);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Slots(*s), (std::vector<P>{P::_02_Yel, P::_03_Org, P::_04_Grn}));
  EXPECT_EQ(s->m_CursolPos, 0);
  EXPECT_TRUE(s->m_PigList[0].IsSelObjActive());
  s->ClickPigment3();
  EXPECT_FALSE(s->m_PigList[0].IsSelObjActive());
  EXPECT_TRUE(s->m_PigList[2].IsSelObjActive());
  s->ClickStart();
  ASSERT_TRUE(RunToStep(Step::START_WAIT, 60));
  EXPECT_EQ(MgCommon::m_eGetPigment, P::_04_Grn);
  EXPECT_FALSE(s->node()->IsOwnActive());
  Leave();
  s = OpenChooser(Bonus::_02);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->m_CursolPos, 2);
  EXPECT_TRUE(s->m_PigList[2].IsSelObjActive());
}

// Needs no scene, since it only changes two statics and resets them. Index 1 belongs to stage _02,
// and both values must return to the first entry of their enum.
TEST(MgHandOver, ANewStartOfTheApplicationForgetsTheLastChoices) {
  MgCommon::m_eLastSelPigment[1] = P::_04_Grn;
  MgCommon::m_MiniGameNo = Bonus::_06;
  engine::Statics::ResetAll();
  EXPECT_EQ(MgCommon::m_eLastSelPigment[1], P::_00_Blu);
  EXPECT_EQ(MgCommon::m_MiniGameNo, Bonus::_01);
}

TEST_F(MgChooser, ASlotTappedDuringTheClosingStillChangesTheResult) {
  MgSelectPigment* s = OpenChooser(Bonus::_02);
  ASSERT_NE(s, nullptr);
  s->ClickPigment1();
  s->ClickStart();
  RunFrames(3);
  // Three frames after the start click the chooser is still closing and has no result. The pigment
  // is therefore taken from the cursor when the closing ends, and a late tap on slot 2 replaces
  // slot 1.
  ASSERT_EQ(s->m_eResult, MgSelectPigment::kNoResult);
  s->ClickPigment2();
  ASSERT_TRUE(RunToStep(Step::START_WAIT, 60));
  EXPECT_EQ(MgCommon::m_eGetPigment, P::_03_Org);
  EXPECT_EQ(MgLines("pigment _03_Org"), 1);
}

// --- finish ---

struct GradeRow {
  // Also becomes the test's name in GoogleTest, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  int stage;
  int score;
  // The level saved before the finish is graded. Only a level above it counts as new.
  Level stored;
  Level level;
  bool isNew;
};
// GoogleTest finds this by the argument's type and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const GradeRow& r, std::ostream* os) { *os << r.name; }

// The first two rows sit on either side of a bound: 250 earns LV_1 and 249 earns nothing, so a
// threshold is met by reaching it. The last two reach a level that is already stored, which is
// still shown but is not new.
const GradeRow kGrades[] = {
    {"ThresholdEarnsItsLevel", 0, 250, Level::NONE, Level::LV_1, true},  // the frog jump's tuning
    {"JustBelowEarnsNone", 0, 249, Level::NONE, Level::NONE, false},
    {"Stage1Level2", 1, 400, Level::NONE, Level::LV_2, true},
    {"Stage2Level3", 2, 6000, Level::LV_1, Level::LV_3, true},  // the cannon shot's tuning
    {"Stage4NeverEarns", 4, 9999, Level::NONE, Level::NONE, false},
    {"EqualToStoredIsNotNew", 0, 550, Level::LV_2, Level::LV_2, false},
    {"BelowStoredIsNotNew", 1, 750, Level::LV_3, Level::LV_3, false},  // the sweets catch's tuning
};

class Grading : public MgFlowTest, public ::testing::WithParamInterface<GradeRow> {
 protected:
  // Effects seen playing over the frames until the finish is over.
  std::set<std::string> RunFinish(MgFinish& f) {
    // Sampled on every frame, because a short effect can be over before the finish ends. Being a
    // set, it tells which clips were heard but not how often.
    std::set<std::string> heard;
    Sound* sound = Sound::Instance();
    RunUntil([&] {
      for (const auto& p : sound->m_SePlayerList) {
        engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
        if (s && s->IsPlaying() && s->GetClip()) heard.insert(Sound::ClipName(s->GetClip()));
      }
      return f.m_eStep == MgFinish::eSTEP_LIST::END;
    }, 300);
    return heard;
  }
};

TEST_P(Grading, GradesPlaysAndSavesAsTheRowSays) {
  const GradeRow& row = GetParam();
  // The stored level must be in place before CheckTrophyScore, which compares the new level with
  // it.
  info->_order_SetMiniGameTrophyParam(row.stage, row.stored);
  engine::Node* n = engine::Spawn(engine::TemplateRef{content::kMgFinishTemplate});
  ASSERT_NE(n, nullptr);
  MgFinish* f = n->Get<MgFinish>();
  ASSERT_NE(f, nullptr);
  f->CheckTrophyScore(row.score, static_cast<MgFinish::eBonusSTAGE>(row.stage));
  EXPECT_EQ(f->m_Trophy, row.level);
  EXPECT_EQ(f->m_IsNewTrophy, row.isNew);
  const std::set<std::string> heard = RunFinish(*f);
  // RunFinish gives up after 300 frames without saying so, so the step is checked again here
  // before the sounds are judged.
  ASSERT_EQ(f->m_eStep, MgFinish::eSTEP_LIST::END);
  EXPECT_TRUE(f->IsFinishSeqEnd());
  const int lv = static_cast<int>(row.level);
  // The top level replaces the usual finish sound with its own. All the others, NONE included,
  // play the usual one.
  EXPECT_EQ(heard.count(row.level == Level::LV_3 ? "snd_04_00_se_Fantastic" : "snd_04_00_se_Finish"), 1u);
  for (int l = 0; l < MgFinish::kLevels; ++l) {
    SCOPED_TRACE(l);
    // At most one evaluation object is shown, the one whose index equals the level. With NONE all
    // of them stay hidden and none of their sounds is heard.
    const bool shown = row.level != Level::NONE && l == lv;
    EXPECT_EQ(f->m_Evaluation_Obj[static_cast<std::size_t>(l)]->IsOwnActive(), shown);
    EXPECT_EQ(heard.count("snd_04_00_se_Eva_" + std::to_string(l)), shown ? 1u : 0u);
  }
  EXPECT_EQ(n->FindPath("TrophySequence")->IsOwnActive(), row.isNew);
  // The save changes only for a new trophy. In the row with LV_2 stored and LV_2 earned, the old
  // value stays and no save line is traced.
  EXPECT_EQ(info->_order_GetMiniGameTrophyParam(row.stage), row.isNew ? row.level : row.stored);
  EXPECT_EQ(MgLines("trophy saved"), row.isNew ? 1 : 0);
  EXPECT_EQ(MgLines("finish stage " + std::to_string(row.stage) + " score " + std::to_string(row.score) + " level " +
                    MgFinish::LevelName(row.level) + " new " + (row.isNew ? "1" : "0")),
            1);
}

// Each case is named after its row, so a failure names the row instead of an index.
INSTANTIATE_TEST_SUITE_P(Thresholds, Grading, ::testing::ValuesIn(kGrades),
                         [](const auto& i) { return std::string(i.param.name); });
}  // namespace
