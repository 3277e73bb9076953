// The Park's kiosk, its last two paint balloons and its pigment places on the booted
// stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Scene.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Paint = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;

// Starts the stage through the switch fixture and reads the kiosk, two paint balloons and the
// pigment places from the running stage, without tapping anything. The kiosk's choices are first
// checked as a list, for order, parent and touch object, and then cast one by one to their
// concrete kinds to read their quest, item and use values. Each test starts the stage anew.
class ParkKiosk : public StageSwitchTest {};

TEST_F(ParkKiosk, TheKioskOpensAtLoadWithItsFourChoicesInOrder) {
  StartStage(StageID::_01);
  engine::Node* node = StageAt("Obj", "Kiosk/bln_Kiosk");
  ASSERT_TRUE(node);
  EXPECT_TRUE(node->IsActiveInTree());
  auto* bln = node->Get<scr_03_95_TEC_BalloonMultiProcCtrl>();
  ASSERT_TRUE(bln);
  EXPECT_EQ(bln->GetMainQueType(), Q::MAIN_Q_TYPE::NO_3);
  std::vector<std::string> names;
  // Collects the names in list order while checking each choice: its touch object is on its own
  // node, so a tap on a button belongs to that choice, and the button is a direct child of the
  // balloon.
  for (const auto& a : bln->ArrayMultiProcList) {
    names.push_back(a->node()->Name());
    EXPECT_EQ(a->TouchObject->node(), a->node());
    EXPECT_EQ(a->node()->Parent(), node);
  }
  // An assertion, not an expectation, because the casts below index entries 0 to 3. Equality with
  // four names also fixes the list's length.
  ASSERT_EQ(names, (std::vector<std::string>{"btn_Talk", "btn_Take", "btn_Use", "btn_Close"}));
  // The list holds its entries by a common type, so these casts check each entry's kind along with
  // its place; a wrong kind gives null and stops the test at the assertion below.
  auto* talk = dynamic_cast<scr_03_95_BlnMul_AddProc_CallSeqStepCtrl*>(bln->ArrayMultiProcList[0].Get());
  auto* take = dynamic_cast<scr_03_95_BlnMul_AddProc_GeItemCtrl*>(bln->ArrayMultiProcList[1].Get());
  auto* use = dynamic_cast<scr_03_95_BlnMul_AddProc_UseItemCtrl*>(bln->ArrayMultiProcList[2].Get());
  ASSERT_TRUE(talk && take && use);
  EXPECT_TRUE(dynamic_cast<scr_03_95_BlnMul_AddProc_CloseBlnCtrl*>(bln->ArrayMultiProcList[3].Get()));
  EXPECT_EQ(talk->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  EXPECT_EQ(talk->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_01);
  EXPECT_TRUE(talk->BootSequenceObject);
  // Taking gives the same key word that using asks for. The text itself is compared here, without
  // resolving it to an item code.
  EXPECT_EQ(take->GetItem.GetItemCodeKeyWord, "STAGE01_HASU");
  EXPECT_EQ(use->UseItem.UseItemCodeKeyWord, "STAGE01_HASU");
  EXPECT_EQ(use->UseItem.UseItemType, scr_03_95_UseItemCtrl::eUSE_TYPE::RE_USE);
}

TEST_F(ParkKiosk, TheBushAndTheLanternHandOutPaintsTwoAndThree) {
  StartStage(StageID::_01);
  struct Row {
    const char* path;
    Paint paint;
  };
  // The rows live in the loop's own braced list, which exists until the loop ends, so the
  // reference stays valid in every pass.
  for (const Row& r : {Row{"Bush/bln_Bush", Paint::IDX_3}, Row{"Lantern/bln_Lantern", Paint::IDX_4}}) {
    SCOPED_TRACE(r.path);
    engine::Node* n = StageAt("Obj", r.path);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsActiveInTree());
    auto* bln = n->Get<scr_03_95_TEC_BalloonGetPaintCtrl>();
    ASSERT_TRUE(bln);
    EXPECT_EQ(bln->GetPaint.GetPaintIndex, r.paint);
  }
}

TEST_F(ParkKiosk, SixPigmentPlacesEachOfItsOwnColour) {
  StartStage(StageID::_01);
  engine::Node* root = StageAt("PigmentPlace", "");
  ASSERT_TRUE(root);
  const auto places = root->FindAllInSubtree<scr_03_00_PigmentPlacementCtrl>(true);
  // The loop below runs only over what was found. Without this count, a missing place at the end
  // of the list, or no places at all, would pass unnoticed.
  ASSERT_EQ(places.size(), 6u);
  for (size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(i);
    // The index stands for both values: the place found third, at i = 2, must have number 2 and
    // pigment 2. That rules out duplicates and gaps, and also means the search must return the
    // places in this order.
    EXPECT_EQ(places[i]->GetPlaceNo(), static_cast<int>(i));
    EXPECT_EQ(static_cast<int>(places[i]->GetPigID()), static_cast<int>(i));
  }
}

}  // namespace
}  // namespace fieldtest
