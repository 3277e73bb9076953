// The Park's get and use balloons as its scene builds them: each open at load with its
// kind, the items its rules want or give (resolved through the field's item list), and
// the pond's stage change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_AddProc_StageChangeCtrls.h"
#include "field/interaction/scr_03_95_AddProc_StepCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "platform/anim/timeline/Director.h"
#include "platform/storage/Assets.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Paint = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;

// Checks the Park's get and use balloons with one table of paths and reader functions. Each reader
// takes the component its balloon should carry and turns the key words in its rules into item
// codes; the loop then compares them, in order, with the expected list at the same index. The item
// manager has to be initialised from the item list before the loop, since the readers resolve
// their key words through it. After the loop come the tree's step procedure and the pond's stage
// change, which do not fit the table.
TEST_F(FieldContentTest, TheParkCarriesItsGetAndUseBalloonsOpenAtLoad) {
  engine::Scene* s = Load("scn_03_01_Park");
  ASSERT_TRUE(s);
  engine::Node* obj = nullptr;
  for (engine::Node* n : s->RootNodes()) obj = n->Name() == "Obj" ? n : obj;
  ASSERT_TRUE(obj);
  // The test makes its own item manager on a new node, so key words are resolved from the real
  // item list without a running field.
  auto* items = engine::Node::Create("mng_Item")->Add<scr_03_91_FieldItemMngCtrl>().Get();
  items->Init(nullptr, engine::Assets::LoadText(content::kFieldItemCodeList));
  auto code = [&](const std::string& key) { return items->GetItemCode(key); };
  // Reads one known value back from the list first. If the text was not parsed, this fails too and
  // points at the list, not at the balloons.
  EXPECT_EQ(items->GetEnableUseCnt(Code::STAGE01_HASU), 2);

  // A row holds a function and not a component type, because the kinds keep their rules in
  // differently shaped fields: a single item, a pair, a list or a list of areas.
  struct Row {
    const char* path;
    // The items the balloon's rules name, in their order.
    std::function<std::vector<Code>(engine::Node*)> wanted;
  };
  // Keeps the list's order, and the vector comparison in the loop is order-sensitive, so two
  // swapped rules fail.
  auto uses = [&](const std::vector<scr_03_95_UseItemCtrl>& list) {
    std::vector<Code> out;
    for (const auto& r : list) out.push_back(code(r.UseItemCodeKeyWord));
    return out;
  };
  // These functions only run in the loop, once the node has been found. The expectations inside
  // them are therefore reported under that row's path.
  const Row rows[] = {
      {"Tree/bln_Tree", [&](engine::Node* n) {
         return std::vector<Code>{code(n->Get<scr_03_95_TEC_BalloonGetItemCtrl>()->GetItem.GetItemCodeKeyWord)};
       }},
      {"Pond/bln_Pond", [&](engine::Node* n) {
         return std::vector<Code>{code(n->Get<scr_03_95_TEC_BalloonUseItemCtrl>()->UseItem.UseItemCodeKeyWord)};
       }},
      {"Boat/bln_Boat", [&](engine::Node* n) {
         auto* b = n->Get<scr_03_95_TEC_BalloonUseItemGetItemCtrl>();
         // The wanted item comes first and the given one second, so the expected pair reads as
         // HASU in, SHIP out.
         return std::vector<Code>{code(b->UseItem.UseItemCodeKeyWord), code(b->GetItem.GetItemCodeKeyWord)};
       }},
      {"Fence/bln_Fence", [&](engine::Node* n) {
         std::vector<Code> out;
         for (const auto& a : n->Get<scr_03_95_TEC_BalloonUseItemAreasCtrl>()->UseItemAreaList) {
           // Each area needs its own touch event, and that event has to sit below this balloon's
           // node. A reference into another balloon would still be non-null, so the null check
           // alone would miss it.
           EXPECT_TRUE(a.TouchEvent && a.TouchEvent->node()->IsDescendantOf(n));
           out.push_back(code(a.UseItem.UseItemCodeKeyWord));
         }
         return out;
       }},
      {"Stall/bln_Stall", [&](engine::Node* n) { return uses(n->Get<scr_03_95_TEC_BalloonUseItemsCtrl>()->UseItemList); }},
      {"Shelf/bln_Shelf", [&](engine::Node* n) {
         auto* b = n->Get<scr_03_95_TEC_BalloonUseItemsExCtrl>();
         // The first of the three flags is already set at load, although the rule list read next
         // still holds all three items.
         EXPECT_EQ(b->m_aryIsUseItem, (std::vector<bool>{true, false, false}));
         return uses(b->UseItemList);
       }},
      {"Flower/bln_Flower", [&](engine::Node* n) {
         auto* b = n->Get<scr_03_95_TEC_BalloonGetPaintCtrl>();
         // Paint balloons name no item, so they are checked here and return an empty list, which
         // matches the empty entry in expected. The flower and the rock differ in their paint
         // index and in PlaySequence_OnSeqStart.
         EXPECT_EQ(b->GetPaint.GetPaintIndex, Paint::IDX_1);
         EXPECT_FALSE(b->GetPaint.PlaySequence_OnSeqStart);
         return std::vector<Code>{};
       }},
      {"Rock/bln_Rock", [&](engine::Node* n) {
         auto* b = n->Get<scr_03_95_TEC_BalloonGetPaintCtrl>();
         EXPECT_EQ(b->GetPaint.GetPaintIndex, Paint::IDX_2);
         EXPECT_TRUE(b->GetPaint.PlaySequence_OnSeqStart);
         return std::vector<Code>{};
       }}};
  // Matched to rows by position: entry 2 belongs to the boat, entry 5 to the shelf. The loop runs
  // over rows, so a new row needs its entry here at the same index, or the lookup would read the
  // wrong list or run past the end.
  const std::vector<std::vector<Code>> expected = {{Code::STAGE01_CHILD_FROG},
                                                   {Code::STAGE01_CHILD_FROG},
                                                   {Code::STAGE01_HASU, Code::STAGE01_SHIP},
                                                   {Code::STAGE01_HASU, Code::STAGE01_SHIP},
                                                   {Code::STAGE01_HASU, Code::STAGE01_SHIP},
                                                   {Code::STAGE01_CHILD_FROG, Code::STAGE01_HASU, Code::STAGE01_SHIP},
                                                   {},
                                                   {}};
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].path);
    engine::Node* n = obj->FindPath(rows[i].path);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->IsActiveInTree());
    // Looks the component up by the common balloon type; the row's reader then asks for the
    // specific kind.
    ASSERT_TRUE(n->Get<scr_03_95_TEC_BalloonCtrl>());
    EXPECT_EQ(rows[i].wanted(n), expected[i]);
  }

  // The tree's step add-procedure over its two sub-step rules, the pond's stage change.
  auto* step = obj->FindPath("Tree")->Get<scr_03_95_GetItem_AddProc_StepCtrl>();
  ASSERT_TRUE(step);
  EXPECT_EQ(step->m_AddProc_StepUp.size(), 2u);
  EXPECT_EQ(step->Archive_MainStep, scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::STEP_03);
  auto* pond = obj->FindPath("Pond/bln_Pond")->Get<scr_03_95_TEC_BalloonUseItemCtrl>();
  // AddProc is held through a more general type, so the cast also checks the kind: any other
  // procedure, or none, gives null and stops the test before the fields are read.
  auto* change = dynamic_cast<scr_03_95_UseItemAddProc_StageChangeCtrl*>(pond->UseItem.AddProc.Get());
  ASSERT_TRUE(change && change->SequeceBefStageChange);
  EXPECT_DOUBLE_EQ(change->SequeceBefStageChange->Get<engine::timeline::Director>()->Duration(), 1.5);
  EXPECT_FLOAT_EQ(change->FadeOutTime, 0.25f);
  EXPECT_EQ(change->SubStageSceneIndex, scr_03_96_StageManagerCtrl_eSUB_STAGE::_00);
  EXPECT_EQ(change->CharTransformIndex, 1);
  // The click hook has to be filled once the scene is loaded, as nothing in this test sets it.
  EXPECT_TRUE(change->m_fpOnClick);
}

}  // namespace
}  // namespace fieldtest
