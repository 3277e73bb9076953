// Placed interiors: cells from pictures, positions from cells and supports, occupied cells,
// group rectangles, flips, depth of floor covers, placement rectangles and pointer actions.
#include <gtest/gtest.h>

#include "framework/zorvUtils.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/ui/EventSystem.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;

// Checks how a placed interior turns pictures and cells into geometry, and how it reacts to
// pointers and the editor. The fixture builds a room, and its helpers create interiors from a
// seal's record with a picture of chosen size, so expected numbers follow from the pixels: 100
// pixels make one unit and 25 make one cell. Cells are given in room coordinates, also for an
// interior placed on a support. The pointer fixture adds a camera and an editor and collects what
// the interiors report. Nothing here tests whether a placement is allowed.
class RoomInteriorCtrl : public RoomTest {
 protected:
  // The base SetUp must come first: it creates the save owner that the room is built from and
  // binds the seals' pictures.
  void SetUp() override {
    RoomTest::SetUp();
    room = MakeRoom();
    ASSERT_TRUE(room);
  }
  engine::Node* Base(Layer l) const { return room->m_ArryItrSetBase[static_cast<std::size_t>(l)].Get(); }
  // A top-level interior of the seal with a picture of w by h pixels.
  Interior* Make(const std::string& item, float w, float h, Layer l, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), Base(l), x, y);
  }
  // Takes room cells, not cells relative to the support; the support's node as parent is what
  // makes the result a child.
  Interior* MakeOn(Interior* support, const std::string& item, float w, float h, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), support->node(), x, y);
  }
  // Each word of the marks is one row and each bit a column, so a word that is not zero is a row
  // with at least one occupied cell.
  static int Rows(const Interior::ArrangementBits& b) {
    int n = 0;
    for (uint64_t w : b) n += w != 0;
    return n;
  }

  Room* room = nullptr;
};

TEST_F(RoomInteriorCtrl, CellsComeFromWholeQuartersOfTheUnit) {
  struct Row {
    float w, h;
    glm::ivec2 cells;
  };
  // Parts of a cell are dropped: 149 / 25 is 5.96 and gives 5, 24 / 25 gives 0, and 260 by 54
  // gives 10 by 2.
  const Row rows[] = {{150, 75, {6, 3}}, {149, 75, {5, 3}}, {25, 24, {1, 0}}, {260, 54, {10, 2}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << "x" << r.h);
    Interior* c = Make("Bed_00_Table", r.w, r.h, Layer::FloorPiece_01, 0, 3);
    EXPECT_EQ(c->m_Priv_UnitSize, r.cells);
    EXPECT_EQ(c->m_UnitSize(), r.cells);
    EXPECT_EQ(c->m_Priv_SprSize, engine::Vec2(r.w / 100.0f, r.h / 100.0f));
    // The node sits at the bottom centre, so the picture is raised by half its height: 75 pixels
    // are 0.75 units, lifted by 0.375.
    EXPECT_EQ(c->GetSpriteTransform()->LocalPosition(), engine::Vec3(0, r.h / 200.0f, 0));
  }
  // The steps count 15 rows whatever their picture.
  Interior* steps = Make("Lan_00_Steps", 150, 350, Layer::FloorPiece_01, 0, 3);
  // By its pixels the height would be 350 / 25 = 14 rows.
  EXPECT_EQ(steps->m_UnitSize(), glm::ivec2(6, 15));
}

TEST_F(RoomInteriorCtrl, PositionsFromCellAndSupport) {
  // Width 1.5 at (0, 0): its bottom centre at (-3.75, -1.75).
  Interior* top = Make("Bed_00_Table", 150, 75, Layer::FloorPiece_04, 0, 0);
  // The grid's corner is at (-4.5, -1.75); half of the 1.5 width added to the corner gives -3.75.
  EXPECT_EQ(top->node()->LocalPosition(), engine::Vec3(-3.75f, -1.75f, 0.0f));
  EXPECT_EQ(top->node()->Parent(), Base(Layer::FloorPiece_04));
  EXPECT_EQ(top->m_UnitWorldPosition(), glm::ivec2(0, 0));

  struct Row {
    const char* name;
    float supportWidth;  // pixels: 125 is 5 cells, 100 is 4
    float expectX;
  };
  // A 2-cell child at local column 2 of the support: half its width + (2 - w / 2) cells,
  // 0.125 further left on an odd support.
  const Row rows[] = {{"odd", 125, 0.25f + 0.0f - 0.125f}, {"even", 100, 0.25f + 0.0f}};
  int x = 10;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Interior* support = Make("Bed_00_Bed", r.supportWidth, 100, Layer::FloorPiece_01, x, 3);
    // The support is 4 rows tall from row 3, so row 7 is its top. That is local row 4, and 4 cells
    // of 0.25 give the height of 1.0 expected below.
    Interior* child = MakeOn(support, "Bed_00_Book", 50, 50, x + 2, 3 + 4);
    EXPECT_EQ(child->m_UnitLocalPosition(), glm::ivec2(2, 4));
    EXPECT_EQ(child->m_UnitWorldPosition(), glm::ivec2(x + 2, 7));
    EXPECT_FLOAT_EQ(child->node()->LocalPosition().x, r.expectX);
    EXPECT_FLOAT_EQ(child->node()->LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(child->node()->LocalPosition().z, -0.01f);
    // The row asked for is a room row, not one counted from the support's base.
    EXPECT_TRUE(support->IsSetObj(7.0f));
    EXPECT_FALSE(support->IsSetObj(6.0f));
    // Moves the next support clear of the first, which covers columns 10 to 14.
    x += 8;
  }
  // On a support whose first set point is its top, a child stands on that top whatever row it asks.
  Interior* table = Make("Bed_00_Table", 125, 75, Layer::FloorPiece_02, 0, 2);
  // The table is 3 rows tall from row 2, so its top is row 5, and the asked row 9 is replaced by
  // it.
  Interior* cup = MakeOn(table, "Bed_00_Book", 50, 50, 1, 9);
  EXPECT_EQ(cup->m_UnitWorldPosition(), glm::ivec2(1, 5));
  EXPECT_TRUE(table->IsSetObj(5.0f));
}

TEST_F(RoomInteriorCtrl, FloorCoversSitAtDepthMinusOneUnderInterior) {
  engine::Node* interior = room->node()->FindPath("Interior");
  for (Layer l : {Layer::FloorPiece_01, Layer::FloorPiece_02, Layer::FloorPiece_03, Layer::FloorPiece_04}) {
    SCOPED_TRACE(static_cast<int>(l));
    Interior* rug = Make("Bed_00_Rug", 200, 50, l, 0, -1);
    // Measured in the Interior node's space, so the result does not depend on the parent layer's
    // own depth. The rug keeps -1 on each of the four layers, while the table's depth follows its
    // layer.
    EXPECT_FLOAT_EQ(interior->InverseTransformPoint(rug->node()->Position()).z, -1.0f);
    Interior* table = Make("Bed_00_Table", 100, 75, l, 0, 3);
    EXPECT_FLOAT_EQ(interior->InverseTransformPoint(table->node()->Position()).z, -static_cast<float>(l));
  }
}

TEST_F(RoomInteriorCtrl, OccupiedCellsAndGroupRectangle) {
  // A cover reaching row -1 marks row 0 only.
  Interior* rug = Make("Bed_00_Rug", 100, 50, Layer::FloorPiece_01, 34, -1);
  const auto rugBits = rug->_GetArrangementBits();
  // The rug covers columns 34 to 37, but the grid ends at column 35, so two bits remain. Row -1
  // has no word of its own and is left out, though the rectangle still counts it.
  EXPECT_EQ(rugBits[0], (uint64_t{1} << 34) | (uint64_t{1} << 35));
  EXPECT_EQ(Rows(rugBits), 1);
  EXPECT_EQ(rug->_GetGroupRectSize(), (Interior::RectInt{0, -1, 4, 2}));

  // Steps 14 cells tall that count 15: the rectangle is 15 rows, the marks 14.
  Interior* steps = Make("Lan_00_Steps", 150, 350, Layer::FloorPiece_01, 2, 3);
  EXPECT_EQ(Rows(steps->_GetArrangementBits()), 14);
  EXPECT_EQ(steps->_GetGroupRectSize(), (Interior::RectInt{0, 0, 6, 15}));

  // A stack: the child reaches one column left of its support and above it.
  Interior* bed = Make("Bed_00_Bed", 100, 100, Layer::FloorPiece_02, 20, 2);
  Interior* book = MakeOn(bed, "Bed_00_Book", 75, 50, 19, 6);
  // The bed covers columns 20 to 23 and the book 19 to 21, together 5 wide; rows 2 to 5 and 6 to 7
  // make 6 high. The leading 1 is how far the stack reaches left of the bed's own column.
  EXPECT_EQ(bed->_GetGroupRectSize(), (Interior::RectInt{1, 0, 5, 6}));
  const auto all = bed->_GetArrangementBits();
  // False leaves the children out. The first argument names an interior to skip together with what
  // it carries, so skipping the bed itself gives no marks at all.
  const auto alone = bed->_GetArrangementBits(nullptr, false);
  const auto withoutBook = bed->_GetArrangementBits(book, true);
  EXPECT_EQ(all[6], uint64_t{0b111} << 19);
  EXPECT_EQ(alone[6], 0u);
  EXPECT_EQ(withoutBook, alone);
  EXPECT_EQ(bed->_GetArrangementBits(bed, true), Interior::ArrangementBits{});
  // The two checks read in opposite directions: _IsParentCheck asks whether the argument carries
  // this interior, IsParent whether this interior carries the argument. An interior is not its own
  // parent.
  EXPECT_TRUE(book->_IsParentCheck(bed));
  EXPECT_FALSE(bed->_IsParentCheck(book));
  EXPECT_FALSE(book->IsParent(bed));
  EXPECT_FALSE(book->IsParent(book));
  EXPECT_TRUE(bed->IsParent(book));
}

TEST_F(RoomInteriorCtrl, WhatCanCarryOthers) {
  struct Row {
    const char* item;
    bool carries;
  };
  const Row rows[] = {{"Bed_00_Rug", true},    {"Bed_00_Shelf_A", true},  {"Bed_00_Table", true},
                      {"Bed_00_Chair", true},  {"Bed_00_Book", false},    {"Bed_01_Light", false},
                      {"Rar_01_Catwolk", true}, {"Bed_00_Window", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    // The picture size is the same for all rows, so the answer must come from the seal and not
    // from its dimensions.
    EXPECT_EQ(Make(r.item, 50, 50, Layer::FloorPiece_01, 0, 3)->IsSetObj(), r.carries);
  }
}

TEST_F(RoomInteriorCtrl, FlippingASupportMirrorsOnlyItsPicture) {
  Interior* bed = Make("Bed_00_Bed", 200, 100, Layer::FloorPiece_02, 4, 2);
  Interior* book = MakeOn(bed, "Bed_00_Book", 50, 50, 5, 6);
  const engine::Vec3 before = book->node()->Position();
  bed->Flip();
  EXPECT_FLOAT_EQ(bed->GetSpriteTransform()->LocalScale().x, -1.0f);
  EXPECT_FLOAT_EQ(book->GetSpriteTransform()->LocalScale().x, 1.0f);
  // The flip scales the bed's picture and not its node, so a child's position and facing are
  // untouched.
  EXPECT_EQ(book->node()->Position(), before);
  EXPECT_EQ(bed->_GetWorldPositionCenter(), bed->node()->Position() + engine::Vec3(0, 0.5f, 0));
}

TEST_F(RoomInteriorCtrl, PlacementRectanglesColourTheStack) {
  auto* editor = engine::Node::Create("Editor")->Add<scr_01_02_RoomEditController>().Get();
  // The interiors are not handed this picture; they take it from the editor, so the editor must
  // exist before the rectangles are asked for.
  editor->m_InstanceSprImg_01_02_Img_Range = engine::render::Sprites::Load(content::kRangePicture);
  Interior* bed = Make("Bed_00_Bed", 200, 100, Layer::FloorPiece_02, 4, 2);
  Interior* book = MakeOn(bed, "Bed_00_Book", 50, 75, 5, 6);
  auto colour = [](Interior* c) {
    engine::Node* fill = c->node()->FindPath("RectFillObj");
    return fill ? fill->Get<engine::render::SpriteView>()->GetColor() : engine::Color{};
  };
  bed->_ReqRectFill_ON(true);
  EXPECT_EQ(colour(bed), (engine::Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(colour(book), (engine::Color{0, 1, 0, 0.5f}));
  engine::Node* fill = book->node()->FindPath("RectFillObj");
  EXPECT_EQ(fill->LocalPosition(), engine::Vec3(0, 0.375f, -10));
  // The scale is the interior's size in cells: 50 by 75 pixels are 2 by 3. The height of 0.375 is
  // half of 0.75 and centres the fill on the picture.
  EXPECT_EQ(fill->LocalScale(), engine::Vec3(2, 3, 1));
  EXPECT_EQ(fill->Get<engine::render::SpriteView>()->GetSprite(), editor->m_InstanceSprImg_01_02_Img_Range);
  bed->_ReqRectFill_ON(false);
  EXPECT_EQ(colour(book), (engine::Color{1, 0, 0, 0.5f}));
  bed->_ReqRectFill_PASTE();
  EXPECT_EQ(colour(bed), (engine::Color{0, 1, 0.95f, 0.5f}));
  // Two interiors with a picture and a fill each make four views, so recolouring must reuse the
  // fills. After the clear only the two pictures remain.
  EXPECT_EQ(bed->node()->FindAllInSubtree<engine::render::SpriteView>(true).size(), 4u);
  bed->_ReqRectFill_CLEAR();
  EXPECT_EQ(bed->m_prv_RectFillObject.Get(), nullptr);
  EXPECT_EQ(bed->node()->FindAllInSubtree<engine::render::SpriteView>(true).size(), 2u);
}

// Presses through the platform's input, hit on the interiors' touch boxes through the
// framework camera.
class RoomInteriorPointer : public RoomInteriorCtrl {
 protected:
  void SetUp() override {
    RoomInteriorCtrl::SetUp();
    engine::Node* utils = engine::Node::Create("Utils");
    // The camera tree is complete before zorvUtils is added, because nothing here hands it the
    // camera and Screen reads it from there.
    engine::Node* cams = engine::Node::Create("Cameras", utils);
    engine::Node* cam = engine::Node::Create("UtilCamera2D", cams);
    cam->SetLocalPosition({0, 0, -10});
    auto camera = cam->Add<engine::render::Camera>();
    camera->SetOrthographic(true);
    camera->SetRaycasts2D(true);
    utils->Add<zorvUtils>();
    engine::ui::EventSystem::Current();  // pointer dispatch from the first frame
    editor = engine::Node::Create("Editor")->Add<scr_01_02_RoomEditController>().Get();
    // In this state a press is reported as Down, which the pasting state withholds.
    editor->m_priv_EditCtrlStatus = scr_01_02_RoomEditController::eEditCtrlSTTUS::SealMove;
    RunFrames(1);
  }
  engine::Vec2 Screen(engine::Vec3 world) const {
    const engine::Vec3 s = zorvUtils::refacc->m_Camera->ToScreen(world);
    return {s.x, s.y};
  }
  // Subscribes to one interior and stores its events; an interior not passed here stays silent in
  // the lists. The name hides the base fixture's Record for seals, so tests of this class cannot
  // look up a record by that name, while Make still can. The 18 skipped characters are the seal
  // prefix.
  void Record(Interior* c) {
    c->m_InteriorPointerActionHandller += [this](Interior::InteriorPointerActionCode code, Interior* who, engine::Vec2 p) {
      static const char* names[] = {"Down", "Up", "Move", "Click"};
      heard.push_back(std::string(names[static_cast<int>(code)]) + " " + who->m_ItrSealObjName.substr(18));
      points.push_back(p);
    };
  }

  scr_01_02_RoomEditController* editor = nullptr;
  std::vector<std::string> heard;
  // Filled together with heard, so equal indexes belong to the same event as long as both lists
  // are cleared together.
  std::vector<engine::Vec2> points;
};

TEST_F(RoomInteriorPointer, PressMovesReleaseAndClickInOrderToTheFrontMost) {
  Interior* back = Make("Bed_00_Table", 200, 100, Layer::FloorPiece_01, 10, 3);
  Interior* front = Make("Bed_00_Chair", 200, 100, Layer::FloorPiece_04, 10, 2);
  Record(back);
  Record(front);
  RunFrames(1);
  // The table covers rows 3 to 6 and the chair rows 2 to 5, so a point just above the chair's
  // centre lies on both and the event must go to the one in front.
  const engine::Vec3 at = front->_GetWorldPositionCenter() + engine::Vec3(0, 0.05f, 0);
  engine::input::Touches::InjectPress(0, Screen(at));
  RunFrames(2);  // the held, unmoved pointer gives no move
  engine::input::Touches::InjectMove(0, Screen(at + engine::Vec3(0.5f, 0, 0)));
  RunFrames(2);
  engine::input::Touches::InjectRelease(0, Screen(at + engine::Vec3(0.5f, 0, 0)));
  RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"Down Bed_00_Chair", "Move Bed_00_Chair", "Up Bed_00_Chair",
                                             "Click Bed_00_Chair"}));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[0].x, at.x, 1e-3f);
  EXPECT_NEAR(points[0].y, at.y, 1e-3f);
  EXPECT_NEAR(points[1].x, at.x + 0.5f, 1e-3f);
  // The release is injected where the move ended, so both events must carry the same point.
  EXPECT_EQ(points[2], points[1]);
  EXPECT_EQ(front->m_TouchStatus, 0);
  EXPECT_FALSE(front->IsMove());
}

TEST_F(RoomInteriorPointer, PressesNeedAnEditorThatIsNotPastingAnother) {
  Interior* chair = Make("Bed_00_Chair", 200, 100, Layer::FloorPiece_04, 10, 0);
  Record(chair);
  RunFrames(1);
  const engine::Vec2 at = Screen(chair->_GetWorldPositionCenter());
  // A frame between press and release lets the press be handled on its own; two frames after it
  // leave time for the click.
  auto tap = [&] {
    engine::input::Touches::InjectPress(0, at);
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, at);
    RunFrames(2);
  };
  editor->m_priv_EditCtrlStatus = scr_01_02_RoomEditController::eEditCtrlSTTUS::SealPaste;
  tap();
  // Only the Down is held back while pasting. Up and Click still arrive, so a listener must cope
  // with an Up that had no Down before it.
  EXPECT_EQ(heard, (std::vector<std::string>{"Up Bed_00_Chair", "Click Bed_00_Chair"}));
  heard.clear();
  // Marks the chair as the one being pasted, which lets its Down through in the same editor state.
  chair->_IsPasteNow(true);
  tap();
  EXPECT_EQ(heard.front(), "Down Bed_00_Chair");
  heard.clear();
  engine::Destroy(editor->node());
  // The frame completes the removal, after which there is no edit status and the tap behaves as it
  // did for the chair that was not being pasted.
  RunFrames(1);
  EXPECT_FALSE(scr_01_02_RoomEditController::_GetNowEditStatus());
  tap();
  EXPECT_EQ(heard, (std::vector<std::string>{"Up Bed_00_Chair", "Click Bed_00_Chair"}));
}

}  // namespace

namespace {
using namespace roomtest;

// The picture sizes the rooms' questions and the room-edit lesson rely on, as placed.
TEST_F(RoomInteriorCtrl, SealPicturesKeepWhatTheRoomsNeed) {
  // Bounds are in cells and inclusive. A maximum of 36 columns or 18 rows is the whole grid, so in
  // those rows only the minimum really limits the picture.
  struct Row {
    const char* item;
    int minW, maxW, minH, maxH;
  };
  const Row rows[] = {{"Bed_01_Chest", 3, 4, 4, 4},
                      {"Bed_01_Light", 1, 36, 4, 4},
                      {"Lad_00_Light", 1, 36, 5, 5},
                      {"Lan_01_Shose_box", 6, 36, 1, 18}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    // No test picture is passed here, so the size comes from the seal's own declared picture.
    Interior* c = room->_NewCreateRoomInteriorCtrl(Record(r.item), Base(Layer::FloorPiece_01), 0, 3);
    ASSERT_TRUE(c);
    EXPECT_GE(c->m_UnitSize().x, r.minW);
    EXPECT_LE(c->m_UnitSize().x, r.maxW);
    EXPECT_GE(c->m_UnitSize().y, r.minH);
    EXPECT_LE(c->m_UnitSize().y, r.maxH);
  }
  // Every seal has its picture, and the frame sheet's one in a texture ending in "_F".
  for (const auto& rec : Info::m_SearDataInfoTable) {
    // Fatal, because both pictures are dereferenced below. Equal pixel sizes keep the cell count
    // the same whichever of the two is shown.
    ASSERT_TRUE(rec.m_RefSprRsrcBase) << rec.m_SealObjectName;
    ASSERT_TRUE(rec.m_RefSprRsrcFrame) << rec.m_SealObjectName;
    EXPECT_TRUE(rec.m_RefSprRsrcFrame->GetTexture()->Name().ends_with("_F")) << rec.m_SealObjectName;
    EXPECT_EQ(rec.m_RefSprRsrcBase->PixelSize(), rec.m_RefSprRsrcFrame->PixelSize()) << rec.m_SealObjectName;
  }
}

}  // namespace
