// The closet and the sketch book from their scenes over the menu bar: the grid as the
// costume states make it, a decision on a NEW icon, a locked icon, the sketch book's
// motions and rate; and the base's Scroll over synthetic layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/models/CharaModels.h"
#include "content/scenes/MenuPopups.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "screens/scr_10_08_ClosetController.h"
#include "screens/scr_10_08_ClosetIcon.h"
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"
#include "screens/scr_10_14_SketchBookController.h"
#include "tests/screens/MenuBarFixture.h"

namespace {
using namespace menubartest;
using Closet = scr_10_08_ClosetController;
using Book = scr_10_14_SketchBookController;
using List = scr_10_08_14_IconListCtrl;
using Icon = scr_10_08_ClosetIcon;
using Touch = scr_10_08_ClosetTouchObjectCtrl;
using Model = CharaModelCatalogue::eCharaModelID;
using Motion = CharaModelCatalogue::eCharaMotionID;
using State = scr_GameDataInfo::eCLOTH_STATE_LIST;

// Registers models, textures, icons and both scenes, then puts the game data in its starting
// state. A test changes costume flags on top of that and opens a scene afterwards, because the
// grid is built from the flags as they are when it opens. From there it clicks through the touch
// objects of the icons and reads the controller's state.
class ClosetControllerTest : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    content::RegisterCharaModels();
    content::RegisterCharaTextures();
    content::RegisterCharaIconSheets();
    content::RegisterCharaAnimator();
    content::RegisterIconTemplate();
    content::RegisterClosetScene();
    content::RegisterSketchBookScene();
    // Comes before the tests set their flags, which would otherwise be set on data not yet started
    // up.
    G()._StartUpDataSet();
  }
  template <typename T>
  T* Open(const char* scene) {
    engine::Scenes::Load(scene);
    T* c = nullptr;
    // The predicate stores the controller it finds, and && keeps the list from being read while
    // there is none. An empty list still counts as not ready.
    EXPECT_TRUE(RunUntil([&] { return (c = engine::FindFirst<T>()) && !c->m_IconList.empty(); }, 60));
    RunFrames(1);
    return c;
  }
  static std::vector<int> Ids(List* l) {
    std::vector<int> out;
    // Keeps the order of the grid, so a test can check the sorting and not just the contents.
    for (auto& i : l->m_IconList) out.push_back(static_cast<int>(i->m_ModelId));
    return out;
  }
  static int OpenCount(List* l) {
    int n = 0;
    for (auto& i : l->m_IconList) n += i->node()->FindInSubtree<Touch>(true)->m_IsOpen;
    return n;
  }
  // Searches by the icon's stored position, not by its index in the list, and gives null when no
  // icon has it.
  static Touch* TouchOf(List* l, int pos) {
    for (auto& i : l->m_IconList) {
      Touch* t = i->node()->FindInSubtree<Touch>(true);
      if (t->m_Pos == pos) return t;
    }
    return nullptr;
  }
};

// The nine locked Shop costumes are left out of the grid: 54 - 9 = 45. Of these the nine Default
// ones are open, and 9 of 45 is 20 percent.
TEST_F(ClosetControllerTest, WithEveryShopCostumeLockedTheGridHolds45IconsAndTheRateReads20) {
  Closet* c = Open<Closet>("scn_10_08_Closet");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_IconList.size(), 45u);
  EXPECT_EQ(OpenCount(c), 9);
  EXPECT_EQ(c->m_GetRateNumCtrl->m_iNumber, 20);
}

// Once owned, Shop costumes are added behind the others although their ids lie in the middle: 0 to
// 36, 46 to 53, then 37 to 45.
TEST_F(ClosetControllerTest, OwnedShopCostumesFollowThe45WithNewMarksAndPrefixedNumbers) {
  for (int id = 37; id <= 45; ++id) G()._order_SetClothesOpenFlag(static_cast<Model>(id), State::NEW);
  Closet* c = Open<Closet>("scn_10_08_Closet");
  ASSERT_NE(c, nullptr);
  std::vector<int> expected;
  for (int id = 0; id <= 36; ++id) expected.push_back(id);
  for (int id = 46; id <= 53; ++id) expected.push_back(id);
  for (int id = 37; id <= 45; ++id) expected.push_back(id);
  EXPECT_EQ(Ids(c), expected);
  EXPECT_EQ(OpenCount(c), 18);
  // Now 18 icons are open, but the rate still stands at 9 of 45, so the Shop costumes count
  // neither as owned nor in the total.
  EXPECT_EQ(c->m_GetRateNumCtrl->m_iNumber, 20);
  for (auto& i : c->m_IconList) {
    const int id = static_cast<int>(i->m_ModelId);
    SCOPED_TRACE(id);
    if (id < 37 || id > 45) continue;
    EXPECT_TRUE(i->IsNewMarkShown());
    EXPECT_EQ(i->m_NoNumCtrl->NumOfDigits, 1);
    // One Shop costume has a prefix of its own; the other eight share EX.
    EXPECT_EQ(i->m_NoNumCtrl->BefChar, i->m_ModelId == Model::_02_Nmk ? scr_10_00_CmnNumBaseControl::eBEF_CHAR::SP
                                                                       : scr_10_00_CmnNumBaseControl::eBEF_CHAR::EX);
  }
}

TEST_F(ClosetControllerTest, ANewIconShowsItsModelTurnsOpenAndHidesItsMarkWithoutSaving) {
  G()._order_SetClothesOpenFlag(Model::_03_Rai, State::NEW);
  Closet* c = Open<Closet>("scn_10_08_Closet");
  ASSERT_NE(c, nullptr);
  Touch* locked = TouchOf(c, 2);
  ASSERT_NE(locked, nullptr);
  ASSERT_FALSE(locked->m_IsOpen);
  // A click on a locked icon must leave the costume shown as it was.
  locked->_TargetOnPointerClick();
  EXPECT_EQ(c->m_eNowCharaModelID, Model::_00_Def);
  // Taken after the set up, so only a commit made by the click below would change it.
  const int commits = store.commits;
  Touch* fresh = TouchOf(c, 1);
  ASSERT_NE(fresh, nullptr);
  // Kept only to compare addresses; the old model may be gone after the click, so it must not be
  // used.
  engine::Node* before = c->m_NowPreviewModelObject.Get();
  fresh->_TargetOnPointerClick();
  EXPECT_EQ(c->m_eNowCharaModelID, Model::_03_Rai);
  EXPECT_NE(c->m_NowPreviewModelObject.Get(), before);
  // Looking at the costume is enough to turn NEW into OPEN, in memory only.
  EXPECT_EQ(G()._order_GetClothesOpenFlag(Model::_03_Rai), State::OPEN);
  EXPECT_FALSE(c->m_IconList[1]->IsNewMarkShown());
  EXPECT_TRUE(c->m_IconList[1]->IsCursorShown());
  EXPECT_EQ(store.commits, commits);
}

// The shop's closed action: the same locked count leaves the grid alone; one more unlocked
// Shop costume rebuilds it, and the cursor comes back to the chosen costume a frame later.
TEST_F(ClosetControllerTest, AShopThatUnlockedACostumeRebuildsTheGridAndTheCursorReturnsAFrameLater) {
  G()._order_SetClothesOpenFlag(Model::_03_Rai, State::OPEN);
  Closet* c = Open<Closet>("scn_10_08_Closet");
  ASSERT_NE(c, nullptr);
  TouchOf(c, 1)->_TargetOnPointerClick();
  // Stands in for opening the shop, which notes how many Shop costumes are locked at that moment.
  c->OpenShopCloCount = Closet::ShopCloLockCount();
  engine::Ref<Icon> first = c->m_IconList.front();
  c->_ClosetShopCallBackFunc();
  // The same icon object is still in front, so the grid was not built again.
  EXPECT_EQ(c->m_IconList.front(), first);
  EXPECT_EQ(c->m_nowstep, Closet::STEP_TYPE::NONE);

  // One costume fewer is locked than the number noted, and the grid grows from 45 to 46.
  G()._order_SetClothesOpenFlag(Model::_06_One, State::NEW);
  c->_ClosetShopCallBackFunc();
  EXPECT_EQ(c->m_nowstep, Closet::STEP_TYPE::RESET_WAIT);
  EXPECT_FALSE(c->m_IsClickEnable);
  EXPECT_EQ(c->m_IconList.size(), 46u);
  // The new icons carry no cursor yet, and clicks are off until the waiting step has run.
  for (auto& i : c->m_IconList) EXPECT_FALSE(i->IsCursorShown());
  RunFrames(1);
  EXPECT_EQ(c->m_nowstep, Closet::STEP_TYPE::NONE);
  EXPECT_TRUE(c->m_IsClickEnable);
  EXPECT_EQ(c->m_eNowCharaModelID, Model::_03_Rai);
  EXPECT_TRUE(c->m_IconList[1]->IsCursorShown());
}

class SketchBookControllerTest : public ClosetControllerTest {};

// Also checks the two crossed motions from the click to the animator: position 1 plays idle 4 and
// position 4 plays idle 1.
TEST_F(SketchBookControllerTest, TheSketchBookListsElevenMotionsAndPlaysTheirIdles) {
  Book* b = Open<Book>("scn_10_14_SketchBook");
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->m_IconList.size(), 11u);
  // 11 of the 12 motion rows make 91.67 percent, shown without the fraction.
  EXPECT_EQ(b->m_GetRateNumCtrl->m_iNumber, 91);
  EXPECT_FALSE(G()._order_GetSketchBookNewMark());
  auto* animator = b->m_NowPreviewModelObject->FindInSubtree<engine::anim::Animator>(true);
  ASSERT_NE(animator, nullptr);
  TouchOf(b, 1)->_TargetOnPointerClick();
  EXPECT_EQ(animator->GetInt("iIdlePtn"), 4);
  TouchOf(b, 4)->_TargetOnPointerClick();
  EXPECT_EQ(animator->GetInt("iIdlePtn"), 1);
  EXPECT_EQ(b->m_eNowCharaMotionID, Motion::_04_LOOK);
}

TEST(IconListCtrlTouch, TheDebugLineJoinsTheDeclaredNames) {
  EXPECT_EQ(Touch::DebugLine(Model::_09_kit, Motion::_00_Def), "_09_kit:_00_Def");
}

// Scroll over a synthetic layout: rows 200 apart (icons 180 high, spacing 20), 600 in view.
class IconListCtrlScroll : public wftest::EngineTest {
 protected:
  // Adds nothing; it lets the common list run on a node without a closet or a sketch book around
  // it.
  struct Probe : List {};
  void Build(int icons) {
    engine::Node* root = engine::Node::Create("List");
    list = root->Add<Probe>().Get();
    engine::Node* view = engine::Node::Create("View", root);
    auto* viewRect = view->Add<engine::ui::RectLayout>().Get();
    viewRect->SetSize({400, 600});
    auto* scroll = view->Add<engine::ui::ScrollView>().Get();
    engine::Node* content = engine::Node::Create("Content", view);
    auto* contentRect = content->Add<engine::ui::RectLayout>().Get();
    // Stretched across the top edge with the pivot up there, so the width follows the view and the
    // height comes from the size set below.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    // Two icons to a row, rounded up: 5 icons make 3 rows.
    const int rows = icons / 2 + icons % 2;
    contentRect->SetSizeDelta({0, 200.0f * float(rows)});
    engine::ui::RectLayout* icon = nullptr;
    for (int i = 0; i < icons; ++i) {
      auto* r = engine::Node::Create("Icon", content)->Add<engine::ui::RectLayout>().Get();
      r->SetSize({180, 180});
      // The first icon is the one the list measures its row height by; it stays null when there
      // are none.
      if (!icon) icon = r;
    }
    scroll->SetContent(contentRect);
    scroll->SetHorizontal(false);
    list->m_ScrollRect = scroll;
    list->m_ScrollRectTransform = viewRect;
    list->m_IconRect = icon;
    list->m_AtachIconPoint = content;
    list->m_ContentSpacingY = 20.0f;
    // One frame for the layout before a position is read or set.
    RunFrames(1);
  }
  Probe* list = nullptr;
};

TEST_F(IconListCtrlScroll, ARowBelowTheViewIsBroughtToItsBottomEdge) {
  Build(20);  // 10 rows: range 2000 - 600
  list->m_ScrollRect->SetVerticalPosition(1.0f);
  list->Scroll(5);
  // Position 1 is the top. Row 5 ends at 200 * 6 = 1200, so the content moves up by 1200 - 600 =
  // 600 of a range of 1400, which gives about 0.571.
  EXPECT_NEAR(list->m_ScrollRect->VerticalPosition(), 1.0f - (200.0f * 6 - 600.0f) / 1400.0f, 1e-3f);
  list->Scroll(0);
  EXPECT_NEAR(list->m_ScrollRect->VerticalPosition(), 1.0f, 1e-3f);
}

TEST_F(IconListCtrlScroll, AGridThatFitsItsViewLeavesThePositionAlone) {
  // 6 and 5 icons both make three rows, exactly the 600 in view, so the range to scroll is 0 and
  // dividing by it would give NaN. With 0 icons there is no icon to measure either.
  for (int icons : {6, 5, 0}) {
    SCOPED_TRACE(icons);
    Build(icons);
    const float before = list->m_ScrollRect->VerticalPosition();
    list->Scroll(2);
    EXPECT_FALSE(std::isnan(list->m_ScrollRect->VerticalPosition()));
    EXPECT_EQ(list->m_ScrollRect->VerticalPosition(), before);
  }
}

}  // namespace
