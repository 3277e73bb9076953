// The older field HUD: the item list's views, offset, selection and scroll buttons, and
// the lookup of its get-item sequence objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_Paint.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_SelItem.h"
#include "field/interaction/scr_03_96_StageInfoCtrl.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldHubFixture.h"

namespace {

using SelItem = scr_03_00_FieldCmn_UIMngCtrl_SelItem;
using Ui = scr_03_00_FieldCmn_UIMngCtrl;

// Builds one item list with two scroll buttons and four views on a real node tree, then lets
// frames run so that lookups and drawing happen inside the components' own updates. The list tests
// fill it, scroll, select or use an item, and read the result either straight from the list's
// fields or from which nodes are active after a frame. The last tests leave the list alone and set
// up their own UI node, stage info and paint slots on the same stage. Nodes and slots are in place
// before the frame that first uses them.
class OlderHud : public fieldtest::FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    engine::Node* root = engine::Node::Create("Canvas_UI");
    list = engine::Node::Create("SelItem", root)->Add<SelItem>().Get();
    list->ScrollButton_L = engine::Node::Create("btn_L", root);
    list->ScrollButton_R = engine::Node::Create("btn_R", root);
    std::vector<engine::Ref<engine::Node>*> slots = {&list->DrawItemObject_0, &list->DrawItemObject_1,
                                                     &list->DrawItemObject_2, &list->DrawItemObject_3};
    for (auto* slot : slots) {
      engine::Node* view = engine::Node::Create("View", root);
      // The child under this name is the selection mark that the tests later read as
      // m_pDrawSelectObj, so the name has to come from the list's own constant.
      engine::Node::Create(SelItem::kSelectObjName, view);
      engine::Node::Create("Picture", view)->Add<engine::render::SpriteView>();
      *slot = view;
    }
    // This frame runs only after both buttons and all four slots are assigned, so the list's first
    // update meets no empty slot. The list is still empty here, which leaves the views inactive.
    RunFrames(1);
  }
  void Fill(int count) {
    // New codes go to the front of the list, so the highest is added first: Fill(3) adds 103, 102,
    // 101 and the list reads 101, 102, 103. Fill(0) adds nothing.
    for (int code = count; code >= 1; --code) list->AddItem(100 + code);  // list: 101, 102, ...
  }
  // The code each view shows, by selecting it.
  std::vector<int> Shown() {
    std::vector<int> codes;
    // Clicking goes through the list's own step from view to item, so the scroll offset is part of
    // the answer. Each click replaces the selection made by the one before.
    for (int v = 0; v < SelItem::kViewCount; ++v) {
      list->OnClick_SelItem(v);
      codes.push_back(list->GetSelItemCode());
    }
    // The probing clicks leave the last view selected. Clearing that means a caller who needs a
    // selection must make it again after this call.
    list->m_iSelItemIdx = -1;
    return codes;
  }
  SelItem* list = nullptr;
};

struct ScrollCase {
  const char* name;
  int count;
  int from;
  // 0 raises the offset by one and 1 lowers it by one.
  int dir;
  int to;
};
class OlderHudScroll : public OlderHud, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(OlderHudScroll, TheOffsetMovesAndWraps) {
  const ScrollCase& c = GetParam();
  SCOPED_TRACE(c.name);
  Fill(c.count);
  list->m_iDrawItemOfs = c.from;
  // A selection is planted first so that the -1 checked below shows the scroll dropping it, in the
  // empty list too.
  list->m_iSelItemIdx = 0;
  list->OnClick_ScollBtn(c.dir);
  EXPECT_EQ(list->m_iDrawItemOfs, c.to);
  EXPECT_EQ(list->m_iSelItemIdx, -1);
}

// With five items the offsets run from 0 to 4: 4 + 1 reaches the count and becomes 0, while 0 - 1
// becomes 4. With no items there is no last index to wrap to, so the offset must stay 0 and not
// become -1.
INSTANTIATE_TEST_SUITE_P(Rows, OlderHudScroll,
                         ::testing::Values(ScrollCase{"up", 5, 0, 0, 1}, ScrollCase{"up wraps at the count", 5, 4, 0, 0},
                                           ScrollCase{"down", 5, 3, 1, 2},
                                           ScrollCase{"down from 0 to the last", 5, 0, 1, 4},
                                           ScrollCase{"empty list stays at 0", 0, 0, 1, 0}));

TEST_F(OlderHud, FiveItemsScrolledOnceUpShowItemsOneToFourWithBothButtons) {
  Fill(5);
  list->OnClick_ScollBtn(0);
  // At offset 1 view v shows index 1 + v, so view 3 shows index 4, which is code 105. Five items
  // in four views fill them without wrapping.
  EXPECT_EQ(Shown(), (std::vector<int>{102, 103, 104, 105}));
  // Shown left nothing selected, so view 3 is clicked again, and the frame after it brings the
  // selection marks up to date.
  list->OnClick_SelItem(3);
  RunFrames(1);
  EXPECT_TRUE(list->ScrollButton_L->IsOwnActive());
  EXPECT_TRUE(list->ScrollButton_R->IsOwnActive());
  for (int v = 0; v < SelItem::kViewCount; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(list->m_aryDrawItems[v].m_pRootObj->IsOwnActive());
    EXPECT_EQ(list->m_aryDrawItems[v].m_pDrawSelectObj->IsOwnActive(), v == 3);
  }
}

TEST_F(OlderHud, ViewsPastTheCountAreHiddenAndTheButtonsOnlyShowPastFourItems) {
  // 4 is the largest count that fits the four views without scrolling, and 5 the first that needs
  // the buttons. With 5 items v < count holds for all four views.
  for (int count : {0, 2, 4, 5}) {
    SCOPED_TRACE(count);
    // Fill adds to what is already there, so without this the codes of the previous pass would
    // still be in the list.
    list->m_aryItemList.clear();
    Fill(count);
    RunFrames(1);
    for (int v = 0; v < SelItem::kViewCount; ++v) {
      EXPECT_EQ(list->m_aryDrawItems[v].m_pRootObj->IsOwnActive(), v < count);
    }
    EXPECT_EQ(list->ScrollButton_L->IsOwnActive(), count > 4);
    EXPECT_EQ(list->ScrollButton_R->IsOwnActive(), count > 4);
  }
}

TEST_F(OlderHud, NothingIsDrawnBeforeTheStageLoadIsComplete) {
  // The state is changed before the items are added, so no frame sees a filled list on a completed
  // stage.
  stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING;
  Fill(3);
  RunFrames(1);
  EXPECT_FALSE(list->m_aryDrawItems[0].m_pRootObj->IsOwnActive());  // as the empty list left it
  stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE;
  RunFrames(1);
  // The same three items appear without being added again. View 2 holds the third of them.
  EXPECT_TRUE(list->m_aryDrawItems[2].m_pRootObj->IsOwnActive());
}

TEST_F(OlderHud, UseItemRemovesTheSelectionAndWithoutOneChangesNothing) {
  Fill(5);
  list->m_iDrawItemOfs = 2;
  // Nothing is selected yet, so the five items and the offset of 2 must both come through
  // unchanged.
  list->UseItem();
  EXPECT_EQ(list->m_aryItemList.size(), 5u);
  EXPECT_EQ(list->m_iDrawItemOfs, 2);
  list->SelectItemCode(102);
  // Stops the test if the selection failed, because the next UseItem would then just repeat the
  // case without a selection.
  ASSERT_EQ(list->GetSelItemCode(), 102);
  list->UseItem();
  EXPECT_EQ(list->m_aryItemList, (std::vector<int>{101, 103, 104, 105}));
  EXPECT_EQ(list->m_iDrawItemOfs, 1);
  // A code of 0 stands for no selection: using an item does not pass the selection on to a
  // neighbour.
  EXPECT_EQ(list->GetSelItemCode(), 0);
}

TEST_F(OlderHud, SelectItemCodeExAddsAnAbsentCodeAtTheFront) {
  Fill(2);
  // The plain call neither adds an unknown code nor selects anything. The EX call below selects
  // 102 where it stands, at index 1, and inserts only the absent 999, which becomes index 0.
  list->SelectItemCode(999);
  EXPECT_EQ(list->GetSelItemCode(), 0);
  list->SelectItemCodeEX(102);
  EXPECT_EQ(list->m_iSelItemIdx, 1);
  list->SelectItemCodeEX(999);
  EXPECT_EQ(list->m_aryItemList.front(), 999);
  EXPECT_EQ(list->m_iSelItemIdx, 0);
}

TEST_F(OlderHud, ItemSequenceObjectsAreTheLastFoundAndOnlyForInAndOut) {
  Ui* ui = engine::Node::Create("UIMng")->Add<Ui>().Get();
  // Both IN nodes have the same name but separate parents, so a search by name has two candidates
  // and must settle on the later one.
  engine::Node* first = engine::Node::Create("seq_10_01_Icn_Get_Item_IN", engine::Node::Create("Sequence"));
  engine::Node* last = engine::Node::Create("seq_10_01_Icn_Get_Item_IN", engine::Node::Create("Sequence"));
  // OUT sits under the first parent, so the lookup cannot simply take the last Sequence node and
  // search its children.
  engine::Node* out = engine::Node::Create("seq_10_01_Icn_Get_Item_OUT", first->Parent());
  RunFrames(1);
  // Confirms that the two Create calls gave two nodes, without which the check for the last one
  // would prove nothing.
  EXPECT_NE(first, last);
  EXPECT_EQ(ui->GetItemSeqObj(0), last);
  EXPECT_EQ(ui->GetItemSeqObj(1), out);
  EXPECT_EQ(ui->GetItemSeqObj(2), nullptr);
  EXPECT_EQ(ui->GetItemSeqObj(-1), nullptr);
}

TEST_F(OlderHud, PaintSequenceObjectsTakeTheStagePaintOnlyOnImagesThatExist) {
  auto* info = engine::Node::Create("StageInfo")->Add<scr_03_96_StageInfoCtrl>().Get();
  auto sprite = std::make_shared<engine::render::Sprite>("paint", nullptr, engine::Rect{0, 0, 4, 4});
  auto material = engine::render::Material::Create("paint");
  // Only index 1 of the picture and material lists is filled, and the matching sequence node ends
  // in _2: indexes count from 0, node names from 1.
  info->PaintObjectListEX[1] = sprite;
  info->PaintMaterialList[1] = material;
  stage->StageCommonInfo = info;
  Ui* ui = engine::Node::Create("UIMng")->Add<Ui>().Get();
  engine::Node* seq = engine::Node::Create("seq_10_01_Get_Paints_2", engine::Node::Create("Sequence"));
  engine::Node* canvas = engine::Node::Create("Canvas_UI");
  // Walks a path below the canvas one part at a time, creating the nodes that are missing, and
  // puts a SpriteView on the last. For "A/B" the first pass takes "A" and moves to position 2; the
  // second finds no further slash, takes "B" and ends the loop.
  auto Image = [&](const char* path) {
    engine::Node* n = canvas;
    std::string p = path;
    for (size_t at = 0; at != std::string::npos;) {
      const size_t slash = p.find('/', at);
      const std::string part = p.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
      // An existing node is reused, so parts common to both image paths stay one branch and are
      // not built twice.
      engine::Node* next = n->FindPath(part);
      n = next ? next : engine::Node::Create(part, n);
      at = slash == std::string::npos ? slash : slash + 1;
    }
    return n->Add<engine::render::SpriteView>().Get();
  };
  auto* picture = Image(Ui::kPaintImagePath);
  auto* sn = Image(Ui::kPaintEffSNPath);  // the light image is missing
  RunFrames(1);
  // Index 0 is asked first, while the picture is still bare, to show that a failed lookup assigns
  // no sprite. The call for index 1 sets it, so the order of these checks matters.
  EXPECT_EQ(ui->GetPaintSeqObj(0), nullptr);
  EXPECT_EQ(picture->GetSprite(), nullptr);
  EXPECT_EQ(ui->GetPaintSeqObj(1), seq);
  EXPECT_EQ(picture->GetSprite(), sprite);
  EXPECT_EQ(sn->SharedMaterial(), material);
  EXPECT_EQ(ui->GetPaintSeqObj(4), nullptr);
}

TEST_F(OlderHud, APaintSlotShowsOnceReceivedWithTheStagePicture) {
  auto* info = engine::Node::Create("StageInfo")->Add<scr_03_96_StageInfoCtrl>().Get();
  auto sprite = std::make_shared<engine::render::Sprite>("paint", nullptr, engine::Rect{0, 0, 4, 4});
  info->PaintObjectListEX[2] = sprite;
  stage->StageCommonInfo = info;
  auto* paint = engine::Node::Create("Paint")->Add<scr_03_00_FieldCmn_UIMngCtrl_Paint>().Get();
  // These point at the component's own fields, so the loop below fills them and the final check
  // reads the same slots back.
  std::vector<engine::Ref<engine::Node>*> slots = {&paint->DrawPaintObject_1, &paint->DrawPaintObject_2,
                                                   &paint->DrawPaintObject_3, &paint->DrawPaintObject_4};
  for (auto* slot : slots) {
    engine::Node* root = engine::Node::Create("Slot");
    engine::Node::Create("Frame", root);
    engine::Node::Create("Picture", root)->Add<engine::render::SpriteView>();
    *slot = root;
  }
  RunFrames(1);
  // IDX_3 belongs to slot index 2, the one index for which the stage has a picture. NONE must not
  // show a further slot.
  paint->GetPaint(scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::IDX_3);
  paint->GetPaint(scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE::NONE);
  RunFrames(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slots[i]->Get()->IsOwnActive(), i == 2) << i;
  EXPECT_EQ(paint->m_aryDrawPaints[2].m_pDrawPaintObj->Get<engine::render::SpriteView>()->GetSprite(), sprite);
}

}  // namespace
