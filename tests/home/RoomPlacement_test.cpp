// Placement rules: the candidates of an interior at a cell for each set type, floor covers
// across the floor layers, stacking on carrying rows, wall items against shelves, the
// question rooms' region rule and the candidates' rank.
#include <gtest/gtest.h>

#include <cmath>

#include "home/scr_01_02_RoomEditController.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;
using Res = Room::LayerSetCheckRES_I;
using Ok = Res::eOKTYPE;
using Editor = scr_01_02_RoomEditController;

class RoomPlacement : public RoomTest {
 protected:
  void TearDown() override {
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    RoomTest::TearDown();
  }
  void Open(RoomId id) {
    room = MakeRoom(id);
    ASSERT_TRUE(room);
  }
  engine::Node* Base(Layer l) const { return room->m_ArryItrSetBase[static_cast<std::size_t>(l)].Get(); }
  Interior* Make(const std::string& item, float w, float h, Layer l, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), Base(l), x, y);
  }
  Interior* MakeOn(Interior* support, const std::string& item, float w, float h, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), support->node(), x, y);
  }
  // The candidates as "kind layer[@support]" in list order.
  std::vector<std::string> Candidates(int x, int y, Interior* c) {
    std::vector<std::string> out;
    for (const Res& r : room->_LayerSetCheck(x, y, c)) {
      EXPECT_EQ(r.m_CheckUpx, x);
      EXPECT_EQ(r.m_CheckUpy, y);
      std::string s = std::string(r.m_OkType == Ok::Tenmen ? "Tenmen " : "Default ") +
                      Room::LayerName(r.m_SetBaseLayer);
      if (r.m_TenmenParentCtrl) s += "@" + r.m_TenmenParentCtrl->m_ItrSealObjName.substr(18);
      out.push_back(s);
    }
    return out;
  }
  using Names = std::vector<std::string>;

  Room* room = nullptr;
};

TEST_F(RoomPlacement, FloorCoversStandOnTheirRowsAndReachOneBelowTheGrid) {
  Open(RoomId::No101);
  struct Row {
    float heightPx;  // 50 px: 2 rows, 25 px: 1 row
    int y;
    Names expect;
  };
  const Row rows[] = {
      {50, -1, {"Default FloorPiece_01"}},
      {50, 3, {}},  // its row end 5 would pass 4
      {50, 2, {"Default FloorPiece_02"}},
      {50, 1, {"Default FloorPiece_03"}},
      {50, 0, {"Default FloorPiece_04"}},
      {50, -2, {}},  // below the one row it may reach
      {25, 3, {"Default FloorPiece_01"}},
      {25, 4, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.heightPx << " px at row " << r.y);
    Interior* cover = Make("Bed_00_Rug", 100, r.heightPx, Layer::NoPlace, 4, 0);
    EXPECT_EQ(Candidates(4, r.y, cover), r.expect);
    engine::Destroy(cover->node());
  }
}

TEST_F(RoomPlacement, CoversMeetAcrossFloorLayersButNeverFurniture) {
  Open(RoomId::No101);
  Interior* first = Make("Bed_00_Rug", 100, 25, Layer::FloorPiece_02, 5, 2);
  // A second cover two rows high a row lower, on another floor layer, reaching the first.
  Interior* cover = Make("Bed_02_Rug", 100, 50, Layer::NoPlace, 20, 0);
  EXPECT_EQ(Candidates(6, 1, cover), Names{});
  EXPECT_EQ(Candidates(9, 1, cover), Names{"Default FloorPiece_03"});  // clear of it
  EXPECT_EQ(room->_DupliCheck(Layer::FloorPiece_04, cover).size(), 0u);
  EXPECT_EQ(Candidates(6, 2, cover), Names{});
  ASSERT_EQ(room->_DupliCheck(Layer::FloorPiece_04, cover).size(), 1u);
  // Furniture on the cover's cells, and a cover on the furniture's.
  Interior* table = Make("Bed_00_Table", 100, 75, Layer::NoPlace, 20, 4);
  EXPECT_EQ(Candidates(5, 2, table), Names{"Default FloorPiece_02"});
  room->_RoomItrCtrl_PotisonUpdate(table, 5, 2, Layer::FloorPiece_02, true, nullptr);
  engine::Destroy(first->node());
  EXPECT_EQ(Candidates(5, 2, cover), Names{"Default FloorPiece_02"});
}

TEST_F(RoomPlacement, StackingOnCarryingRowsOverTheSupportsOwnCells) {
  Open(RoomId::No101);
  // A bookshelf of 5 x 9 cells carrying at 3, 6 and its top.
  Interior* shelf = Make("Stu_02_Bookshelf", 125, 225, Layer::FloorPiece_01, 10, 3);
  Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::NoPlace, 20, 0);
  const Names onShelf{"Tenmen FloorPiece_01@Stu_02_Bookshelf"};
  EXPECT_EQ(Candidates(10, 6, chair), onShelf);
  EXPECT_EQ(Candidates(12, 9, chair), onShelf);
  EXPECT_EQ(Candidates(14, 12, chair), onShelf);
  EXPECT_EQ(Candidates(10, 7, chair), Names{});
  // One column of overlap is enough; none is not.
  EXPECT_EQ(Candidates(9, 6, chair), onShelf);
  EXPECT_EQ(Candidates(8, 6, chair), Names{});
  EXPECT_EQ(Candidates(15, 6, chair), Names{});
  // Something else standing in the way on the same layer refuses the row.
  MakeOn(shelf, "Bed_00_Book", 50, 50, 11, 6);
  EXPECT_EQ(Candidates(10, 6, chair), Names{});
  EXPECT_EQ(Candidates(10, 9, chair), onShelf);
  // Back on the floor row it stands on the layer; a shelf cannot stand on itself.
  EXPECT_EQ(Candidates(20, 3, chair), Names{"Default FloorPiece_01"});
  EXPECT_EQ(Candidates(20, 2, chair), Names{"Default FloorPiece_02"});
  EXPECT_EQ(Candidates(10, 3, shelf), Names{"Default FloorPiece_01"});
}

TEST_F(RoomPlacement, WindowsHangOverShelfItemsAndShelvesDoNot) {
  Open(RoomId::No101);
  Interior* shelf = Make("Bed_00_Shelf_A", 150, 50, Layer::Wall, 5, 8);  // 6 x 2, carries at 10
  MakeOn(shelf, "Bed_00_Book", 50, 50, 6, 10);                          // rows 10, 11
  Interior* window = Make("Bed_00_Window", 100, 50, Layer::NoPlace, 25, 4);
  Interior* other = Make("Bed_00_Shelf_B", 100, 50, Layer::NoPlace, 25, 8);
  EXPECT_EQ(Candidates(6, 11, window), Names{"Default Wall"});
  EXPECT_EQ(Candidates(6, 11, other), Names{});
  EXPECT_EQ(Candidates(6, 9, window), Names{});  // on the shelf itself
  EXPECT_EQ(Candidates(6, 12, other), Names{"Default Wall"});
  // Wall rows: 4 up to 18 less the height; the ceiling only at its row.
  EXPECT_EQ(Candidates(20, 3, window), Names{});
  EXPECT_EQ(Candidates(20, 16, window), Names{"Default Wall"});
  Interior* light = Make("Bed_01_Light", 75, 100, Layer::NoPlace, 25, 14);
  EXPECT_EQ(Candidates(20, 14, light), Names{"Default Ceiling"});
  EXPECT_EQ(Candidates(20, 13, light), Names{});
}

TEST_F(RoomPlacement, TheStackMustFitTheGrid) {
  Open(RoomId::No101);
  Interior* bed = Make("Bed_00_Bed", 100, 100, Layer::FloorPiece_01, 0, 3);  // 4 x 4, carries at 4
  MakeOn(bed, "Bed_00_Book", 50, 50, 3, 7);
  const Interior::RectInt r = bed->_GetGroupRectSize();
  EXPECT_EQ(r, (Interior::RectInt{0, 0, 5, 6}));
  EXPECT_EQ(Candidates(31, 3, bed), Names{"Default FloorPiece_01"});
  EXPECT_EQ(Candidates(32, 3, bed), Names{});  // the book would leave the grid
  EXPECT_EQ(Candidates(-1, 3, bed), Names{});
}

TEST_F(RoomPlacement, QuestionRegionRule) {
  struct Row {
    RoomId room;
    int x, y;
    float w, h;
    int area;
  };
  const Row rows[] = {
      {RoomId::No101, 10, 6, 2, 2, 0},   // top row end 8
      {RoomId::No101, 11, 6, 2, 2, -1},
      {RoomId::No101, 10, 5, 2, 2, -1},  // top row end 7 is not above 7
      {RoomId::No101, 24, 6, 2, 2, -1},  // the right area only upstairs
      {RoomId::No301, 24, 6, 2, 2, 1},   // x + w = 26
      {RoomId::No301, 23, 6, 2, 2, -1},  // x + w = 25
      {RoomId::No302, 30, 10, 1, 1, 1},
      {RoomId::No303, 0, 16, 36, 2, 0},  // the left area first
      {RoomId::No203, 30, 10, 1, 1, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << engine::EnumName(r.room) << " (" << r.x << "," << r.y << ")");
    Open(r.room);
    int area = 7;
    EXPECT_EQ(room->IsQuestionItrCheck(r.x, r.y, {r.w, r.h}, area), r.area >= 0);
    EXPECT_EQ(area, r.area);
    EXPECT_EQ(room->IsQuestionItrCheck(r.x, r.y, {r.w, r.h}), r.area >= 0);
  }
}

// Each stand-in hint picture covers only cells its area of the rule keeps free.
TEST_F(RoomPlacement, StandInHintsLieOverTheirAreas) {
  for (int id = 0; id < static_cast<int>(RoomId::_nMAX); ++id) {
    const RoomId rid = static_cast<RoomId>(id);
    SCOPED_TRACE(engine::EnumName(rid));
    Open(rid);
    const bool upstairs = rid == RoomId::No301 || rid == RoomId::No302 || rid == RoomId::No303;
    ASSERT_EQ(room->m_HintList.size(), upstairs ? 2u : 1u);
    for (std::size_t i = 0; i < room->m_HintList.size(); ++i) {
      const engine::Node* hint = room->m_HintList[i].Get();
      const auto* view = hint->Get<engine::render::SpriteView>();
      ASSERT_TRUE(view && view->GetSprite());
      const engine::Vec2 half = view->GetSprite()->PixelSize() / 200.0f;
      const engine::Vec3 at = hint->Position() - Base(Layer::Wall)->Position();
      // Cells the picture touches, from the grid's corner at (-4.5, -1.75).
      const int x0 = static_cast<int>(std::floor((at.x - half.x + 4.5f) * 4.0f));
      const int x1 = static_cast<int>(std::ceil((at.x + half.x + 4.5f) * 4.0f)) - 1;
      const int y0 = static_cast<int>(std::floor((at.y - half.y + 1.75f) * 4.0f));
      const int y1 = static_cast<int>(std::ceil((at.y + half.y + 1.75f) * 4.0f)) - 1;
      EXPECT_GE(x0, 0);
      EXPECT_LE(x1, 35);
      EXPECT_LE(y1, 17);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          int area = -1;
          room->IsQuestionItrCheck(x, y, {1, 1}, area);
          ASSERT_EQ(area, static_cast<int>(i)) << "hint " << i << " over cell (" << x << "," << y << ")";
        }
      }
    }
    engine::Destroy(room->node());
  }
}

TEST_F(RoomPlacement, QuestionModeKeepsStacksOutOfTheHintAreas) {
  Open(RoomId::No101);
  Interior* clock = Make("Bed_00_Clock", 50, 50, Layer::NoPlace, 20, 6);
  EXPECT_EQ(Candidates(10, 6, clock), Names{"Default Wall"});
  Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;
  EXPECT_EQ(Candidates(10, 6, clock), Names{});
  EXPECT_EQ(Candidates(11, 6, clock), Names{"Default Wall"});
  // The refused cell leaves the interior where it was; an asked one moves it there.
  EXPECT_EQ(clock->m_UnitWorldPosition(), glm::ivec2(11, 6));
  (void)Candidates(10, 6, clock);
  EXPECT_EQ(clock->m_UnitWorldPosition(), glm::ivec2(11, 6));

  // A stack member inside the area refuses its support's cell even when the support is clear.
  Interior* bed = Make("Bed_00_Bed", 100, 100, Layer::FloorPiece_01, 8, 3);
  Interior* book = MakeOn(bed, "Bed_00_Book", 50, 50, 9, 7);
  ASSERT_EQ(book->m_UnitWorldPosition(), glm::ivec2(9, 7));
  EXPECT_EQ(Candidates(8, 3, bed), Names{});
  Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
  EXPECT_EQ(Candidates(8, 3, bed), Names{"Default FloorPiece_01"});
}

TEST_F(RoomPlacement, CandidatesRankByCornerOrCentre) {
  struct Row {
    int cx, cy, px, py;
    float w, h;
    bool direct;
    float expect;
  };
  const Row rows[] = {
      {16, 2, 16, 2, 4, 4, true, 0.0f},      {19, 4, 16, 0, 4, 4, true, 5.0f},
      {16, 2, 18, 0, 4, 4, false, 4.0f},     {14, 0, 18, 0, 4, 2, false, 2.23606801f},
      {0, 0, 18, 0, 3, 0, false, 16.5f},
  };
  for (const Row& r : rows) {
    Res c(r.cx, r.cy);
    EXPECT_EQ(c.m_OkType, Ok::Unknow);
    c._CalcSortDistance(r.px, r.py, {r.w, r.h}, r.direct);
    EXPECT_FLOAT_EQ(c.m_SortDistacne, r.expect) << r.cx << "," << r.cy;
  }
}

}  // namespace
