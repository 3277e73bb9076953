// The authored plaza keeps what its scripts look up: the statue manager and the four
// statues with their icons, take-back and feeding balloons; the pickups; the input window
// with its switches, cover, animator and coin slot; the candle trees, the lantern and the
// snowman with their sequences.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/animators/PlazaAnimators.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_WinInputCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueMngCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueTouchCtrls.h"
#include "field/stages/stage06/scr_03_06_Que02_BlnPzl_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_GLanternCtrl.h"
#include "field/stages/stage06/scr_03_06_Que04_SnowmanCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Activation.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Enum.h"
#include "tests/field/FieldContentFixture.h"
#include "tests/field/StageSceneLookup.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using Mng = scr_03_06_Que01_StatueMngCtrl;

// The sequence switches the node on and leaves it on.
bool Opens(const engine::Ref<engine::Node>& seq, const engine::Node* node) {
  // An empty reference, a node without a director and a director without an asset all count as not
  // opening anything, so callers need no checks of their own.
  auto* d = seq ? seq->Get<engine::timeline::Director>() : nullptr;
  if (!d || !d->Asset()) return false;
  for (const auto& t : d->Asset()->Tracks()) {
    auto* a = dynamic_cast<const engine::timeline::ActivationTrack*>(t.get());
    // It is not enough that a track is bound to the node: one that switches it off again after
    // playing would close the balloon at the end of the sequence.
    if (a && a->m_After == engine::timeline::AfterPlay::Active &&
        engine::timeline::AsNode(d->GetBinding(t.get())) == node)
      return true;
  }
  return false;
}

class PlazaContent : public FieldContentTest {
 protected:
  void SetUp() override {
    FieldContentTest::SetUp();
    // The scene is loaded anew for each test. If that fails, the fatal check in SetUp keeps the
    // test body from running on a null scene.
    scene = Load("scn_03_06_00_Avenue_Plz");
    ASSERT_NE(scene, nullptr);
  }
  engine::Node* At(const std::string& path) const { return NodeAt(scene, path); }
  template <typename T>
  T* Get(const std::string& path) const {
    // The checks here are not fatal, because a fatal one cannot be used in a function that returns
    // a value. A wrong path or a missing component is reported with its path and gives null, so
    // callers must test the pointer before they use it.
    engine::Node* n = At(path);
    EXPECT_NE(n, nullptr) << path;
    T* c = n ? n->Get<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return c;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(PlazaContent, FourStatuesWithTheirIconsAndBalloonsOnOneManager) {
  auto* mng = Get<Mng>("Question/Statues");
  ASSERT_NE(mng, nullptr);
  EXPECT_EQ(mng->DefaultFoodPlaces, std::vector<Mng::eFOOD_TYPE>(4, Mng::eFOOD_TYPE::NONE));
  EXPECT_EQ(Mng::PathOf(mng->node()), "Question/Statues");
  // The order is that of the statue type: the index s is compared with the type of the icon and of
  // both balloons, and with the sub step of the statue's food.
  const char* names[] = {"Squ", "Rab", "Mky", "Bea"};
  // These are the item codes in the order of the food types, which is not ascending: type 1 has
  // code 51 and type 2 has 50.
  const std::vector<int> foods = {49, 51, 50, 52};
  for (int s = 0; s < 4; ++s) {
    // The icon of a statue stands under Obj, while its two balloons stand under the manager's
    // node, so two path prefixes are needed.
    const std::string root = std::string("Obj/Statue_") + names[s] + "/";
    const std::string plates = std::string("Question/Statues/Statue_") + names[s] + "/";
    auto* icon = Get<scr_03_06_Que01_AICallMQSeq_StatueCtrl>(root + "icn_Statue_" + names[s]);
    auto* take = Get<scr_03_06_Que01_BlnGetItem_StatueCtrl>(plates + "bln_Take_" + names[s]);
    auto* feed = Get<scr_03_06_Que01_BlnUseItems_StatueCtrl>(plates + "bln_Feed_" + names[s]);
    // The pointers are used from here on, so the test stops at the first statue that lacks a part
    // and names it.
    ASSERT_TRUE(icon && take && feed) << names[s];
    EXPECT_EQ(static_cast<int>(icon->StatueType), s);
    EXPECT_EQ(icon->MainQueType, Q::MAIN_Q_TYPE::NO_1);
    EXPECT_TRUE(icon->EnableArea_Object);
    ExpectSequence(icon->BootSequenceObject_SetFood, "set food");
    ExpectSequence(icon->BootSequenceObject_NotSetFood, "not set food");
    // The icon is what opens the balloons again after a touch elsewhere closed them.
    EXPECT_TRUE(Opens(icon->BootSequenceObject_SetFood, take->node())) << names[s];
    EXPECT_TRUE(Opens(icon->BootSequenceObject_NotSetFood, feed->node())) << names[s];
    EXPECT_EQ(static_cast<int>(take->StatueType), s);
    // There is one picture per food, and they have to belong to this statue's own balloon; a
    // reference copied from another statue would fail the next check.
    ASSERT_EQ(take->FoorSpriteObjects.size(), 4u);
    for (const auto& pic : take->FoorSpriteObjects) EXPECT_TRUE(pic && pic->IsDescendantOf(take->node()));
    EXPECT_EQ(static_cast<int>(feed->StatueType), s);
    ASSERT_EQ(feed->UseItemList.size(), 4u);
    for (size_t f = 0; f < 4; ++f) {
      const auto& entry = feed->UseItemList[f];
      EXPECT_EQ(static_cast<int>(Mng::ArrayFoodItemCodeList[f]), foods[f]);
      // The scene names items by text, so the key word is compared with the name of the enum value
      // at the same index. For statue 1, entry 1 must carry sub step 1 and the other three -1.
      EXPECT_EQ(entry.UseItemCodeKeyWord, engine::EnumName(Mng::ArrayFoodItemCodeList[f]));
      // Only the statue's own food counts; the others are taken all the same.
      EXPECT_EQ(entry.SubStepAchieveInfo.Achieve_MainQueSubStep, static_cast<int>(f) == s ? s : -1);
      ExpectSequence(entry.PlaySequence_Correct, "fed");
    }
  }
}

TEST_F(PlazaContent, ThePickupsHandOutTheFoodsTheCoinsAndTheBranch) {
  // The names are gathered in a set, so it does not matter which pickup hands out which item. Four
  // from each of the two balloons and the branch make nine, and since nine different names are
  // expected, none may occur twice.
  std::set<std::string> keyWords;
  for (const char* bln : {"Obj/Picnic/bln_Picnic", "Obj/Fountain/bln_Fountain"}) {
    auto* host = Get<scr_03_95_TEC_BalloonMultiProcCtrl>(bln);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->ArrayMultiProcList.size(), 4u);
    for (const auto& p : host->ArrayMultiProcList) {
      // A list entry of another kind casts to null and stops the test, so both balloons may hold
      // nothing but item pickups.
      auto* get = dynamic_cast<scr_03_95_BlnMul_AddProc_GeItemCtrl*>(p.Get());
      ASSERT_NE(get, nullptr);
      EXPECT_TRUE(get->TouchObject);
      keyWords.insert(get->GetItem.GetItemCodeKeyWord);
    }
  }
  // The bonfire hands out a single item and uses a different balloon type, so it is read
  // separately from the two lists above.
  auto* branch = Get<scr_03_95_TEC_BalloonGetItemCtrl>("Obj/Bonfire/bln_Bonfire");
  ASSERT_NE(branch, nullptr);
  keyWords.insert(branch->GetItem.GetItemCodeKeyWord);
  EXPECT_EQ(keyWords, (std::set<std::string>{"STAGE06_OBJ_ACORN", "STAGE06_OBJ_CARROT", "STAGE06_OBJ_BANANA",
                                             "STAGE06_OBJ_SALMON", "STAGE06_COIN_SQU", "STAGE06_COIN_RAB",
                                             "STAGE06_COIN_MKY", "STAGE06_COIN_BEA", "STAGE06_BRANCH_FIRE"}));
}

TEST_F(PlazaContent, TheInputWindowHasItsSwitchesCoverAnimatorsAndCoinSlot) {
  using Sw = scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl;
  auto* win = Get<scr_03_06_Que01_PzlAddProc_WinInputCtrl>("Question/Input/pzl_Input");
  auto* host = Get<scr_03_97_PzlObjCtrl>("Question/Input/pzl_Input");
  ASSERT_TRUE(win && host);
  // The puzzle host and the window are two components of the same node, and the host has to refer
  // to this very window for its answer to reach the quest.
  EXPECT_EQ(host->PzlAddProc.Get(), win);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);
  ASSERT_EQ(win->ArraySwitchInfos.size(), 3u);
  // This is the same code that the tests of the input window solve, so the scene and those tests
  // have to change together.
  const int correct[] = {2, 3, 1};
  for (size_t n = 0; n < 3; ++n) {
    auto* sw = dynamic_cast<Sw*>(win->ArraySwitchInfos[n].Get());
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->PanelCount, 4);
    EXPECT_EQ(sw->CorrectPanelIndex, correct[n]);
    EXPECT_TRUE(sw->TouchEvent_Forward && sw->TouchEvent_Reverse && sw->PushSEData);
    // Forward and reverse are checked alike, since a direction without its animator would change
    // the panel without any motion.
    for (const auto* info : {&sw->AnimInfo_Forward, &sw->AnimInfo_Reverse}) {
      ASSERT_TRUE(info->ClickAnimator);
      EXPECT_EQ(info->ClickAnimator->GetController()->Name(), content::kPlazaInputSwAnimator);
    }
    // The two names have to match parameters of the controller, which the next test looks up by
    // the same words.
    EXPECT_EQ(sw->AnimInfo_Forward.AnimatorParamKeyWord, "Fwd");
    EXPECT_EQ(sw->AnimInfo_Reverse.AnimatorParamKeyWord, "Rev");
    ASSERT_EQ(sw->ArrayReplaceList.size(), 1u);
    // The number of pictures equals PanelCount, so panels 0 to 3 have one each.
    EXPECT_EQ(sw->ArrayReplaceList[0].ReplaceSpriteList.size(), 4u);
    // Just the middle switch has a cover; the other two must have none, or their panels would be
    // held as well.
    EXPECT_EQ(static_cast<bool>(sw->CoverObject), n == 1);
  }
  // Off only through the icon, once quest 1 reached step 1.
  auto* uncover = Get<scr_03_95_TEC_ActionIconMQCallSeqStepCtrl>("Question/Input/icn_Uncover");
  ASSERT_NE(uncover, nullptr);
  EXPECT_EQ(uncover->Enable_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  ExpectSequence(uncover->BootSequenceObject, "uncover");
  auto* slot = win->Sw_UseCoin.Get();
  ASSERT_NE(slot, nullptr);
  // The order matters and not just the set of names: the slot saves its flags by this index and
  // picks the coin's sequence with it.
  EXPECT_EQ(slot->ArrayUseItemKW,
            (std::vector<std::string>{"STAGE06_COIN_SQU", "STAGE06_COIN_RAB", "STAGE06_COIN_MKY", "STAGE06_COIN_BEA"}));
  ASSERT_EQ(slot->ArrayUseCoinPlaySeqObj.size(), 4u);
  for (const auto& seq : slot->ArrayUseCoinPlaySeqObj) ExpectSequence(seq, "coin", 0.5);
  EXPECT_TRUE(slot->TouchEvent_Forward && slot->PushSEData);
}

TEST_F(PlazaContent, TheInputSwitchAnimatorGoesFromIdleToEachClipAndBack) {
  auto c = engine::anim::Controllers::Load(content::kPlazaInputSwAnimator);
  ASSERT_NE(c, nullptr);
  const auto& layer = c->layers[0];
  const int idle = c->FindState(0, "Idle");
  // A state that is not found gives a negative index, so this has to be checked before the index
  // is used on the list of states.
  ASSERT_GE(idle, 0);
  EXPECT_EQ(layer.defaultState, idle);
  for (const char* name : {"Fwd", "Rev"}) {
    const int s = c->FindState(0, name);
    ASSERT_GE(s, 0) << name;
    EXPECT_GE(c->FindParam(name), 0) << name;
    // The waits in the input window tests rely on this length: 0.7 seconds there cover the 0.4
    // second clip with its blends.
    EXPECT_NEAR(layer.states[size_t(s)].clip->Length(), 0.4f, 1e-6f) << name;
    // The way in has to be triggered by the parameter of the same name, and the way back has to
    // run by exit time. Without the second the switch would never rest in Idle again and would go
    // on refusing taps.
    bool in = false, back = false;
    for (const auto& t : layer.transitions) {
      in = in || (t.from == idle && t.to == s && !t.conditions.empty() && t.conditions[0].param == name);
      back = back || (t.from == s && t.to == idle && t.hasExitTime);
    }
    EXPECT_TRUE(in && back) << name;
  }
}

TEST_F(PlazaContent, TheCandleTreesTheLanternAndTheSnowman) {
  // There is one string per tree with one digit per candle, the digit being the correct panel of
  // that candle. Tree 1 has four candles, and the first and the third of them need panel 1.
  const std::vector<std::string> right = {"101", "1010", "11011"};
  std::vector<const scr_03_95_PzlAddProcBaseCtrl*> trees;
  for (size_t n = 0; n < right.size(); ++n) {
    const std::string t = "Question/Candles/Tree_" + std::to_string(n) + "/bln_Tree_" + std::to_string(n);
    auto* bln = Get<scr_03_06_Que02_BlnPzl_CandleTreeCtrl>(t);
    auto* tree = Get<scr_03_06_Que02_PzlAddProc_CandleTreeCtrl>(t + "/pzl_Tree_" + std::to_string(n));
    ASSERT_TRUE(bln && tree);
    // The balloon has to refer to the puzzle below its own node; a reference to another tree would
    // judge the wrong candles.
    EXPECT_EQ(bln->PzlAddProc.Get(), tree);
    EXPECT_EQ(bln->MainQueType, Q::MAIN_Q_TYPE::NO_2);
    // Each tree stands for a sub step of its own, equal to its number, so the three can be solved
    // independently.
    EXPECT_EQ(bln->SubStepAchieveInfo.Achieve_MainQueSubStep, static_cast<int>(n));
    std::string pattern;
    for (const auto& c : tree->ArraySwitchInfos) {
      auto* candle = dynamic_cast<scr_03_06_Que02_PzlAddProc_SwInfo_CandleTreeCtrl*>(c.Get());
      ASSERT_NE(candle, nullptr);
      // A candle has two panels, 0 and 1, which is why one digit per candle is enough for the
      // pattern.
      EXPECT_EQ(candle->PanelCount, 2);
      EXPECT_TRUE(candle->PushSE_LightON && candle->PushSE_LightOFF && candle->FieldFireObject);
      pattern += std::to_string(candle->CorrectPanelIndex);
    }
    // Comparing the joined digits checks the number of candles, their order and their correct
    // panels in one go.
    EXPECT_EQ(pattern, right[n]);
    trees.push_back(tree);
  }
  auto* lantern = Get<scr_03_06_Que02_PzlAddProc_GLanternCtrl>("Question/Lantern/pzl_Lantern");
  auto* host = Get<scr_03_97_PzlObjCtrl>("Question/Lantern/pzl_Lantern");
  ASSERT_TRUE(lantern && host);
  EXPECT_EQ(host->PzlAddProc.Get(), lantern);
  // The lantern belongs to the same quest as the trees, but it achieves a whole step where each
  // tree achieves a sub step.
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_2);
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_TRUE(At("Question/Lantern")->CompareTag("Field_SaveObjTop"));

  auto* snowman = Get<scr_03_06_Que04_SnowmanCtrl>("Obj/Snowman");
  ASSERT_NE(snowman, nullptr);
  ExpectSequence(snowman->DoorOpenSeqObj_1st, "1st door", 1.0);
  ExpectSequence(snowman->DoorOpenSeqObj_2nd, "2nd door", 1.0);
  auto* bln = Get<scr_03_95_TEC_BalloonMultiProcCtrl>("Obj/Snowman/bln_Snowman");
  ASSERT_NE(bln, nullptr);
  // The count is checked first, because the next line reads the entry at index 0.
  ASSERT_EQ(bln->ArrayMultiProcList.size(), 1u);
  auto* hand = dynamic_cast<scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl*>(bln->ArrayMultiProcList[0].Get());
  ASSERT_NE(hand, nullptr);
  ExpectSequence(hand->BootSequenceObject, "hand");
}

}  // namespace
}  // namespace fieldtest
