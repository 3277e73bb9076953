// The older HUD in the real field HUD scene: its lookups find the scene's sequences and
// pictures, its slots, views and buttons stay hidden while nothing drives it, and its
// views and scroll buttons are wired to the item list.
#include <gtest/gtest.h>

#include <string>

#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_Paint.h"
#include "field/interaction/scr_03_00_FieldCmn_UIMngCtrl_SelItem.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Button.h"
#include "tests/field/FieldCarouselSceneFixture.h"

namespace fieldtest {
namespace {

using Ui = scr_03_00_FieldCmn_UIMngCtrl;
using SelItem = scr_03_00_FieldCmn_UIMngCtrl_SelItem;
using Paint = scr_03_00_FieldCmn_UIMngCtrl_Paint;

class OlderHudScene : public CarouselSceneTest {
 protected:
  void SetUp() override {
    CarouselSceneTest::SetUp();
    older = engine::FindFirst<Ui>();
    list = engine::FindFirst<SelItem>();
    paint = engine::FindFirst<Paint>();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use the
    // three pointers without checking them.
    ASSERT_TRUE(older && list && paint);
  }
  // A node below the HUD scene's "Canvas_UI".
  engine::Node* At(const std::string& path) const {
    // Goes through the scene's roots by name, then follows the path below the match. A missing
    // root or path gives null, which the tests check before use.
    for (engine::Node* root : older->node()->GetScene()->RootNodes()) {
      if (root->Name() == Ui::STR_UI_ROOT_OBJ_NAME) return root->FindPath(path);
    }
    return nullptr;
  }
  // Lets a failed lookup show up as "none" in a comparison instead of dereferencing null.
  static std::string Name(const engine::Node* n) { return n ? n->Name() : "none"; }
  Ui* older = nullptr;
  SelItem* list = nullptr;
  Paint* paint = nullptr;
};

TEST_F(OlderHudScene, TheLookupsFindTheScenesSequencesAndPictures) {
  EXPECT_EQ(Name(older->GetItemSeqObj(0)), "seq_10_01_Icn_Get_Item_IN");
  EXPECT_EQ(Name(older->GetItemSeqObj(1)), "seq_10_01_Icn_Get_Item_OUT");
  EXPECT_EQ(older->GetItemSeqObj(2), nullptr);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The index counts from 0 and the scene's names from 1, so index 3 is the sequence ending in
    // 4.
    EXPECT_EQ(Name(older->GetPaintSeqObj(i)), "seq_10_01_Get_Paints_" + std::to_string(i + 1));
  }
  // Called for its side effect: looking up a paint's sequence also puts that paint's picture on
  // the scene's image.
  older->GetPaintSeqObj(1);
  engine::Node* paintPicture = At(Ui::kPaintImagePath);
  ASSERT_TRUE(paintPicture);
  EXPECT_EQ(NameOf(paintPicture->Get<engine::render::SpriteView>()->GetSprite()), "paint1");
  for (const char* path : {Ui::kPaintEffSNPath, Ui::kPaintEffLightPath}) EXPECT_TRUE(At(path)) << path;
  // The second argument is an item code; the picture set must be the very sprite the hub gives for
  // code 3.
  older->GetItemSeqObj(0, 3);
  engine::Node* itemPicture = At(Ui::kItemImagePath);
  ASSERT_TRUE(itemPicture);
  EXPECT_EQ(itemPicture->Get<engine::render::SpriteView>()->GetSprite(), hub->GetItemUIImageSprite(3));
}

TEST_F(OlderHudScene, NothingShowsWhileNothingDrivesIt) {
  // Frames run first, so the check covers what the components do on their own and not just the
  // state the scene was loaded in.
  RunFrames(2);
  for (const auto* slot : {&paint->DrawPaintObject_1, &paint->DrawPaintObject_2, &paint->DrawPaintObject_3,
                           &paint->DrawPaintObject_4}) {
    ASSERT_TRUE(slot->Get());
    EXPECT_FALSE(slot->Get()->IsOwnActive()) << slot->Get()->Name();
  }
  for (const auto& view : list->m_aryDrawItems) {
    ASSERT_TRUE(view.m_pRootObj && view.m_pDrawSelectObj && view.m_pDrawItemObj);
    EXPECT_FALSE(view.m_pRootObj->IsOwnActive());
  }
  EXPECT_FALSE(list->ScrollButton_L->IsOwnActive());
  EXPECT_FALSE(list->ScrollButton_R->IsOwnActive());
}

TEST_F(OlderHudScene, FiveItemsShowFourViewsAndTheButtonsWhichScrollTheList) {
  // Each add goes to the front, so adding from 5 down to 1 leaves the codes ascending. Five items
  // are one more than the four views can show, which brings up the scroll buttons.
  for (int code = 5; code >= 1; --code) list->AddItem(code);  // list 1, 2, 3, 4, 5
  RunFrames(1);
  for (const auto& view : list->m_aryDrawItems) EXPECT_TRUE(view.m_pRootObj->IsOwnActive());
  ASSERT_TRUE(list->ScrollButton_L->IsOwnActive());
  ASSERT_TRUE(list->ScrollButton_R->IsOwnActive());
  list->ScrollButton_R->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(list->m_iDrawItemOfs, 1);
  // The first click undoes the step to 1 and returns to 0; the second goes below 0 and wraps to
  // the last of five items, offset 4.
  list->ScrollButton_L->Get<engine::ui::Button>()->Click();
  list->ScrollButton_L->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(list->m_iDrawItemOfs, 4) << "down from 0 wraps to the last";
}

}  // namespace
}  // namespace fieldtest
