// The plaza's statues: the plates and their record, the take-back balloon's food pictures
// and hand-out, the feeding balloon's entries, the quest step at the feeding that finds
// the four flags set, and the icon's two sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/stages/stage06/scr_03_06_Que01_StatueMngCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueTouchCtrls.h"
#include "platform/core/Node.h"
#include "tests/field/Stage06PlazaFixture.h"

namespace fieldtest {
namespace {

using Plates6 = scr_03_06_Que01_StatueMngCtrl;
using Food = Plates6::eFOOD_TYPE;
using Statue = Plates6::eSTATUE_TYPE;
using Take = scr_03_06_Que01_BlnGetItem_StatueCtrl;
using Feed = scr_03_06_Que01_BlnUseItems_StatueCtrl;

// Ordered by food number, the same number a plate stores: acorn 0, carrot 1, banana 2, salmon 3.
// The right food for statue s is also number s.
constexpr const char* kFoodKeyWords[] = {"STAGE06_OBJ_ACORN", "STAGE06_OBJ_CARROT", "STAGE06_OBJ_BANANA",
                                         "STAGE06_OBJ_SALMON"};

// A feeding balloon takes the selected item from the player and puts its food number on the
// statue's plate; the take-back balloon starts the item manager's get presentation and empties the
// plate again. The plate manager holds all four plates, and neither balloon is handed a pointer to
// it. Quest flags are kept apart from the plates, so the tests check both.
class Statues : public PlazaTest {
 protected:
  // No default foods are given, so all four plates start at -1, which means empty.
  void SetUp() override {
    PlazaTest::SetUp();
    mng = Make<Plates6>("Statues", [](Plates6&) {});
  }
  // Reads the plates through their save record: one number per statue, in statue order.
  std::vector<int> Plates() const { return mng->SaveData()->m_lstIntVal; }
  // The take-back balloon of a statue, its four food pictures under it.
  Take* TakeBalloon(Statue s) {
    return Make<Take>("bln_Take", [&](Take& t) {
      t.MainQueType = Q::MAIN_Q_TYPE::NO_1;
      t.StatueType = s;
      for (size_t i = 0; i < t.FoorSpriteObjects.size(); ++i) {
        engine::Node* pic = engine::Node::Create("Food_" + std::to_string(i));
        t.FoorSpriteObjects[i] = pic;
        // Kept in food order, so entry i of Shown() is the picture of food i.
        pics.push_back(pic);
      }
    });
  }
  // The feeding balloon of a statue: one entry per food, its own food's setting sub-step s.
  Feed* FeedBalloon(Statue s) {
    return Make<Feed>("bln_Feed", [&](Feed& f) {
      f.MainQueType = Q::MAIN_Q_TYPE::NO_1;
      f.StatueType = s;
      for (int food = 0; food < 4; ++food) {
        scr_03_95_UseItemCtrl e;
        e.UseItemCodeKeyWord = kFoodKeyWords[food];
        // The statue accepts all four foods, but only its own entry carries a sub-step. A wrong
        // food therefore lies on the plate without setting a flag.
        if (food == static_cast<int>(s)) e.SubStepAchieveInfo.Achieve_MainQueSubStep = food;
        f.UseItemList.push_back(e);
      }
    });
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (engine::Node* p : pics) out.push_back(p->IsOwnActive());
    return out;
  }
  // The get presentation played through to the hand-out.
  void HandOut() {
    // The order matters: the presentation must have come in before it is asked to leave, and the
    // tests look at the plate and the item only after it has gone out.
    Finish("ItemIN");
    items->CallGetItemOut();
    Finish("ItemOUT");
  }
  Plates6* mng = nullptr;
  std::vector<engine::Node*> pics;
};

TEST_F(Statues, TheSalmonShowsTheFishAloneAndComesBackWithEveryPictureHidden) {
  Take* take = TakeBalloon(Statue::SQUIRREL);
  Feed* feed = FeedBalloon(Statue::SQUIRREL);
  Hold(Code::STAGE06_OBJ_SALMON);
  feed->OnClick();
  EXPECT_EQ(Plates(), (std::vector<int>{3, -1, -1, -1}));
  EXPECT_FALSE(items->IsHaveItem(Code::STAGE06_OBJ_SALMON));
  // The pictures are compared after a frame has run, while the plate and the item are checked
  // straight after the tap.
  RunFrames(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
  take->OnClick();
  HandOut();
  RunFrames(1);
  EXPECT_EQ(Plates(), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE06_OBJ_SALMON));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  // Exactly two changes are traced, so neither the feeding nor the hand-out writes the plate
  // twice.
  EXPECT_EQ(Lines("statue"), (std::vector<std::string>{"statue 0 food 3", "statue 0 food -1"}));
  // The wrong food set no flag, and taking food back clears none either.
  EXPECT_EQ(Quests().GetSubStepFlag(Q::MAIN_Q_TYPE::NO_1), 0);
}

TEST_F(Statues, TakingTheRightFoodBackLeavesItsFlagSet) {
  // Kept as the game has it: the step counts foods each statue has had, not what lies on
  // the plates now.
  Take* take = TakeBalloon(Statue::SQUIRREL);
  Feed* feed = FeedBalloon(Statue::SQUIRREL);
  Hold(Code::STAGE06_OBJ_ACORN);
  feed->OnClick();
  // Stops the test here if the feeding set no flag, since the last check would then say nothing
  // about taking food back.
  ASSERT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 0));
  take->OnClick();
  HandOut();
  EXPECT_EQ(Plates(), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE06_OBJ_ACORN));
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 0));
}

TEST_F(Statues, AnEmptyPlateGivesNothingAndANonFoodPutsNothingThere) {
  Take* take = TakeBalloon(Statue::RABBIT);
  take->OnClick();
  // Tapping an empty plate requests no sequence and leaves the get rule unused.
  EXPECT_TRUE(queue->reqs.empty());
  EXPECT_FALSE(take->GetItem.IsBoot());
  mng->SetFood(Statue::RABBIT, Code::STAGE06_BRANCH_FIRE);
  EXPECT_EQ(mng->GetSetFood(Statue::RABBIT), Food::NONE);
  // Runs past both ends: 0 to 3 give the listed items, while -2, -1 and 4 give STAGE00_NONE.
  for (int f = -2; f <= 4; ++f)
    EXPECT_EQ(Plates6::GetFoodItemCode(static_cast<Food>(f)),
              f >= 0 && f < 4 ? Plates6::ArrayFoodItemCodeList[static_cast<size_t>(f)] : Code::STAGE00_NONE)
        << f;
}

TEST_F(Statues, AHandOutTheItemManagerRefusesLeavesTheFoodOnThePlate) {
  Take* take = TakeBalloon(Statue::BEAR);
  mng->SetFood(Statue::BEAR, Code::STAGE06_OBJ_SALMON);
  scr_03_95_GetItemCtrl other;
  other.Init(hub.Get(), balloon, Q::MAIN_Q_TYPE::NO_1);
  // This get rule belongs to no statue. It only keeps the item manager busy when the balloon is
  // tapped.
  other.OverrideItemCode(Code::STAGE06_OBJ_ACORN);
  other.OnClick(false);  // another presentation is pending
  take->OnClick();
  // The plate may be emptied only when the manager accepts the hand-out, otherwise the salmon
  // would be lost. The rule is not marked as booted either.
  EXPECT_EQ(mng->GetSetFood(Statue::BEAR), Food::FISH);
  EXPECT_FALSE(take->GetItem.IsBoot());
}

TEST_F(Statues, AShortDefaultListLeavesTheRestEmptyAndARecordComesBackAsSaved) {
  Plates6* two = Make<Plates6>("Statues2", [](Plates6& m) { m.DefaultFoodPlaces = {Food::CARROT, Food::ACORN}; });
  // Two defaults fill statues 0 and 1 with foods 1 and 0, and the rest get -1. The first manager's
  // plates stay empty, so the two share no state.
  EXPECT_EQ(two->SaveData()->m_lstIntVal, (std::vector<int>{1, 0, -1, -1}));
  EXPECT_EQ(Plates(), (std::vector<int>{-1, -1, -1, -1}));

  for (int s = 0; s < 4; ++s) mng->SetFood(static_cast<Statue>(s), Plates6::ArrayFoodItemCodeList[static_cast<size_t>(s)]);
  auto saved = mng->SaveData();
  // The record carries the name of the manager's node as its path.
  EXPECT_EQ(saved->m_strPath, "Statues");
  EXPECT_EQ(saved->m_lstIntVal, (std::vector<int>{0, 1, 2, 3}));
  Plates6* back = Make<Plates6>("Statues3", [&](Plates6& m) {
    m.LoadData(saved);
    m.RefLoadData();
  });
  EXPECT_EQ(back->SaveData()->m_lstIntVal, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Statues, ARecordTooShortOrOutOfRangeLeavesTheDefaults) {
  // The cases are no values, one too few, a food above 3 and a food below -1. One bad value
  // rejects the whole record: of {0, 1, 2, 4} not even the first three are used, and the default
  // banana stays on statue 0.
  const std::vector<std::vector<int>> bad = {{}, {0, 1, 2}, {0, 1, 2, 4}, {-2, 0, 0, 0}};
  for (const auto& values : bad) {
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_lstIntVal = values;
    Plates6* m = Make<Plates6>("Statues_bad", [&](Plates6& x) {
      x.DefaultFoodPlaces = {Food::BANANA};
      x.LoadData(rec);
      x.RefLoadData();
    });
    EXPECT_EQ(m->SaveData()->m_lstIntVal, (std::vector<int>{2, -1, -1, -1})) << values.size();
  }
  // A longer record gives its first four.
  auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
  // Only the first four values count, so the 7 at the end does not make the record bad although it
  // is no food number.
  rec->m_lstIntVal = {3, 2, 1, 0, 7};
  mng->LoadData(rec);
  mng->RefLoadData();
  EXPECT_EQ(Plates(), (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(Statues, TheStepComesAtTheFeedingThatFindsTheFourFlags) {
  std::vector<Feed*> feeds;
  for (int s = 0; s < 4; ++s) feeds.push_back(FeedBalloon(static_cast<Statue>(s)));
  // The salmon to the squirrel first: its plate takes it, no flag.
  Hold(Code::STAGE06_OBJ_SALMON);
  feeds[0]->OnClick();
  for (int s = 0; s < 4; ++s) {
    // Checked before each feeding, so the step must still be STEP_00 when three flags are set.
    EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), Q::MAIN_Q_STEP::STEP_00) << s;
    const Code food = Plates6::ArrayFoodItemCodeList[static_cast<size_t>(s)];
    // Gives the food anew each time, so the bear's salmon does not depend on the one already used
    // on the squirrel.
    Hold(food);
    feeds[static_cast<size_t>(s)]->OnClick();
    EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, s));
  }
  EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), Q::MAIN_Q_STEP::STEP_01);
  // The acorn has replaced the salmon on plate 0, so a feeding overwrites what lies there.
  EXPECT_EQ(Plates(), (std::vector<int>{0, 1, 2, 3}));
  // A single trace line shows that the step was raised once and not at each feeding.
  EXPECT_EQ(Lines("quest 0 step"), (std::vector<std::string>{"quest 0 step 1"}));
}

TEST_F(Statues, TheIconPlaysTheSequenceThePlateCallsFor) {
  engine::Node* withFood = engine::Node::Create("seq_SetFood");
  engine::Node* empty = engine::Node::Create("seq_NotSetFood");
  auto* icon =
      Make<scr_03_06_Que01_AICallMQSeq_StatueCtrl>("icn_Statue", [&](scr_03_06_Que01_AICallMQSeq_StatueCtrl& c) {
        c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
        // The quest is still at STEP_00, below this limit, so the icon answers both taps.
        c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
        c.StatueType = Statue::MONKEY;
        c.BootSequenceObject_SetFood = withFood;
        c.BootSequenceObject_NotSetFood = empty;
      });
  icon->OnClick();
  mng->SetFood(Statue::MONKEY, Code::STAGE06_OBJ_BANANA);
  icon->OnClick();
  // The plate is read at each tap: empty at the first, holding the banana at the second.
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_NotSetFood", "seq_SetFood"}));
  EXPECT_EQ(queue->reqs[0].booter, icon);
}

}  // namespace
}  // namespace fieldtest
