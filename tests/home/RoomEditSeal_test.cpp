// The editor's seal actions on a stand-in room made the home's room: where a put or a
// question's start seal lands, placeability, a use given back and a made copy's counts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Enum.h"
#include "platform/ui/Button.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;
using Editor = scr_01_02_RoomEditController;
using Res = Room::LayerSetCheckRES_I;

// Checks seal placement by working out the expected cell independently: a probe interior is tried
// at every grid cell, the candidates are ranked in the test, and the editor's own CreateSeal must
// land on the same one. The rest covers what a seal needs to be placeable and how the held, used,
// pigment and making counts move. The derived status fixture reuses this room and editor and adds
// buttons. The editor has no scene here, so the static current room set in SetUp is the link
// between the two.
class RoomEditSealTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    room = MakeRoom(RoomId::No103);
    ASSERT_TRUE(room);
    scr_01_00_HomeBaseControl::s_NowRoomBaseCtrl = room;
    editor = engine::Node::Create("Editor")->Add<Editor>().Get();
  }
  // Every candidate of a probe of the seal, in the scan order, with its distance.
  std::vector<Res> Candidates(const std::string& item, int px, int py, bool isDirect) {
    // The probe is a real interior in the room, so it must be destroyed before the editor puts its
    // own. The candidates are collected by value and outlive it.
    Interior* probe = room->_NewCreateRoomInteriorCtrl(Record(item), nullptr, 0, 0);
    std::vector<Res> out;
    // Rows from the bottom up, columns inside each row. Callers settle equal distances by position
    // in this list, so changing the loop order changes which cell they expect.
    for (int y = 0; y < Room::m_EditUnitHeight; ++y) {
      for (int x = 0; x < Room::m_EditUnitWidth; ++x) {
        for (Res& c : room->_LayerSetCheck(x, y, probe)) {
          // Works on a reference, so the distance is stored before the candidate is copied out.
          c._CalcSortDistance(px, py, engine::Vec2(probe->m_UnitSize()), isDirect);
          out.push_back(c);
        }
      }
    }
    engine::Destroy(probe->node());
    return out;
  }
  int Index(const std::string& item) { return Info::_GetSealUniqueIndex(Seal(item)); }

  Room* room = nullptr;
  Editor* editor = nullptr;
};

TEST_F(RoomEditSealTest, APutLandsOnTheTopmostLayerWithRoomNearestTheBottomCentreFirstOnTies) {
  for (const char* item : {"Bed_00_Rug", "Bed_00_Table", "Bed_01_Light", "Bed_01_Chest", "Kit_00_Fan"}) {
    SCOPED_TRACE(item);
    const auto all = Candidates(item, 18, 0, false);
    ASSERT_FALSE(all.empty());
    // The layer decides before the distance: a candidate on a lower layer loses even when it is
    // nearer.
    int top = 0;
    for (const Res& c : all) top = std::max(top, static_cast<int>(c.m_SetBaseLayer));
    std::optional<Res> want;
    for (const Res& c : all) {
      // The strict comparison keeps the earliest of equals: distances 4, 2, 2 on the top layer
      // give the second candidate.
      if (static_cast<int>(c.m_SetBaseLayer) == top && (!want || c.m_SortDistacne < want->m_SortDistacne)) want = c;
    }
    Interior* put = editor->CreateSeal(Seal(item), nullptr, 18, 0, false, false);
    ASSERT_TRUE(put);
    EXPECT_EQ(put->m_UnitWorldPosition(), glm::ivec2(want->m_CheckUpx, want->m_CheckUpy));
    // Pasted: on NoPlace, showing its rectangles, until the player drops it.
    EXPECT_EQ(put->node()->Parent(), room->m_ArryItrSetBase[static_cast<int>(Layer::NoPlace)].Get());
    EXPECT_TRUE(put->_IsPasteNow());
    // Removed before the next item, so that item's candidates are not affected by this one.
    engine::Destroy(put->node());
    RunFrames(1);
  }
}

TEST_F(RoomEditSealTest, AStartSealTakesTheNearestOverAllLayersLastOnTiesOnItsLayer) {
  for (const char* item : {"Bed_00_Rug", "Bed_01_Chest", "Kit_00_Fan"}) {
    SCOPED_TRACE(item);
    const auto all = Candidates(item, 10, 3, true);
    ASSERT_FALSE(all.empty());
    const Res* want = &all.front();
    for (const Res& c : all) {
      // No layer filter here, and an equal distance replaces the earlier choice: 3, 2, 2 gives the
      // third candidate.
      if (want->m_SortDistacne >= c.m_SortDistacne) want = &c;
    }
    Interior* put = editor->CreateSeal(Seal(item), nullptr, 10, 3, true, true);
    ASSERT_TRUE(put);
    EXPECT_EQ(put->m_UnitWorldPosition(), glm::ivec2(want->m_CheckUpx, want->m_CheckUpy));
    // Unlike a player's put, which waits on NoPlace, a start seal stands on its candidate's layer
    // at once.
    EXPECT_EQ(room->_RoomItrCtrl_GetNowSetLayer(put->node()), static_cast<int>(want->m_SetBaseLayer));
    EXPECT_FALSE(put->_IsPasteNow());
    EXPECT_LT(put->GetSpriteTransform()->LocalScale().x, 0.0f);  // flipped
    engine::Destroy(put->node());
    RunFrames(1);
  }
}

TEST_F(RoomEditSealTest, ASealWithoutAPictureIsNotPlaceableAndLeavesNothing) {
  const std::string name = Seal("Kit_00_Fan");
  EXPECT_TRUE(Editor::IsPasteSeal(name));
  EXPECT_TRUE(Editor::IsPasteSeal(Seal("Wal_00_00")));  // papers always
  // The same name was placeable just before, so only the dropped picture bindings can explain the
  // refusals that follow.
  Info::_RefSprRsrcReset();
  EXPECT_FALSE(Editor::IsPasteSeal(name));
  EXPECT_FALSE(editor->CreateSeal(name, nullptr, 18, 0, false, false));
  EXPECT_FALSE(Editor::IsPasteSeal("spr_01_01_Img_Itr_NoSuchSeal"));
  RunFrames(1);
  EXPECT_TRUE(Interiors(*room).empty());
}

TEST_F(RoomEditSealTest, AReleasedUseNeverGoesBelowZero) {
  const int fan = Index("Kit_00_Fan");
  // Three releases follow from 2: the uses go 1, 0, and stay at 0.
  G()._order_SetSealUsedNum(fan, 2);
  editor->_OneSealRelease(Seal("Kit_00_Fan"));
  EXPECT_EQ(G()._order_GetNowSealNumParams(fan)->m_UsedNum, 1);
  editor->_OneSealRelease(Seal("Kit_00_Fan"));
  editor->_OneSealRelease(Seal("Kit_00_Fan"));
  EXPECT_EQ(G()._order_GetNowSealNumParams(fan)->m_UsedNum, 0);
  editor->_OneSealRelease("spr_01_01_Img_Itr_NoSuchSeal");  // nothing to change
}

TEST_F(RoomEditSealTest, AMadeCopyRaisesHeldTakesItsCostAndCountsTheMaking) {
  const std::string fan = Seal("Kit_00_Fan");
  const auto& costs = *Record("Kit_00_Fan")->m_UsePigList;
  // With an empty cost list the pigment loop below would check nothing and still pass.
  ASSERT_FALSE(costs.empty());
  for (int p = 0; p < 9; ++p) G()._order_SetPigmentNum(p, 5);
  ASSERT_TRUE(Editor::AddOneSeal(fan));
  EXPECT_EQ(G()._order_GetNowSealNumParams(fan)->m_HaveNum, 1);
  EXPECT_EQ(G()._order_GetMakeSealCount(), 1);
  for (const auto& c : costs) {
    // From 5, a cost of 2 leaves 3 and a cost of 7 leaves 0. This expects the list to name a
    // pigment no more than once.
    EXPECT_EQ(G()._order_GetNowPigmentNum(static_cast<int>(c.m_id)), std::max(0, 5 - c.m_num));
  }
  // The free default wallpaper: held and the making count only.
  const int before = G()._order_GetNowPigmentNum(0);
  ASSERT_TRUE(Editor::AddOneSeal(Seal("Wal_00_00")));
  EXPECT_EQ(G()._order_GetNowPigmentNum(0), before);
  EXPECT_EQ(G()._order_GetMakeSealCount(), 2);
  // Held stays within 9; a name the catalogue lacks changes nothing.
  G()._order_SetSealHaveNum(Index("Kit_00_Fan"), Editor::kHeldMax);
  EXPECT_FALSE(Editor::AddOneSeal(fan));
  EXPECT_EQ(G()._order_GetNowSealNumParams(fan)->m_HaveNum, Editor::kHeldMax);
  EXPECT_FALSE(Editor::AddOneSeal("spr_01_01_Img_Itr_NoSuchSeal"));
  // Still one for the fan and one for the wallpaper: neither refused call counts as a making.
  EXPECT_EQ(G()._order_GetMakeSealCount(), 2);
}

}  // namespace

namespace {
using Status = Editor::eEditCtrlSTTUS;

class RoomEditStatusTest : public RoomEditSealTest {
 protected:
  void SetUp() override {
    RoomEditSealTest::SetUp();
    // Takes the addresses of the editor's own button fields, so the assignment in the loop fills
    // them rather than copies.
    for (auto* b : {&editor->m_Button_Delete, &editor->m_Button_Change, &editor->m_Button_Fin, &editor->m_Button_Back,
                    &editor->m_Button_Hint}) {
      *b = engine::Node::Create("Button", editor->node())->Add<engine::ui::Button>();
    }
  }
  void TearDown() override {
    // The mode is static and would otherwise carry over into the next test.
    Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
    RoomEditSealTest::TearDown();
  }
  // Visibility and clickability are separate: Back and Fin are checked by being shown, the other
  // three by being interactable.
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->node()->IsOwnActive(); }
  static bool On(const engine::Ref<engine::ui::Button>& b) { return b->Interactable(); }
};

TEST_F(RoomEditStatusTest, EachStatusSetsItsButtons) {
  struct Case {
    Editor::eMODE_LIST mode;
    Status status;
    bool back, fin, change, del, hint;
  };
  using M = Editor::eMODE_LIST;
  // Fin shows only in SealMove and Back in the other statuses listed; question mode keeps Delete
  // off throughout. The rows share one editor, so each status must also undo what the row before
  // left.
  const Case cases[] = {
      {M::NORMAL, Status::SealMove, false, true, true, true, true},
      {M::QUESTION, Status::SealMove, false, true, true, false, true},
      {M::NORMAL, Status::SealDelete, true, false, true, false, false},
      {M::NORMAL, Status::SealEdit, true, false, false, true, false},
      {M::QUESTION, Status::SealEdit, true, false, false, false, false},
      {M::QUESTION, Status::SealPaste, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.mode)) + " " + std::string(engine::EnumName(c.status)));
    // Set before the status change, because the same status gives different buttons in each mode.
    Editor::m_eNowMode = c.mode;
    editor->_ChangeEditCtrlStatus(c.status);
    EXPECT_EQ(editor->m_priv_EditCtrlStatus, c.status);
    EXPECT_EQ(Shown(editor->m_Button_Back), c.back);
    EXPECT_EQ(Shown(editor->m_Button_Fin), c.fin);
    EXPECT_EQ(On(editor->m_Button_Change), c.change);
    EXPECT_EQ(On(editor->m_Button_Delete), c.del);
    EXPECT_EQ(On(editor->m_Button_Hint), c.hint);
  }
  // Any other status leaves the buttons and turns Hint off.
  editor->_ChangeEditCtrlStatus(Status::SealMove);
  // Coming from SealMove, Fin is shown, so finding it still shown proves the buttons were left
  // alone.
  editor->_ChangeEditCtrlStatus(Status::Unknow);
  EXPECT_TRUE(Shown(editor->m_Button_Fin));
  EXPECT_FALSE(On(editor->m_Button_Hint));
}

TEST_F(RoomEditStatusTest, HintStaysOffOnceTheAnswerShows) {
  room->SetVisibleAnsSeal(true);
  // Leaves SealMove and returns, since entering it is what turns Hint on in the table above; the
  // visible answer must override that.
  editor->_ChangeEditCtrlStatus(Status::SealEdit);
  editor->_ChangeEditCtrlStatus(Status::SealMove);
  EXPECT_FALSE(On(editor->m_Button_Hint));
}
}  // namespace
