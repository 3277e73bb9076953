// The editor's seal actions in its scene over room No103: selecting cells, Make and Copy
// with their windows and the making overlay, Put of interiors, wallpapers and floors, and
// a put that places nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/scr_GameDataInfo.h"
#include "home/scr_01_02_RoomEditSealMakeWindowController.h"
#include "platform/core/Find.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "system/scr_10_00_SealMakeLoadingCtrl.h"
#include "tests/home/RoomEditSceneFixture.h"

namespace {
using namespace roomeditscene;
using Overlay = scr_10_00_SealMakeLoadingCtrl;

class RoomEditSealActionTest : public RoomEditSceneTest {
 protected:
  void SetUp() override {
    RoomEditSceneTest::SetUp();
    e = OpenEditor();
    ASSERT_TRUE(e);
    OpenSheets(*e);
  }
  void TearDown() override {
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    RoomEditSceneTest::TearDown();
  }
  scr_01_02_RoomEditSealMakeWindowController& Window() { return *e->m_SealMakeWindowCtrl; }
  static bool Usable(const engine::Ref<engine::ui::Button>& b) { return b->node()->IsOwnActive() && b->Interactable(); }

  Editor* e = nullptr;
};

TEST_F(RoomEditSealActionTest, TheSelectedCellClickedAgainClearsTheSelectionAndEmptiesTheWindow) {
  const std::string fan = Seal("Kit_00_Fan"), light = Seal("Kit_00_Light");
  Select(*e, fan);
  EXPECT_EQ(e->m_priv_NowSelectedOneSealCtrl.Get(), CellOf(*e, fan));
  EXPECT_TRUE(CellOf(*e, fan)->m_IsSealSelect);
  EXPECT_TRUE(Usable(Window().m_btn_Make));
  Select(*e, light);  // another cell: the first loses its look
  EXPECT_FALSE(CellOf(*e, fan)->m_IsSealSelect);
  EXPECT_EQ(e->m_priv_NowSelectedOneSealCtrl.Get(), CellOf(*e, light));
  Select(*e, light);  // the same again: nothing selected, the window empty
  EXPECT_EQ(e->m_priv_NowSelectedOneSealCtrl.Get(), nullptr);
  EXPECT_FALSE(CellOf(*e, light)->m_IsSealSelect);
  EXPECT_FALSE(Usable(Window().m_btn_Make));
  EXPECT_FALSE(Window().m_btn_Dupl->node()->IsOwnActive());
  EXPECT_FALSE(Window().m_btn_Put->Interactable());
}

TEST_F(RoomEditSealActionTest, MakeAndCopyRaiseHeldWhateverTheOverlayReports) {
  struct Case {
    const char* item;
    bool copy;
    R answer;
    Overlay::eRESULT overlay;  // what the making overlay reports (Make only)
    int held;                  // before
    int heldAfter;
    bool paid;                 // the costs were taken
  };
  const Case cases[] = {
      {"Kit_00_Fan", false, R::Ok, Overlay::eRESULT::Finish, 0, 1, true},
      {"Kit_00_Fan", false, R::Ok, Overlay::eRESULT::Error, 0, 1, true},
      {"Kit_00_Fan", false, R::Ok, Overlay::eRESULT::Cancel, 0, 1, true},
      {"Kit_00_Fan", false, R::Cancel, Overlay::eRESULT::Finish, 0, 0, false},
      {"Kit_00_Fan", true, R::Ok, Overlay::eRESULT::Finish, 1, 2, true},
      {"Kit_00_Fan", true, R::Back, Overlay::eRESULT::Finish, 1, 1, false},
      {"Wal_00_00", false, R::Ok, Overlay::eRESULT::Finish, 0, 1, false},  // free: nothing to pay
  };
  for (const Case& c : cases) {
    const std::string seal = Seal(c.item);
    SCOPED_TRACE(seal + (c.copy ? " copy " : " make ") + std::string(engine::EnumName(c.answer)) + " " +
                 std::string(engine::EnumName(c.overlay)));
    SetCounts(seal, c.held, 0);
    const int made = G()._order_GetMakeSealCount();
    const int pigment0 = G()._order_GetNowPigmentNum(0);
    int pigmentsBefore = 0, pigmentsAfter = 0;
    for (int p = 0; p < scr_GameDataInfo::kPigmentCount; ++p) pigmentsBefore += G()._order_GetNowPigmentNum(p);
    Select(*e, seal);
    if (c.copy) {
      e->_OnClick_SealDupl();
    } else {
      e->_OnClick_SealMake();
    }
    EXPECT_FALSE(e->m_IsClickEnable);
    Answer(c.answer);
    EXPECT_TRUE(e->m_IsClickEnable);  // whatever the answer
    if (!c.copy && c.answer == R::Ok) {
      // Take the overlay's report and end it with the row's result.
      Overlay* o = nullptr;
      ASSERT_TRUE(RunUntil([&] { return (o = engine::FindFirst<Overlay>()) != nullptr; }, 30));
      auto report = std::move(o->m_AtachCallBackHandller);
      o->m_AtachCallBackHandller = {};
      engine::Destroy(o->node());
      report(c.overlay);
    }
    RunFrames(2);
    EXPECT_EQ(CountsOf(seal).m_HaveNum, c.heldAfter);
    EXPECT_EQ(CountsOf(seal).m_UsedNum, 0);
    EXPECT_EQ(G()._order_GetMakeSealCount(), made + (c.heldAfter - c.held));
    for (int p = 0; p < scr_GameDataInfo::kPigmentCount; ++p) pigmentsAfter += G()._order_GetNowPigmentNum(p);
    EXPECT_EQ(pigmentsAfter < pigmentsBefore, c.paid);
    if (!c.paid) {
      EXPECT_EQ(G()._order_GetNowPigmentNum(0), pigment0);
    }
    // The made one's window shows held and one to put; the complete window goes by itself.
    if (Win* w = OpenWindow(10)) {
      engine::Ref<Win> gone(w);
      EXPECT_TRUE(RunUntil([&] { return !gone.Get(); }, kWindowFrames));
    }
    Select(*e, seal);  // clears it for the next row
  }
}

TEST_F(RoomEditSealActionTest, HeldStaysAtNineWhenACopyIsAskedAnyway) {
  const std::string fan = Seal("Kit_00_Fan");
  SetCounts(fan, 9, 0);
  Select(*e, fan);
  e->_OnClick_SealDupl();
  Answer(R::Ok);
  EXPECT_EQ(CountsOf(fan).m_HaveNum, 9);
  EXPECT_TRUE(e->m_IsClickEnable);
}

TEST_F(RoomEditSealActionTest, APutInteriorIsCountedOnceItStandsAndPastedUntilDropped) {
  const std::string fan = Seal("Kit_00_Fan");
  SetCounts(fan, 1, 0);
  Select(*e, fan);
  e->_OnClick_SealStick();
  EXPECT_FALSE(e->m_Button_Delete->Interactable());
  EXPECT_EQ(CountsOf(fan).m_UsedNum, 0);  // peeling: nothing stands yet
  ASSERT_TRUE(RunUntil([&] { return e->m_priv_EditCtrlStatus == Status::SealPaste; }, 120));
  EXPECT_EQ(CountsOf(fan).m_UsedNum, 1);
  ASSERT_EQ(Interiors().size(), 1u);
  Interior* pasted = Interiors().front();
  EXPECT_TRUE(pasted->_IsPasteNow());
  EXPECT_FALSE(e->m_Button_Change->Interactable());
  ASSERT_TRUE(RunUntil([&] { return e->m_IsClickEnable; }, 120));  // the paste's end
  // The player's tap on it drops it where it stands.
  Room* room = RoomNow();
  room->_InteriorPointerActionCallBackFunc(Room::PointerCode::Down, pasted, {0.0f, 0.0f});
  room->_InteriorPointerActionCallBackFunc(Room::PointerCode::Up, pasted, {0.0f, 0.0f});
  EXPECT_FALSE(pasted->_IsPasteNow());
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Status::SealMove);
  EXPECT_TRUE(e->m_Button_Change->Interactable());
  EXPECT_TRUE(Traced("roomedit put " + fan + " used 1"));
  EXPECT_TRUE(Traced("roomedit paste complete " + fan));
}

TEST_F(RoomEditSealActionTest, APutThatPlacesNothingShows138AndChangesNoCount) {
  struct Case {
    const char* name;
    std::function<void(Cell&)> spoil;
  };
  const Case cases[] = {
      // The cell's picture is far larger than the one placeability was judged with.
      {"picture too large to stand anywhere",
       [](Cell& c) {
         auto tex = std::make_shared<engine::render::Texture>("huge", 4, 4);
         c.m_ImgSprite = std::make_shared<engine::render::Sprite>("huge", tex, engine::Rect{0, 0, 4000, 4000});
       }},
      // No picture bound to the seal: placeability already says no.
      {"no picture bound", [](Cell&) { Info::_RefSprRsrcReset(); }},
  };
  const std::string fan = Seal("Kit_00_Fan");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCounts(fan, 1, 0);
    Select(*e, fan);
    c.spoil(*CellOf(*e, fan));
    const bool deleteWas = e->m_Button_Delete->Interactable();
    e->_OnClick_SealStick();
    Win* w = OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->m_AtachButton_Cancel.Get(), nullptr);  // OK only
    EXPECT_TRUE(e->m_IsClickEnable);
    EXPECT_EQ(e->m_Button_Delete->Interactable(), deleteWas);
    EXPECT_EQ(CountsOf(fan).m_UsedNum, 0);
    EXPECT_EQ(CountsOf(fan).m_HaveNum, 1);
    RunFrames(2);
    EXPECT_TRUE(Interiors().empty());
    Answer(R::Ok);
    Select(*e, fan);
  }
}

TEST_F(RoomEditSealActionTest, AWallpaperPutSwapsTheUsesOnlyWhenItChangesTheWall) {
  struct Case {
    const char* before;  // on the wall
    const char* put;
    int beforeUsedAfter, putUsedAfter;
  };
  // Both start at used 1, held 2.
  const Case cases[] = {
      {"Wal_00_00", "Wal_00_01", 0, 2},
      {"Wal_00_01", "Wal_00_01", 1, 1},  // the same wallpaper: nothing moves
  };
  for (const Case& c : cases) {
    const std::string before = Seal(c.before), put = Seal(c.put);
    SCOPED_TRACE(before + " -> " + put);
    ASSERT_TRUE(RoomNow()->_ReqChangeWallSeal(Info::_GetSearchSealDataInfo(before)));
    RunFrames(1);
    SetCounts(before, 2, 1);
    SetCounts(put, 2, 1);
    Select(*e, put);
    Put(*e);
    EXPECT_EQ(WallOf(*RoomNow()), put);
    EXPECT_EQ(CountsOf(before).m_UsedNum, c.beforeUsedAfter);
    EXPECT_EQ(CountsOf(put).m_UsedNum, c.putUsedAfter);
    EXPECT_EQ(e->m_priv_EditCtrlStatus, Status::SealMove);  // the sheets slid out
    e->_SealSelectedClear();  // a put keeps the selection
    OpenSheets(*e);
  }
}

TEST_F(RoomEditSealActionTest, AFloorPutWithoutAPictureChangesNothing) {
  const std::string floor = Seal("Flo_00_01");
  SetCounts(floor, 1, 0);
  Select(*e, floor);
  Info::_RefSprRsrcReset();  // the floor's picture is no longer bound
  const auto* floorBefore = RoomNow()->_GetNowFloorBaseCtrl();
  e->_OnClick_SealStick();
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(CountsOf(floor).m_UsedNum, 0);
  EXPECT_TRUE(e->m_IsClickEnable);
  EXPECT_EQ(RoomNow()->_GetNowFloorBaseCtrl(), floorBefore);
}

TEST_F(RoomEditSealActionTest, CellsTheCatalogueLacksAndPutsWithoutASelectionDoNothing) {
  engine::Node* stray = engine::Node::Create("spr_01_01_Img_Itr_NoSuchSeal", e->node());
  Cell* bad = stray->Add<scr_01_02_OneSealCtylTypeItrl>().Get();
  e->_OneSealMakeEditActioCallBackFunc(Code::ClickSelect, bad);
  EXPECT_EQ(e->m_priv_NowSelectedOneSealCtrl.Get(), nullptr);
  e->_OnClick_SealStick();
  e->_OnClick_SealDupl();
  EXPECT_TRUE(e->m_IsClickEnable);  // Copy without a seal opens the gate again
  EXPECT_EQ(OpenWindow(10), nullptr);
  EXPECT_TRUE(Interiors().empty());
}

}  // namespace
