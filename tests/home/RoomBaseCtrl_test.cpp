// The room model: layer bases, the rebuild from a saved layout and the layout read back,
// bad layout entries, wallpaper and floor changes, clearing and the modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_00_RoomCharaControl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "platform/render/SpriteView.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;

using RoomBaseCtrl = RoomTest;

TEST_F(RoomBaseCtrl, CreationMakesTheBasesUnderInteriorAndShowsTheSavedPapers) {
  // The names are saved before the room is made, because the room takes its papers from the game
  // data while being built.
  G()._gdiUtil_SetWallSealName(0, Seal("Wal_01_02"));
  G()._gdiUtil_SetFloorSealName(0, Seal("Flo_03_04"));
  Room* room = MakeRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->node()->Tag(), "RoomBaseCtrlObject");
  engine::Node* interior = room->node()->FindPath("Interior");
  ASSERT_TRUE(interior);
  const std::vector<std::string> names = {"BaseWall",      "BaseFloor",     "Unknow",        "Wall",    "FloorPiece_01",
                                          "FloorPiece_02", "FloorPiece_03", "FloorPiece_04", "Ceiling", "NoPlace"};
  // The count is asserted first so that each Child(i) below is in range. The two paper bases come
  // first, then the eight layer bases.
  ASSERT_EQ(interior->ChildCount(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(interior->Child(i)->Name(), names[i]);
  EXPECT_EQ(interior->Child(0)->LocalPosition(), engine::Vec3(0, 1.065f, -0.1f));
  EXPECT_EQ(interior->Child(1)->LocalPosition(), engine::Vec3(0, -1.815f, -0.1f));
  // Layer i is child 2 + i and lies at z = -i: Wall is layer 1, child 3 at z -1, and NoPlace is
  // layer 7, child 9 at z -7.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(room->m_ArryItrSetBase[static_cast<std::size_t>(i)].Get(), interior->Child(2 + static_cast<std::size_t>(i)));
    EXPECT_EQ(interior->Child(2 + static_cast<std::size_t>(i))->LocalPosition(), engine::Vec3(0, 0, -float(i)));
  }
  ASSERT_TRUE(room->_GetNowWallBaseCtrl());
  EXPECT_EQ(room->_GetNowWallBaseCtrl()->node()->Name(), Seal("Wal_01_02"));
  // The shown wallpaper hangs under the paper base, apart from the interior layers.
  EXPECT_EQ(room->_GetNowWallBaseCtrl()->node()->Parent(), room->m_PaperWallBase.Get());
  ASSERT_TRUE(room->_GetNowFloorBaseCtrl());
  EXPECT_EQ(room->_GetNowFloorBaseCtrl()->m_AtachSealDataInfo, Record("Flo_03_04"));
}

// A bookshelf (set points 3, 6, -1) with two books and a chair, a wall shelf with a book,
// a floor cover and a ceiling light.
Layout Fixture() {
  // The heights follow the set points: the bookshelf stands at y 3, so 3 and 6 put the books at 6
  // and 9, and the chair at 12 is on its top, set point -1. Children use the layer of their
  // support.
  return {
      Put("Bed_00_Shelf_A", Layer::Wall, 20, 8, false, {Put("Bed_00_Book", Layer::Wall, 21, 10)}),
      Put("Stu_02_Bookshelf", Layer::FloorPiece_01, 10, 3, false,
          {Put("Bed_00_Book", Layer::FloorPiece_01, 10, 6), Put("Stu_00_Book_B", Layer::FloorPiece_01, 13, 9, true),
           Put("Bed_00_Chair", Layer::FloorPiece_01, 11, 12)}),
      Put("Bed_00_Rug", Layer::FloorPiece_03, 2, 1),
      Put("Bed_01_Light", Layer::Ceiling, 16, 14, true),
  };
}

TEST_F(RoomBaseCtrl, ARebuiltLayoutReadsBackAsTheSameTree) {
  const Layout saved = Fixture();
  Room* room = MakeRoom(saved);
  ASSERT_TRUE(room);
  // Two for the wall shelf, four for the bookshelf, then the rug and the light.
  EXPECT_EQ(Interiors(*room).size(), 8u);
  const Layout back = room->_GetSearchSealSetteingInfo();
  // Compared as text because the layouts hold pointers; equal text means the same seals, cells,
  // layers and nesting.
  EXPECT_EQ(Describe(back), Describe(saved));
  // And once more from what the room gave.
  Room* again = MakeRoom(back, RoomId::No103);
  ASSERT_TRUE(again);
  EXPECT_EQ(Describe(again->_GetSearchSealSetteingInfo()), Describe(saved));
}

// A skipped support must take its book with it, while the entry after it is still built. Unknow,
// an unknown name and a missing picture are passed over quietly; a layer number outside the enum
// also logs a warning.
TEST_F(RoomBaseCtrl, BadEntriesAreSkippedWithWhatStandsOnThem) {
  struct Row {
    const char* name;
    SettingPtr bad;
    bool warns;
  };
  // Table and book share the layer under test, so a book that survived its table would show up in
  // the read-back text.
  auto on = [](Layer layer) {
    return Put("Bed_00_Table", layer, 4, 3, false, {Put("Bed_00_Book", layer, 4, 6)});
  };
  const Row rows[] = {
      {"UnknowLayer", on(Layer::Unknow), false},
      {"LayerEight", on(static_cast<Layer>(8)), true},
      {"LayerMinusOne", on(static_cast<Layer>(-1)), true},
      {"LayerIntMax", on(static_cast<Layer>(2147483647)), true},
      {"UnknownName", Put("Bed_00_Sofa", Layer::FloorPiece_01, 4, 3, false, {Put("Bed_00_Book", Layer::FloorPiece_01, 4, 6)}),
       false},
      {"NoPicture", Put("Bed_00_Bed", Layer::FloorPiece_01, 4, 3, false, {Put("Bed_00_Book", Layer::FloorPiece_01, 4, 7)}),
       false},
  };
  // Takes the bed's picture away before the rooms are built; its record stays, which separates
  // this row from the unknown name.
  Info::_SetRpfSprRsrc(Info::_GetSealUniqueIndex(Seal("Bed_00_Bed")), nullptr, false);
  // Each row is built under the next room id, 0 to 5.
  int room = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The log keeps growing across rows, so only lines after this mark belong to the current one.
    const std::size_t before = LogLines().size();
    // A good neighbour after the bad one still shows.
    Room* built = MakeRoom({r.bad, Put("Bed_00_Chair", Layer::FloorPiece_02, 20, 2)}, static_cast<RoomId>(room++));
    ASSERT_TRUE(built);
    // The 3 is FloorPiece_02, the chair's layer; nothing of the bad entry may appear before or
    // after it.
    EXPECT_EQ(Describe(built->_GetSearchSealSetteingInfo()), "Bed_00_Chair 3 (20,2); ");
    const auto lines = LogLines();
    const bool warned = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(), [&](const std::string& l) {
      // The warning has to name both the seal and the layer number, enough to find the entry in a
      // saved layout.
      return l.starts_with("Warning: room ") && l.find(r.bad->m_ItrSealObjName) != std::string::npos &&
             l.find("layer " + std::to_string(static_cast<int>(r.bad->m_SetBaseLyaer))) != std::string::npos;
    });
    EXPECT_EQ(warned, r.warns);
  }
}

TEST_F(RoomBaseCtrl, TheWallpaperChangedTwiceLeavesOneObject) {
  Room* room = MakeRoom();
  ASSERT_TRUE(room->_ReqChangeWallSeal(Record("Wal_00_01")));
  auto* second = room->_ReqChangeWallSeal(Record("Wal_02_05"));
  ASSERT_TRUE(second);
  const auto shown = room->m_PaperWallBase->FindAllInSubtree<scr_01_01_RoomWallFloorCtrl>(true);
  // No frame runs between the changes and this count, so the first wallpaper must be gone from the
  // base at once.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], second);
  EXPECT_EQ(room->_GetNowWallBaseCtrl(), second);
  EXPECT_EQ(second->node()->LocalPosition(), engine::Vec3(0.0f));
  EXPECT_EQ(second->node()->Get<engine::render::SpriteView>()->GetSprite(), Record("Wal_02_05")->m_RefSprRsrcBase);
  // No record, or one without its picture, changes nothing.
  EXPECT_EQ(room->_ReqChangeWallSeal(nullptr), nullptr);
  // The record is still found and only its picture is missing, so the refusal comes from the
  // picture; the wallpaper shown before must stay.
  Info::_SetRpfSprRsrc(Info::_GetSealUniqueIndex(Seal("Wal_03_00")), nullptr, false);
  EXPECT_EQ(room->_ReqChangeWallSeal(Record("Wal_03_00")), nullptr);
  EXPECT_EQ(room->_GetNowWallBaseCtrl(), second);
  // Wall and floor are separate: changing one leaves the other as empty as it was.
  EXPECT_EQ(room->_GetNowFloorBaseCtrl(), nullptr);
}

TEST_F(RoomBaseCtrl, ClearingGivesSupportsFirstAndLeavesNothing) {
  Room* empty = MakeRoom();
  EXPECT_TRUE(empty->ClearInteriorSeal().empty());
  Room* room = MakeRoom({Put("Stu_02_Bookshelf", Layer::FloorPiece_02, 10, 2, false,
                             {Put("Bed_00_Book", Layer::FloorPiece_02, 10, 5), Put("Stu_00_Book_B", Layer::FloorPiece_02, 12, 8)})},
                        RoomId::No103);
  // Refs are kept instead of plain pointers because they turn false once their object is
  // destroyed, which is what is checked after the clear.
  std::vector<engine::Ref<Interior>> before;
  for (Interior* i : Interiors(*room)) before.emplace_back(i);
  ASSERT_EQ(before.size(), 3u);
  // The support comes before the books it carries, and those follow in their layout order.
  EXPECT_EQ(room->ClearInteriorSeal(),
            (std::vector<std::string>{Seal("Stu_02_Bookshelf"), Seal("Bed_00_Book"), Seal("Stu_00_Book_B")}));
  for (const auto& r : before) EXPECT_FALSE(r);
  EXPECT_TRUE(room->_GetSearchSealSetteingInfo().empty());
}

TEST_F(RoomBaseCtrl, AfterThePicturesAreResetTheRoomMakesNothing) {
  G()._gdiUtil_SetWallSealName(0, Seal("Wal_00_00"));
  // Drops the pictures after the wallpaper name was saved, so the room has a name and a layout to
  // build from but nothing to show.
  Info::_RefSprRsrcReset();
  Room* room = MakeRoom(Fixture());
  EXPECT_TRUE(Interiors(*room).empty());
  EXPECT_EQ(room->_GetNowWallBaseCtrl(), nullptr);
  // Creating directly fails the same way: the record is passed in, yet without a picture the
  // result is null.
  EXPECT_EQ(room->_NewCreateRoomInteriorCtrl(Record("Bed_00_Rug"), room->m_ArryItrSetBase[2].Get(), 0, 3), nullptr);
}

TEST_F(RoomBaseCtrl, EditModesHideTheCharacterAndTheCats) {
  Room* room = MakeRoom();
  auto* chara = engine::Node::Create("Chara", room->node())->Add<scr_01_00_RoomCharaControl>().Get();
  auto* cat = engine::Node::Create("Cat", room->node())->Add<scr_01_00_RoomCatControl>().Get();
  // The room hides only what it knows of, so both are registered by hand; being child nodes is not
  // what the test relies on.
  room->m_Chara = chara;
  room->m_CatList->emplace_back(cat);
  using Mode = Room::eRoomCtrlMode;
  // Hidden and shown alternate, so every step has to change something and a mode that did nothing
  // would be caught.
  const std::pair<Mode, bool> rows[] = {{Mode::Edit_Delete, false}, {Mode::Idle, true}, {Mode::Edit_Move, false},
                                        {Mode::Close, true},        {Mode::ModeChange, false}, {Mode::Unknow, true}};
  for (const auto& [mode, shown] : rows) {
    SCOPED_TRACE(static_cast<int>(mode));
    room->_ChangeReq_RoomCtrlMode(mode);
    EXPECT_EQ(room->_GetRoomCtrlMode(), mode);
    EXPECT_EQ(chara->node()->IsOwnActive(), shown);
    EXPECT_EQ(cat->node()->IsOwnActive(), shown);
  }
}

TEST_F(RoomBaseCtrl, HintsFollowTheQuestionStateAndTheirColourTheIndex) {
  // Set before the room is made. No301 gets no state here and so keeps its hints visible.
  G()._order_SetQuestionRoomState(RoomId::No101, scr_GameDataInfo::eQROOM_STATE_LIST::OPEN);
  Room* open = MakeRoom();
  Room* locked = MakeRoom(RoomId::No301);
  // The hint visibility is checked only after the frame in which both rooms start.
  RunFrames(1);
  EXPECT_TRUE(open->m_IsStart);
  EXPECT_EQ(open->GetResult(), Room::eRESULT_LIST::NONE);
  ASSERT_EQ(open->m_HintList.size(), 1u);
  ASSERT_EQ(locked->m_HintList.size(), 2u);
  for (const auto& h : open->m_HintList) EXPECT_FALSE(h->IsOwnActive());
  for (const auto& h : locked->m_HintList) EXPECT_TRUE(h->IsOwnActive());
  auto alpha = [&](std::size_t i) { return locked->m_HintList[i]->Get<engine::render::SpriteView>()->GetColor().a; };
  // With index 1, hint 0 is at full alpha and hint 1 is dimmed to 0.35; index -1 brings hint 1
  // back to full.
  locked->HintImgColorUpdate(1);
  EXPECT_FLOAT_EQ(alpha(0), 1.0f);
  EXPECT_FLOAT_EQ(alpha(1), 0.35f);
  locked->HintImgColorUpdate(-1);
  EXPECT_FLOAT_EQ(alpha(1), 1.0f);
  EXPECT_FALSE(locked->m_AnsSeal->IsOwnActive());
  locked->SetVisibleAnsSeal(true);
  EXPECT_TRUE(locked->m_AnsSeal->IsOwnActive());
}

TEST_F(RoomBaseCtrl, PuttingAnInteriorChoosesItsSupportOrItsLayer) {
  Room* room = MakeRoom({Put("Bed_00_Table", Layer::FloorPiece_01, 4, 3)});
  Interior* table = Interiors(*room).at(0);
  // Made on layer 7, NoPlace, at (0, 0), so both puts below have to move it to a new parent.
  Interior* book = room->_NewCreateRoomInteriorCtrl(Record("Bed_00_Book"), room->m_ArryItrSetBase[7].Get(), 0, 0);
  ASSERT_TRUE(book);
  // On the table (its top, set point -1): the cell above it, fixed.
  room->_RoomItrCtrl_PotisonUpdate(book, 5, 9, Layer::FloorPiece_01, true, table->node());
  EXPECT_EQ(book->node()->Parent(), table->node());
  // The asked y of 9 is not kept: the table stands at y 3, so the book lands at 3 plus the table's
  // height, while x stays 5.
  EXPECT_EQ(book->m_UnitWorldPosition(), glm::ivec2(5, 3 + table->m_UnitSize().y));
  // Layer 2 is FloorPiece_01, found through the table, since the book is not directly under a
  // layer base.
  EXPECT_EQ(room->_RoomItrCtrl_GetNowSetLayer(book->node()), 2);
  // The order of the arguments matters: from the book the table is found, the other way round
  // nothing is.
  EXPECT_EQ(Room::CheckParentInterior(book->node(), table->node()), table->node());
  EXPECT_EQ(Room::CheckParentInterior(table->node(), book->node()), nullptr);
  // A support that is no interior gives the layer; while dragged it comes to the front.
  room->_RoomItrCtrl_NewPut(book, 20, 0, Layer::FloorPiece_04, false, room->m_PaperWallBase.Get());
  // The paper base passed as support is ignored, and the book goes under entry 5, FloorPiece_04.
  EXPECT_EQ(book->node()->Parent(), room->m_ArryItrSetBase[5].Get());
  EXPECT_FLOAT_EQ(book->node()->LocalPosition().z, -0.9f);
  EXPECT_EQ(room->_RoomItrCtrl_GetNowSetLayer(book->node()), 5);
  // The room's own node lies above the layer bases, so no layer is found and 0, Unknow, comes
  // back.
  EXPECT_EQ(room->_RoomItrCtrl_GetNowSetLayer(room->node()), 0);
}

}  // namespace
