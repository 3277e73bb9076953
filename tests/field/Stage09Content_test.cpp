// Stage 9's authored sub-stages keep what their scripts look up, and the rule that a
// stage-end icon has its hook and its closing sequence.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_PzllAddProc_ResetSwCtrl.h"
#include "field/interaction/scr_03_95_SubStepCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_PzlAddProc_TreB_BCtrl.h"
#include "field/stages/stage09/scr_03_09_Que01_Win_Stubble00.h"
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_HnyPzlCtrl.h"
#include "field/stages/stage09/scr_03_09_Que04_PzlAddProc_WinSquACtrl.h"
#include "field/stages/stage09/scr_03_09_Que04_WinSquA00.h"
#include "field/stages/stage09/scr_03_09_StageEnd.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/render/MeshView.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;

// Adds nothing to the fixture; each test loads the scene it needs by name and reads the objects as
// authored, before any play.
class Stage09Content : public FieldContentTest {};

TEST_F(Stage09Content, TheFirstSubStageHasTheTreesTheFlowersTheCatsAndTheStageEnd) {
  engine::Scene* s = Load("scn_03_09_00_Flowers");
  ASSERT_NE(s, nullptr);
  engine::Node* pzl = AtPath(s, "Question/Tree/pzl_Tree");
  ASSERT_NE(pzl, nullptr);
  // The pointer is compared again further down: the balloon control on this node must hand its
  // puzzle work to this very component.
  auto* trees = pzl->Get<scr_03_09_Que02_PzlAddProc_TreB_BCtrl>();
  ASSERT_NE(trees, nullptr);
  ASSERT_EQ(trees->ArraySwitchInfos.size(), 6u);
  ASSERT_EQ(trees->ArraySwitchPos.size(), 6u);
  // The defaults sort with three swaps of 5, 1 and 2 places.
  std::vector<int> at(6);
  // Turns the panels' defaults round into a table from place to panel, so each DefaultPanelIndex
  // must lie in 0 to 5.
  for (int i = 0; i < 6; ++i) at[size_t(trees->ArraySwitchInfos[size_t(i)]->DefaultPanelIndex)] = i;
  // Only the order 0-5, 2-3, 1-3 is tried, which pins the layout: the table has to start as 5, 3,
  // 1, 2, 4, 0. It then becomes 0, 3, 1, 2, 4, 5, then 0, 3, 2, 1, 4, 5, and the last swap sorts
  // it.
  for (auto [x, y] : {std::pair{0, 5}, std::pair{2, 3}, std::pair{1, 3}}) std::swap(at[size_t(x)], at[size_t(y)]);
  EXPECT_EQ(at, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (const auto& p : trees->ArraySwitchInfos) EXPECT_TRUE(p->PanelObject && p->TouchEvent_Forward && p->SE_PanelMove);
  EXPECT_EQ(pzl->Get<scr_03_95_TEC_BalloonPzlCtrl>()->PzlAddProc.Get(), trees);

  auto* flowers = AtPath(s, "Obj/FlowerList")->Get<scr_03_09_GetItem_AddProc_Flower>();
  ASSERT_NE(flowers, nullptr);
  ASSERT_EQ(flowers->ListFlowers.size(), 3u);
  for (const auto& f : flowers->ListFlowers) {
    // The balloon is found through the flower's own name, so renaming a flower without its bln_
    // child breaks the lookup.
    auto* get = f->FindPath("bln_" + f->Name())->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
    ASSERT_NE(get, nullptr);
    // Each balloon must point back to the one list holder, because that hook looks at the whole
    // list to tell when the last flower is taken.
    EXPECT_EQ(get->GetItem.AddProc.Get(), flowers);
  }
  auto* watcher = AtPath(s, "Obj/Watcher")->Get<scr_03_09_Que02_CheckPlayMakeSwingBefCtrl>();
  ASSERT_NE(watcher, nullptr);
  EXPECT_TRUE(watcher->SeqObj);

  int hidden = 0;
  // Passing true brings in inactive objects too; without them the count of hidden meshes below
  // could not reach one.
  for (auto* cat : AtPath(s, "Cats")->FindAllInSubtree<scr_03_09_CatCtrl>(true)) {
    EXPECT_TRUE(cat->CatMaterial);
    for (auto* m : cat->node()->FindAllInSubtree<engine::render::SkinnedMeshView>(true)) {
      EXPECT_EQ(m->SharedMaterial(), cat->CatMaterial);
      // Counts a mesh as hidden when it or a parent is off. At least one must exist, or the
      // material check would say nothing about hidden meshes.
      if (!m->node()->IsActiveInTree()) ++hidden;
    }
  }
  EXPECT_GE(hidden, 1);

  // Every stage-end icon can end the stage: its hook and its closing sequence are there.
  int icons = 0;
  // The scene is searched root by root because an icon may sit anywhere. The count after the loop
  // matters as much as the checks inside it, since a scene without icons would pass them all.
  for (engine::Node* r : s->RootNodes())
    for (auto* icon : r->FindAllInSubtree<scr_03_09_TEC_ActionIconMQCallSeqCtrl>(true)) {
      ++icons;
      EXPECT_TRUE(icon->CanEndStage()) << icon->node()->FullPath();
      // AddProc is held as a more general type, so the cast proves that the cats' hook is the one
      // attached and not just some hook.
      EXPECT_NE(dynamic_cast<scr_03_09_QueCat_UseIteAddProc_CatsCtrl*>(icon->AddProc.Get()), nullptr);
      auto* d = icon->BootSequenceObject->Get<engine::timeline::Director>();
      ASSERT_NE(d, nullptr);
      EXPECT_NEAR(d->Duration(), 2.0, 1e-6);
    }
  EXPECT_EQ(icons, 1);
}

TEST_F(Stage09Content, TheGardenHasTheStubbleAndButtonWindowsAndTheTreasureFlag) {
  engine::Scene* s = Load("scn_03_09_00_Flowers");
  ASSERT_NE(s, nullptr);
  auto* stubble = AtPath(s, "Obj/Stubble/bln_Stubble")->Get<scr_03_09_Que01_BlnMul_Win_Stubble00_Ctrl>();
  ASSERT_NE(stubble, nullptr);
  EXPECT_EQ(stubble->MainQueType, Q::MAIN_Q_TYPE::NO_1);
  EXPECT_GE(stubble->Archive_MainQueSubStep, 0);
  EXPECT_TRUE(stubble->PlaySequence_Correct);
  // Gathers the wanted item of each slot in list order, so the comparison after the loop checks
  // the number of slots, their order and the repeated apple together.
  std::vector<std::string> wants;
  for (const auto& a : stubble->ArrayMultiProcList) {
    // The list holds a base type; a slot of another kind gives null here and ends the test before
    // its fields are read.
    auto* slot = dynamic_cast<scr_03_09_Que01_BlnMulAddProc_Win_Stubble00_Ctrl*>(a.Get());
    ASSERT_NE(slot, nullptr);
    wants.push_back(slot->CorrectUseItemCodeKeyWord);
    EXPECT_TRUE(slot->TouchObject && slot->NoItemSelPlaySeqObj && slot->m_UseItemuPlece);
    EXPECT_EQ(slot->ArraySprite_Apple.size(), 2u);
    EXPECT_EQ(slot->ArraySprite_Ball.size(), 2u);
    // Empty at load: the start step must find no sprite shown.
    for (const auto& p : slot->ArraySpriteObject) EXPECT_FALSE(p->IsOwnActive());
  }
  EXPECT_EQ(wants, (std::vector<std::string>{"STAGE09_APPLE", "STAGE09_BALL", "STAGE09_APPLE"}));

  auto* buttons = AtPath(s, "Obj/WinBtn/bln_WinBtn")->Get<scr_03_09_Que04_BlnMul_WinSquA00_Ctrl>();
  ASSERT_NE(buttons, nullptr);
  // The list is shared with the stubble window, whose three entries must go before the buttons are
  // gathered.
  wants.clear();
  for (const auto& a : buttons->ArrayMultiProcList) {
    auto* slot = dynamic_cast<scr_03_09_Que04_BlnMulAddProc_WinSquA00_Ctrl*>(a.Get());
    ASSERT_NE(slot, nullptr);
    wants.push_back(slot->CorrectUseItemCodeKeyWord);
    EXPECT_TRUE(slot->SpriteObject && slot->Sprite_PinkButton && slot->Sprite_PurpleButton);
  }
  EXPECT_EQ(wants, (std::vector<std::string>{"STAGE09_BTN_PNK", "STAGE09_BTN_PUR"}));

  engine::Node* box = AtPath(s, "TreBox/Sequence/seq_03_00_Que_Tre_Completion_Obj");
  ASSERT_NE(box, nullptr);
  // The three components belong on one node: the flag control works with the sub-step rule and the
  // director beside it, setting the rule's sub-step once that director plays.
  EXPECT_TRUE(box->Get<scr_03_09_TreOpenFlagCtrl>() && box->Get<scr_03_95_SubStepCtrl>() &&
              box->Get<engine::timeline::Director>());
}

TEST_F(Stage09Content, TheQuestionRoomsHoneycombBindsAndItsBallWindowHasThePair) {
  using Hny = scr_03_09_Que04_PzlAddProc_HnyPzlCtrl;
  using Side = Hny::eCONNECT_TO;
  using Win = scr_03_09_Que04_PzlAddProc_WinSquACtrl;
  engine::Scene* s = Load("scn_03_09_01_Flowers");
  ASSERT_NE(s, nullptr);
  auto* hny = AtPath(s, "Question/Honeycomb/pzl_Honeycomb")->Get<Hny>();
  ASSERT_NE(hny, nullptr);
  ASSERT_EQ(hny->ArraySetPos.size(), 10u);
  // List position and cell number must agree: entry 4 has to be the marker whose Pos is 4. Code
  // that indexes the list by cell relies on this.
  for (int c = 0; c < 10; ++c) {
    engine::Node* m = hny->ArraySetPos[size_t(c)].Get();
    EXPECT_TRUE(m->CompareTag("Field_Stg09_HnyPzl_SetPos"));
    EXPECT_EQ(static_cast<int>(m->Get<scr_03_09_Que04_HnyPzl_SetPosCtrl>()->Pos), c);
    auto* area = m->Get<engine::physics3d::BoxCollider3D>();
    ASSERT_NE(area, nullptr);
    // A trigger reports overlaps without pushing the pieces away, so a dragged piece can pass over
    // the markers.
    EXPECT_TRUE(area->IsTrigger());
  }
  ASSERT_EQ(hny->ArraySwitchs.size(), 10u);
  int fixed = 0, topLeft = 0;
  for (const auto& p : hny->ArraySwitchs) {
    // Overlaps reach a piece only through a body.
    EXPECT_NE(p->node()->Get<engine::physics3d::Body3D>(), nullptr);
    // A piece with no touch control cannot be dragged, and that is what marks it as the fixed one.
    // It is counted and left out of the bump check.
    if (!p->TouchEvent_Forward) {
      ++fixed;
      continue;
    }
    // Adds one for each TOP_L bump on a movable piece that belongs on BTM_0, so the total of 1
    // asks for exactly one such bump.
    for (Side b : p->ListBumps) topLeft += b == Side::TOP_L && p->CorrectSetPos == Hny::eSET_POS::BTM_0;
  }
  EXPECT_EQ(fixed, 1);
  EXPECT_EQ(topLeft, 1);
  // Solvable in cell order, and binding: with the dented piece of 3 kept out, the piece
  // of 7 does not fit, and a piece with a bump towards a free neighbour is checked
  // again when that neighbour comes.
  hny->Init(nullptr);
  // Indexed by home cell. The fixed piece is skipped, so entry 5 stays null and nothing below may
  // ask for it.
  std::vector<Hny::Piece*> byCell(10, nullptr);
  for (const auto& p : hny->ArraySwitchs)
    if (p->TouchEvent_Forward) byCell[size_t(p->CorrectSetPos)] = p.Get();
  // Asks whether the piece at home on cell c could go there now. It places nothing; the test does
  // that itself by writing m_eSetPos.
  auto fits = [&](int c) { return hny->IsEnableSetPnl(static_cast<Hny::eSET_POS>(c), byCell[size_t(c)]->ListBumps, byCell[size_t(c)]->ListDents); };
  // Puts the piece straight on cell 3, without a drag, so the tests on 7 and 4 have a taken
  // neighbour to meet.
  byCell[3]->m_eSetPos = Hny::eSET_POS::MID_0;
  const auto dents3 = byCell[3]->ListDents;
  // With 3 taken but undented, the bump of 7's piece has nowhere to go. The dents were copied
  // first, so putting them back shows that they alone decide the answer.
  byCell[3]->ListDents.clear();
  EXPECT_FALSE(fits(7));
  byCell[3]->ListDents = dents3;
  EXPECT_TRUE(fits(7));
  EXPECT_FALSE(hny->IsEnableSetPnl(Hny::eSET_POS::MID_1, {}, {}));  // 3's bump points at 4
  // Cell 3 is emptied again, because the walk below starts from a board with only the fixed piece
  // on it.
  byCell[3]->m_eSetPos = Hny::eSET_POS::NONE;
  // Cell 5 is missing because the fixed piece holds it. Each piece is placed right after its own
  // check, so 4 is tested with 0 to 3 and 5 taken, and 9 with every other cell taken.
  for (int c : {0, 1, 2, 3, 4, 6, 7, 8, 9}) {
    EXPECT_TRUE(fits(c)) << c;
    byCell[size_t(c)]->m_eSetPos = static_cast<Hny::eSET_POS>(c);
  }

  auto* win = AtPath(s, "Question/WinBall/pzl_WinBall")->Get<Win>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->ArrayBallSwitchs.size(), 5u);
  EXPECT_EQ(win->ArraySetSwitchs.size(), 5u);
  EXPECT_EQ(win->ArrayBallPos.size(), 5u);
  EXPECT_EQ(win->ArraySetPos.size(), 5u);
  EXPECT_TRUE(win->ResetSwitchCtrl && win->SelectBallObject);
  for (const auto& b : win->ArrayBallSwitchs) {
    // Comparing the two truths works both ways: a ball at home on L_LTOP or L_LBTM must be a cat
    // or a bear, and a ball at home anywhere else must be neither.
    const bool pair = b->CorrectSetPos == Win::eSET_POS::L_LTOP || b->CorrectSetPos == Win::eSET_POS::L_LBTM;
    EXPECT_EQ(pair, b->BallType == Win::eBALL_TYPE::CAT || b->BallType == Win::eBALL_TYPE::BEAR);
  }
}

// The rule for every scene of stage 9: a stage-end icon that could never end the stage
// (no hook or no closing sequence) is content nobody may ship.
TEST_F(Stage09Content, EveryStageEndIconHasItsHookAndItsClosingSequence) {
  // Counted over both scenes together. The first test already finds one icon in
  // scn_03_09_00_Flowers, so a total of 1 also says that the other scene has none.
  int icons = 0;
  for (const char* name : {"scn_03_09_00_Flowers", "scn_03_09_01_Flowers"}) {
    engine::Scene* s = Load(name);
    ASSERT_NE(s, nullptr) << name;
    for (engine::Node* r : s->RootNodes())
      for (auto* icon : r->FindAllInSubtree<scr_03_09_TEC_ActionIconMQCallSeqCtrl>(true)) {
        ++icons;
        // Hook and sequence are checked apart, where the first test asks CanEndStage, so a failure
        // tells which of the two is missing and on which node.
        EXPECT_TRUE(icon->AddProc) << icon->node()->FullPath();
        EXPECT_TRUE(icon->BootSequenceObject) << icon->node()->FullPath();
      }
  }
  EXPECT_EQ(icons, 1);
}

}  // namespace
}  // namespace fieldtest
