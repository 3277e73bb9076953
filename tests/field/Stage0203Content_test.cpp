// The authored pieces of stage ids 1 and 2 keep what their scripts look up: the paths,
// the sequences and their bindings, the hosts' quests and the hook on its stage manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_96_ExStageManagerCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage02_03/scr_03_02_PzllAddProc_ToyDogPzlCtrl.h"
#include "field/stages/stage02_03/scr_03_02_Que03_UseItemAddProc_BookShelfCtrl.h"
#include "field/stages/stage02_03/scr_03_03_PzlAddProc_Que01MachineCtrl.h"
#include "field/stages/stage02_03/scr_03_03_StageLoadProgAddProc_Liv.h"
#include "field/stages/stage02_03/scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl.h"
#include "platform/core/Find.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;

// The tests load a whole scene, reach its nodes by path and compare the components there with the
// values the scripts depend on. Renaming or moving a node in the authored scene breaks these
// lookups, so such a change has to be made here and in the scripts together.
class Stage0203Content : public FieldContentTest {};

TEST_F(Stage0203Content, TheLivingRoomHasTheTableItsHookAndTheBookshelf) {
  engine::Scene* s = Load("scn_03_02_00_House_Liv");
  ASSERT_NE(s, nullptr);
  // The common front part of the table's paths, completed by each leaf name below.
  const std::string t = "Stage_02_00/Obj/spr_03_02_Obj_Liv_TableCake/spr_03_02_Obj_Liv_TableCake_";
  // The leaf b_0 is a different node from b_00, which is checked separately: this one starts
  // active, the other hidden.
  for (const char* leaf : {"a_00", "a_01", "b_0", "c", "d"}) {
    ASSERT_NE(AtPath(s, t + leaf), nullptr) << leaf;
    EXPECT_TRUE(AtPath(s, t + leaf)->IsOwnActive()) << leaf;
  }
  ASSERT_NE(AtPath(s, t + "b_00/spr_03_02_Obj_Kcn_TableFork"), nullptr);
  // The fork's parent must exist but start inactive, so its presence and its active flag are
  // checked apart.
  EXPECT_FALSE(AtPath(s, t + "b_00")->IsOwnActive());
  auto* mgr = engine::FindFirst<scr_03_96_StageManagerCtrl>(true);
  ASSERT_NE(mgr, nullptr);
  // The manager has to point at the very component that sits on the stage node, so the pointers
  // are compared and not just the types.
  EXPECT_EQ(mgr->AddProcLoadProgress.Get(), AtPath(s, "Stage_02_00")->Get<scr_03_03_StageLoadProgAddProc_Liv>());
  engine::Node* shelf = AtPath(s, "Obj/BookShelf/bln_BookShelf");
  ASSERT_NE(shelf, nullptr);
  auto* use = shelf->Get<scr_03_95_TEC_BalloonUseItemsCtrl>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->MainQueType, Q::MAIN_Q_TYPE::NO_3);
  // The size is asserted first because the loop indexes the list directly.
  ASSERT_EQ(use->UseItemList.size(), 3u);
  const char* books[] = {"STAGE02_BOOK_2", "STAGE02_BOOK_4", "STAGE02_BOOK_5"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(use->UseItemList[size_t(i)].UseItemCodeKeyWord, books[i]);
    // The position in the list doubles as the quest's sub step: BOOK_2 achieves 0, BOOK_4 achieves
    // 1 and BOOK_5 achieves 2. Reordering the entries alone would credit the wrong step.
    EXPECT_EQ(use->UseItemList[size_t(i)].SubStepAchieveInfo.Achieve_MainQueSubStep, i);
    // All three entries share the one component on the shelf's own node.
    EXPECT_EQ(use->UseItemList[size_t(i)].AddProc.Get(), shelf->Get<scr_03_02_Que03_UseItemAddProc_BookShelfCtrl>());
  }
}

TEST_F(Stage0203Content, TheKidsRoomHasTheBooksAndTheToyDog) {
  engine::Scene* s = Load("scn_03_02_02_House_Kid");
  ASSERT_NE(s, nullptr);
  for (const char* book : {"Book_2", "Book_4", "Book_5"}) {
    engine::Node* b = AtPath(s, std::string("Obj/") + book + "/bln_" + book);
    ASSERT_NE(b, nullptr) << book;
    ASSERT_NE(b->Get<scr_03_95_TEC_BalloonGetItemCtrl>(), nullptr) << book;
    // Dropping the five characters of "Book_" leaves the number, so Book_4 must give
    // STAGE02_BOOK_4. These are the same codes that the bookshelf in the living room asks for, and
    // a mismatch would leave the shelf without its book.
    EXPECT_EQ(b->Get<scr_03_95_TEC_BalloonGetItemCtrl>()->GetItem.GetItemCodeKeyWord,
              "STAGE02_BOOK_" + std::string(book).substr(5));
  }
  engine::Node* pzl = AtPath(s, "Question/ToyDog/pzl_ToyDog");
  ASSERT_NE(pzl, nullptr);
  auto* dog = pzl->Get<scr_03_02_PzllAddProc_ToyDogPzlCtrl>();
  ASSERT_NE(dog, nullptr);
  // The numbers are indices into ArraySwitchInfos, so the three switches checked next have to stay
  // in their authored order as well.
  EXPECT_EQ(dog->ArrayCorrectPushOrder, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(dog->ArraySwitchInfos.size(), 3u);
  EXPECT_TRUE(dog->ResetSwitch);
  ASSERT_EQ(dog->DefaultInfo.SwitchObject.EnableObjectList.size(), 1u);
  // The sleeping dog belongs to the puzzle's default look and is enabled through DefaultInfo.
  EXPECT_EQ(dog->DefaultInfo.SwitchObject.EnableObjectList[0].Get(), AtPath(s, "Obj/DogAsleep"));
  // The host sits on the same node as the puzzle and carries the quest and step that solving it is
  // tied to.
  auto* host = pzl->Get<scr_03_97_PzlObjCtrl>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->MainQueType, Q::MAIN_Q_TYPE::NO_2);
  EXPECT_EQ(host->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_04);
}

TEST_F(Stage0203Content, ThePrairieMachineAndTheFourthExtraStagePieces) {
  engine::Scene* s = Load("scn_03_03_Prairie");
  ASSERT_NE(s, nullptr);
  engine::Node* pzl = AtPath(s, "Question/Machine/pzl_Machine");
  ASSERT_NE(pzl, nullptr);
  auto* m = pzl->Get<scr_03_03_PzlAddProc_Que01MachineCtrl>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->LeverInfo.TouchEvCtrl->node()->Name(), "tch_Lever");
  EXPECT_EQ(m->WaterDirectionInfo.TouchEvCtrl->node()->Name(), "tch_WaterDir");
  // Each pair joins a reference held by the machine with the name of the sequence it must lead to.
  // There is one for each lever position, and for the water direction one for each combination of
  // UP or DOWN with left or right.
  const std::pair<engine::Ref<engine::Node>, const char*> seqs[] = {
      {m->LeverInfo.ClickSeqObj_AtUP, "seq_03_03_Lever_Up"},
      {m->LeverInfo.ClickSeqObj_AtDOWN, "seq_03_03_Lever_Down"},
      {m->WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtLeftDown, "seq_03_03_ValveUp_LD"},
      {m->WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtRightDOWN, "seq_03_03_ValveUp_RD"},
      {m->WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtLeftDown, "seq_03_03_ValveDown_LD"},
      {m->WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtRightDOWN, "seq_03_03_ValveDown_RD"}};
  // A swapped reference would still be set, so the name is compared too. The node must also carry
  // a Director, since the right name alone cannot play anything.
  for (const auto& [seq, name] : seqs) {
    ASSERT_TRUE(seq) << name;
    EXPECT_EQ(seq->Name(), name);
    EXPECT_NE(seq->Get<engine::timeline::Director>(), nullptr) << name;
  }
  EXPECT_EQ(pzl->Get<scr_03_97_PzlObjCtrl>()->Achieve_MainQueStep, Q::MAIN_Q_STEP::STEP_02);

  // The first scene is unloaded and a frame is run before the extra stage is loaded, so that the
  // search for a manager below does not meet objects of the ordinary prairie. The pointers taken
  // above belong to the unloaded scene and must not be used from here on.
  engine::Scenes::Unload("scn_03_03_Prairie");
  RunFrames(1);
  s = Load("scn_ex_03_03_Prairie");
  ASSERT_NE(s, nullptr);
  engine::Node* mouse = AtPath(s, "Obj/MomMouse/bln_MomMouse");
  ASSERT_NE(mouse, nullptr);
  auto* ex = mouse->Get<scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl>();
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->PlaySequence_Correct->Name(), "seq_03_03_ex_04_Correct");
  EXPECT_EQ(ex->PlaySequence_MomMouse_Correct->Name(), "seq_03_03_ex_04_MomMouse_Correct");
  // Using at makes an empty list fail with an exception instead of reading past its end.
  EXPECT_EQ(ex->UseItemList.at(0).UseItemCodeKeyWord, "STAGE03_CANNED_FOOD");
  engine::Node* hole = AtPath(s, "Obj/Hole/bln_Hole");
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->Get<scr_03_95_TEC_BalloonCallSeqStepOnCallCtrl>()->SubStepAchieveInfo.Achieve_MainQueSubStep, 0);
  auto* mgr = engine::FindFirst<scr_03_96_ExStageManagerCtrl>(true);
  ASSERT_NE(mgr, nullptr);
  // The array counts from zero, so index 3 holds the objects of the fourth extra stage.
  const auto& set = mgr->ArrayExStageUseObj[3].m_aryUseObjects;
  for (const char* n : {"Obj/Hole", "Obj/Can", "Obj/MomMouse"}) {
    // Membership is tested without regard to order, and further objects in the set are allowed.
    EXPECT_NE(std::find(set.begin(), set.end(), engine::Ref<engine::Node>(AtPath(s, n))), set.end()) << n;
  }
}

}  // namespace
}  // namespace fieldtest
