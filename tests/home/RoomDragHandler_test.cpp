// The room's handler of its interiors' pointer actions, driven by scripted action streams:
// flips on a click only without a cell change, one drag at a time, drops with and without
// a place, pasting, deleting stacks, and the answer check in question mode.
#include <gtest/gtest.h>

#include "home/scr_01_02_RoomEditController.h"
#include "platform/render/SpriteView.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;
using Code = Interior::InteriorPointerActionCode;
using Editor = scr_01_02_RoomEditController;

// An editor that records what the room tells it.
class RecordingEditor : public Editor {
 public:
  // Keeps the raw pointer the room hands over and does not call the base class, so the real
  // editor's own reaction to a finished paste stays out of these tests.
  void SealPasteComplete(Interior* ctrl) override { pasted.push_back(ctrl); }
  // Cuts the first 18 characters, the object name's prefix, so that tests compare bare item names
  // such as "Bed_00_Book". substr throws for a name shorter than 18 characters.
  void _OneSealRelease(const std::string& name) override { released.push_back(name.substr(18)); }
  std::vector<Interior*> pasted;
  std::vector<std::string> released;
};

// Each test gets a fresh room in Edit_Move, the mode in which drags and flips take effect. Tests
// place interiors directly on grid cells and then send pointer actions through Drag, without a
// real pointer or scene.
class RoomDragHandler : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    room = MakeRoom();
    ASSERT_TRUE(room);
    room->_ChangeReq_RoomCtrlMode(Room::eRoomCtrlMode::Edit_Move);
  }
  void TearDown() override {
    // The editor's mode is static and outlives the test. The question mode test changes it, so it
    // is put back here, or later tests would start in QUESTION.
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    RoomTest::TearDown();
  }
  engine::Node* Base(Layer l) const { return room->m_ArryItrSetBase[static_cast<std::size_t>(l)].Get(); }
  Interior* Make(const std::string& item, float w, float h, Layer l, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), Base(l), x, y);
  }
  // The parent is another interior's node instead of a layer base, which makes the new one part of
  // that support's stack. x and y are still cells of the room's grid, not offsets from the
  // support.
  Interior* MakeOn(Interior* support, const std::string& item, float w, float h, int x, int y) {
    return room->_NewCreateRoomInteriorCtrl(Record(item), Picture(item, w, h), support->node(), x, y);
  }
  RecordingEditor* MakeEditor(Editor::eEditCtrlSTTUS status) {
    auto* e = engine::Node::Create("Editor")->Add<RecordingEditor>().Get();
    // Sets the status directly, which skips the button flow that would otherwise lead there.
    e->m_priv_EditCtrlStatus = status;
    return e;
  }

  // One step of a script: an action with the pointer moved by (dx, dy) cells from the press.
  struct Step {
    Code code;
    // Offsets count from the press, not from the step before: a move of (3, 0) followed by (0, 0)
    // is back at the start. A step without offsets is sent at the press point itself.
    float dx = 0, dy = 0;
  };
  // Sends the steps to the room as the interior would report them.
  void Drag(Interior* c, std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
      // A cell is 0.25 world units wide. With the default press at (1.0, 0.5), a step of (3, 0) is
      // sent as (1.0 + 0.75 + 0.01, 0.5) = (1.76, 0.5).
      room->_InteriorPointerActionCallBackFunc(s.code, c, press + engine::Vec2(s.dx, s.dy) * 0.25f + nudge(s));
    }
  }
  // An axis without movement gets no nudge, so a straight drag stays in its row or column. The
  // extra 0.01 is small enough to keep 0.6 of a cell inside it: 0.15 + 0.01 = 0.16, below 0.25.
  static engine::Vec2 nudge(const Step& s) {
    // A little past the cell edge in the direction of the move, as a finger would be.
    return {s.dx > 0 ? 0.01f : s.dx < 0 ? -0.01f : 0.0f, s.dy > 0 ? 0.01f : s.dy < 0 ? -0.01f : 0.0f};
  }
  // A flip mirrors the sprite's own transform by a negative x scale; the interior's node is not
  // what is checked.
  static bool Flipped(Interior* c) { return c->GetSpriteTransform()->LocalScale().x < 0.0f; }
  int LayerOf(Interior* c) const { return room->_RoomItrCtrl_GetNowSetLayer(c->node()); }

  Room* room = nullptr;
  engine::Vec2 press{1.0f, 0.5f};
};

TEST_F(RoomDragHandler, TheInteriorsTheRoomMakesReportToIt) {
  Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_01, 10, 3);
  // Goes through the handler stored in the interior, where Drag calls the room directly. This is
  // the one test that shows the two are connected.
  chair->m_InteriorPointerActionHandller(Code::Down, chair, press);
  EXPECT_EQ(room->m_MoveCtrl_AtachRoomItrCtrl.Get(), chair);
  EXPECT_TRUE(room->m_IsFlipEnable);
}

TEST_F(RoomDragHandler, AClickFlipsOnlyWhenNoMoveReachedAnotherCell) {
  struct Row {
    const char* name;
    std::vector<Step> steps;
    bool flipped;
  };
  const Row rows[] = {
      {"press and release", {{Code::Down}, {Code::Up}, {Code::Click}}, true},
      {"moved within the cell", {{Code::Down}, {Code::Move, 0.6f, 0.2f}, {Code::Up, 0.6f, 0.2f}, {Code::Click}}, true},
      {"moved away and back", {{Code::Down}, {Code::Move, 3, 0}, {Code::Move, 0, 0}, {Code::Up}, {Code::Click}}, false},
      {"dropped elsewhere", {{Code::Down}, {Code::Move, 3, 0}, {Code::Up, 3, 0}, {Code::Click}}, false},
      {"a click without a press", {{Code::Click}}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_01, 10, 3);
    // Drag takes an initializer list, which a vector cannot become, so the row's steps go one at a
    // time. The room keeps the drag's state between the calls.
    for (const Step& s : r.steps) Drag(chair, {s});
    EXPECT_EQ(Flipped(chair), r.flipped);
    // Whatever the row did, the flip must be disarmed and nothing held, or the next row would
    // start with leftovers.
    EXPECT_FALSE(room->m_IsFlipEnable);
    EXPECT_EQ(room->m_MoveCtrl_AtachRoomItrCtrl.Get(), nullptr);
    EXPECT_EQ(LayerOf(chair), static_cast<int>(Layer::FloorPiece_01));
    engine::Destroy(chair->node());
  }
}

TEST_F(RoomDragHandler, ADropTakesTheLastTenmenCandidateElseTheFirst) {
  Interior* shelf = Make("Stu_02_Bookshelf", 125, 225, Layer::FloorPiece_01, 10, 3);  // carries at 6, 9, 12
  Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_02, 20, 2);
  press = {0.0f, 0.0f};
  // From (20, 2) the move leads to (12, 6), and row 6 is one the shelf carries on.
  Drag(chair, {{Code::Down}, {Code::Move, -8, 4}});
  // While dragged it hangs on the candidate's support, in front of its layer.
  EXPECT_EQ(chair->node()->Parent(), shelf->node());
  EXPECT_FLOAT_EQ(chair->node()->LocalPosition().z, -0.9f);
  ASSERT_TRUE(chair->m_prv_RectFillObject);
  // No new press here: the same drag goes on, so the offset still counts from (20, 2) and the
  // release lands on (10, 6).
  Drag(chair, {{Code::Move, -10, 4}, {Code::Up, -10, 4}});
  EXPECT_EQ(chair->node()->Parent(), shelf->node());
  EXPECT_EQ(chair->m_UnitWorldPosition(), glm::ivec2(10, 6));
  EXPECT_FALSE(chair->m_prv_RectFillObject);
  EXPECT_LT(chair->node()->LocalPosition().z, 0.0f);
  EXPECT_GT(chair->node()->LocalPosition().z, -0.9f);
  // Down to the floor row in front: a Default candidate on the layer.
  press = {0.0f, 0.0f};
  // (10, 6) plus (5, -6) gives (15, 0), measured from the cell of the last drop.
  Drag(chair, {{Code::Down}, {Code::Move, 5, -6}, {Code::Up, 5, -6}});
  EXPECT_EQ(chair->node()->Parent(), Base(Layer::FloorPiece_04));
  EXPECT_EQ(chair->m_UnitWorldPosition(), glm::ivec2(15, 0));
  // On a low box's carrying row the floor row behind also holds it: the box wins.
  Interior* box = Make("Lan_01_Shose_box", 150, 100, Layer::FloorPiece_02, 24, 2);  // carries at 3 and 5
  press = {0.0f, 0.0f};
  Drag(chair, {{Code::Down}, {Code::Move, 9, 3}, {Code::Up, 9, 3}});
  EXPECT_EQ(chair->node()->Parent(), box->node());
  EXPECT_EQ(chair->m_UnitWorldPosition(), glm::ivec2(24, 3));
  // Confirms that (24, 3) really offers two candidates; with only one, the drop above would not
  // show which is preferred.
  EXPECT_EQ(room->_LayerSetCheck(24, 3, chair).size(), 2u);
}

TEST_F(RoomDragHandler, ADropWithoutAPlaceGoesBackToItsStart) {
  Interior* bed = Make("Bed_00_Bed", 100, 100, Layer::FloorPiece_01, 4, 3);  // carries at 7
  Interior* book = MakeOn(bed, "Bed_00_Book", 50, 50, 5, 7);
  // (5, 7) plus (10, 3) is (15, 10), where nothing carries the book.
  Drag(book, {{Code::Down}, {Code::Move, 10, 3}});
  // No place on the way: the NoPlace layer, in red.
  EXPECT_EQ(book->node()->Parent(), Base(Layer::NoPlace));
  ASSERT_TRUE(book->m_prv_RectFillObject);
  EXPECT_EQ(book->m_prv_RectFillObject->Get<engine::render::SpriteView>()->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
  Drag(book, {{Code::Up, 10, 3}});
  EXPECT_EQ(book->node()->Parent(), bed->node());
  EXPECT_EQ(book->m_UnitWorldPosition(), glm::ivec2(5, 7));
  // A stacked interior answers with the layer its support stands on.
  EXPECT_EQ(LayerOf(book), static_cast<int>(Layer::FloorPiece_01));
  EXPECT_FALSE(book->m_prv_RectFillObject);
  EXPECT_EQ(Describe(room->_GetSearchSealSetteingInfo()), "Bed_00_Bed 2 (4,3) [Bed_00_Book 2 (5,7); ]; ");
  // Moving the support takes the stack along, held inside the grid.
  Drag(bed, {{Code::Down}, {Code::Move, 40, 0}, {Code::Up, 40, 0}});
  // The bed would reach column 44 but stops at 32, a shift of 28. The book shifts by the same 28,
  // from 5 to 33, and keeps its place on the bed.
  EXPECT_EQ(Describe(room->_GetSearchSealSetteingInfo()), "Bed_00_Bed 2 (32,3) [Bed_00_Book 2 (33,7); ]; ");
}

TEST_F(RoomDragHandler, ASecondPressDuringADragOnlyArmsTheFlip) {
  Interior* a = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_01, 10, 3);
  Interior* b = Make("Bed_00_Table", 100, 75, Layer::FloorPiece_01, 20, 3);
  Drag(a, {{Code::Down}, {Code::Move, 2, 0}});
  EXPECT_FALSE(room->m_IsFlipEnable);
  Drag(b, {{Code::Down}, {Code::Move, 4, 0}, {Code::Up, 4, 0}});
  // The second press sets the flag even though the table is not picked up, and its ignored moves
  // do not clear it again.
  EXPECT_TRUE(room->m_IsFlipEnable);
  EXPECT_EQ(room->m_MoveCtrl_AtachRoomItrCtrl.Get(), a);
  EXPECT_EQ(b->m_UnitWorldPosition(), glm::ivec2(20, 3));
  // The start cell must stay the first chair's, since a drop without a place returns there.
  EXPECT_EQ(room->m_MoveCtrl_StartUnitWorldPosition, glm::ivec2(10, 3));
  Drag(a, {{Code::Up, 2, 0}});
  EXPECT_EQ(a->m_UnitWorldPosition(), glm::ivec2(12, 3));
  EXPECT_EQ(room->m_MoveCtrl_AtachRoomItrCtrl.Get(), nullptr);
}

TEST_F(RoomDragHandler, APastedSealStaysOnNoPlaceUntilItFindsAPlace) {
  RecordingEditor* editor = MakeEditor(Editor::eEditCtrlSTTUS::SealPaste);
  Interior* chest = Make("Bed_01_Chest", 100, 100, Layer::NoPlace, 18, 0);
  // Marks the chest as being pasted and gives it its coloured rectangle, the state a new seal has
  // before its first drag.
  chest->_IsPasteNow(true);
  chest->_ReqRectFill_PASTE();
  Drag(chest, {{Code::Down}});
  EXPECT_FALSE(room->m_IsFlipEnable);  // a paste is never flipped
  // (18, 5) has no place. An ordinary drag would go back to its start, but a paste stays where it
  // was released, and the editor is not told yet.
  Drag(chest, {{Code::Move, 0, 5}, {Code::Up, 0, 5}});
  EXPECT_EQ(chest->node()->Parent(), Base(Layer::NoPlace));
  EXPECT_EQ(chest->m_UnitWorldPosition(), glm::ivec2(18, 5));
  EXPECT_TRUE(chest->m_prv_RectFillObject);
  EXPECT_TRUE(editor->pasted.empty());
  // Two rows down from (18, 5) is (18, 3), a valid floor place. The closing click must not flip
  // the chest, although it follows a completed drop.
  Drag(chest, {{Code::Down}, {Code::Move, 0, -2}, {Code::Up, 0, -2}, {Code::Click}});
  EXPECT_EQ(chest->node()->Parent(), Base(Layer::FloorPiece_01));
  EXPECT_EQ(chest->m_UnitWorldPosition(), glm::ivec2(18, 3));
  EXPECT_FALSE(chest->m_prv_RectFillObject);
  EXPECT_EQ(editor->pasted, std::vector<Interior*>{chest});
  EXPECT_FALSE(Flipped(chest));
}

TEST_F(RoomDragHandler, DeletingReleasesEveryStackMemberClickedFirst) {
  RecordingEditor* editor = MakeEditor(Editor::eEditCtrlSTTUS::SealDelete);
  room->_ChangeReq_RoomCtrlMode(Room::eRoomCtrlMode::Edit_Delete);
  Interior* shelf = Make("Stu_02_Bookshelf", 125, 225, Layer::FloorPiece_01, 10, 3);
  Interior* book = MakeOn(shelf, "Bed_00_Book", 50, 50, 10, 6);
  MakeOn(shelf, "Bed_00_Alarm", 50, 50, 12, 9);
  Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_01, 20, 3);
  // Presses, moves and releases do nothing in this mode.
  Drag(chair, {{Code::Down}, {Code::Move, 3, 0}, {Code::Up, 3, 0}});
  EXPECT_EQ(chair->m_UnitWorldPosition(), glm::ivec2(20, 3));
  // Clicking a stacked item removes that item alone; the shelf under it stays.
  Drag(book, {{Code::Click}});
  EXPECT_EQ(editor->released, std::vector<std::string>{"Bed_00_Book"});
  Drag(shelf, {{Code::Click}});
  // The list keeps the earlier book, then shows the clicked shelf ahead of the alarm it carried.
  EXPECT_EQ(editor->released, (std::vector<std::string>{"Bed_00_Book", "Stu_02_Bookshelf", "Bed_00_Alarm"}));
  EXPECT_EQ(Describe(room->_GetSearchSealSetteingInfo()), "Bed_00_Chair 2 (20,3); ");
  // Without an editor the interior still goes.
  engine::Destroy(editor->node());
  // The frame lets the destruction take effect, so that the static editor reference is empty
  // before the next click.
  RunFrames(1);
  ASSERT_FALSE(Editor::refacc);
  Drag(chair, {{Code::Click}});
  EXPECT_EQ(Describe(room->_GetSearchSealSetteingInfo()), "");
}

TEST_F(RoomDragHandler, OtherModesIgnoreEverything) {
  Interior* chair = Make("Bed_00_Chair", 50, 75, Layer::FloorPiece_01, 10, 3);
  for (auto mode : {Room::eRoomCtrlMode::Unknow, Room::eRoomCtrlMode::Close, Room::eRoomCtrlMode::Idle,
                    Room::eRoomCtrlMode::ModeChange}) {
    room->_ChangeReq_RoomCtrlMode(mode);
    // One chair serves all modes, since none of them may change it. The script has both a real
    // move and a click, so a drop or a flip would show.
    Drag(chair, {{Code::Down}, {Code::Move, 3, 0}, {Code::Up, 3, 0}, {Code::Click}});
    EXPECT_EQ(chair->m_UnitWorldPosition(), glm::ivec2(10, 3));
    EXPECT_FALSE(Flipped(chair));
    EXPECT_EQ(room->m_MoveCtrl_AtachRoomItrCtrl.Get(), nullptr);
  }
}

TEST_F(RoomDragHandler, QuestionModeColoursTheHintsAndChecksTheAnswerOnEveryDrop) {
  // Set after the fixture has made the room, so the room is built in NORMAL mode and reads the new
  // mode while dragging.
  Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;
  auto hintAlpha = [&](std::size_t i) {
    return room->m_HintList[i]->FindInSubtree<engine::render::SpriteView>(true)->GetColor().a;
  };
  Interior* clock = Make("Bed_00_Clock", 50, 50, Layer::Wall, 12, 6);
  Drag(clock, {{Code::Down}, {Code::Move, -2, 0}});
  // Over (10, 6) the hint stays faint, and the release sends the clock back to (12, 6).
  EXPECT_FLOAT_EQ(hintAlpha(0), 0.35f);
  Drag(clock, {{Code::Up, -2, 0}});
  EXPECT_EQ(clock->m_UnitWorldPosition(), glm::ivec2(12, 6));
  Drag(clock, {{Code::Down}, {Code::Move, 1, 0}});
  // Over (13, 6) the same hint turns fully opaque.
  EXPECT_FLOAT_EQ(hintAlpha(0), 1.0f);
  Drag(clock, {{Code::Up, 1, 0}});
  EXPECT_EQ(room->GetResult(), Room::eRESULT_LIST::NONE);
}

}  // namespace
