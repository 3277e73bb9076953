// Question rows and gift sheets: the tables' make-up, the row match, and the room's answer
// check over a live layout (first copy decides, No102 never solves, SUC kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "home/scr_01_02_QuestionData.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;
using Q = scr_01_02_QuestionData;
using Flip = Q::eFLIP_LIST;
using Sheet = Q::eSealSheetGrpID;

// The counts cross-check each other: the rooms' rows (7+6+7+7+6+6+7+8), the layers (52 free, 1 and
// 1 fixed) and the flip pairs (19+17+9+7+2) each add up to 54, so changing one table row usually
// means changing several of these numbers.
TEST(QuestionData, TablesMakeUp) {
  const auto& rows = Q::QuestionDataTable();
  ASSERT_EQ(rows.size(), Q::kRowCount);
  std::map<RoomId, int> perRoom;
  int unplaced = 0, fp02 = 0, fp03 = 0, anyLayer = 0;
  std::map<std::pair<Flip, Flip>, int> flips;
  for (const Q& r : rows) {
    ++perRoom[r.m_eRoomId];
    // A start of (-1, -1) marks a seal that is not in the room at first; the comparison adds 0 or
    // 1.
    unplaced += r.m_StartPos == glm::ivec2(-1, -1);
    fp02 += r.m_AnsLayer == Layer::FloorPiece_02;
    fp03 += r.m_AnsLayer == Layer::FloorPiece_03;
    anyLayer += r.m_AnsLayer == Layer::Unknow;
    ++flips[{r.m_eFlipInit, r.m_eFlipAns}];
    // Each row's seal is on one of its room's own gift sheets.
    const Info::SealDataInfo* rec = Info::_GetSearchSealDataInfo(r.m_Name);
    // Asserted because the record is dereferenced just below.
    ASSERT_TRUE(rec) << r.m_Name;
    const auto gifts = Q::GetGiftSealSheet(r.m_eRoomId);
    EXPECT_NE(std::find(gifts.begin(), gifts.end(), rec->m_GrpID), gifts.end()) << r.m_Name;
  }
  // The map holds only rooms that have a row, so No102 must be absent, not present with 0.
  EXPECT_EQ(perRoom, (std::map<RoomId, int>{{RoomId::No101, 7}, {RoomId::No103, 6}, {RoomId::No201, 7},
                                            {RoomId::No202, 7}, {RoomId::No203, 6}, {RoomId::No301, 6},
                                            {RoomId::No302, 7}, {RoomId::No303, 8}}));
  EXPECT_EQ(unplaced, 22);
  EXPECT_EQ(anyLayer, 52);
  EXPECT_EQ(fp02, 1);
  EXPECT_EQ(fp03, 1);
  EXPECT_EQ(flips, (std::map<std::pair<Flip, Flip>, int>{{{Flip::BOTH, Flip::BOTH}, 19},
                                                         {{Flip::NORMAL, Flip::NORMAL}, 17},
                                                         {{Flip::FLIP, Flip::NORMAL}, 9},
                                                         {{Flip::NORMAL, Flip::FLIP}, 7},
                                                         {{Flip::FLIP, Flip::FLIP}, 2}}));
  // The first and last rows as authored.
  EXPECT_EQ(rows.front().m_Name, "spr_01_01_Img_Itr_Bed_00_Shelf_B");
  EXPECT_EQ(rows.back().m_Name, "spr_01_01_Img_Itr_Lad_00_Light");
  EXPECT_EQ(rows.back().m_StartPos, glm::ivec2(20, 13));
  EXPECT_EQ(rows.back().m_AnsPos, glm::ivec2(17, 13));

  const auto gifts = Q::GetGiftSealSheet(RoomId::No101);
  std::vector<Sheet> expect{Sheet::GrpS0001, Sheet::GrpS0002, Sheet::GrpS0003};
  // Sheets 1 to 3 and then 27 to 38, fifteen in all; comparing vectors also fixes their ascending
  // order.
  for (int s = 27; s <= 38; ++s) expect.push_back(static_cast<Sheet>(s));
  EXPECT_EQ(gifts, expect);
  EXPECT_TRUE(Q::GetGiftSealSheet(RoomId::No102).empty());
  EXPECT_TRUE(Q::GetQustionData(RoomId::No102).empty());
  EXPECT_EQ(Q::GetGiftSealSheet(RoomId::No303), (std::vector<Sheet>{Sheet::GrpS0019, Sheet::GrpS0020}));
  // The gift table is indexed by sheet number and holds the room that gets the sheet; entry 0 and
  // entries 21 to 26 belong to no room.
  EXPECT_EQ(Q::GiftSealSeatDataTable()[0], RoomId::NONE);
  for (int s = 21; s <= 26; ++s) EXPECT_EQ(Q::GiftSealSeatDataTable()[static_cast<std::size_t>(s)], RoomId::NONE);
  // A room's rows in table order.
  const auto no202 = Q::GetQustionData(RoomId::No202);
  ASSERT_EQ(no202.size(), 7u);
  // No101, No103 and No201 take 7 + 6 + 7 = 20 rows, so No202 starts at index 20 and ends at 26.
  // The addresses are compared: the result points into the table and holds no copies.
  EXPECT_EQ(no202.front(), &rows[20]);
  EXPECT_EQ(no202.back(), &rows[26]);
}

// Cell, orientation and layer must all agree for a match. A BOTH row accepts either orientation, a
// row without a fixed layer accepts the seal on whichever layer a case gives, and a caller passing
// Unknow skips the layer test even for a row that fixes one.
TEST(QuestionData, RowMatch) {
  const auto& rows = Q::QuestionDataTable();
  const Q& chest = rows[2];   // No101 (16, 2) BOTH
  const Q& alarm = rows[3];   // No101 (16, 6) NORMAL
  const Q& shoes = rows[23];  // No202 (17, 3) NORMAL on FloorPiece_02
  const Q& cup = rows[11];    // No103 (20, 13) FLIP
  struct Row {
    const Q* row;
    int x, y;
    bool flipped;
    Layer layer;
    bool match;
  };
  // Cases come in pairs that differ in one input where possible, so a failure points at the
  // condition that broke: the chest off by one in x, then in y, the alarm by its flip, the shoes
  // by their layer.
  const Row cases[] = {
      {&chest, 16, 2, true, Layer::FloorPiece_02, true},  {&chest, 16, 2, false, Layer::FloorPiece_01, true},
      {&chest, 17, 2, false, Layer::FloorPiece_02, false}, {&chest, 16, 3, false, Layer::FloorPiece_02, false},
      {&alarm, 16, 6, true, Layer::FloorPiece_02, false},  {&alarm, 16, 6, false, Layer::FloorPiece_02, true},
      {&shoes, 17, 3, false, Layer::FloorPiece_01, false}, {&shoes, 17, 3, false, Layer::FloorPiece_02, true},
      {&shoes, 17, 3, false, Layer::Unknow, true},         {&shoes, 17, 3, true, Layer::FloorPiece_02, false},
      {&cup, 20, 13, true, Layer::Wall, true},             {&cup, 20, 13, false, Layer::Wall, false},
  };
  for (const Row& c : cases) {
    EXPECT_EQ(c.row->IsCheckAnswer(c.x, c.y, c.flipped, c.layer), c.match)
        << c.row->m_Name << " (" << c.x << "," << c.y << ") flip " << c.flipped << " layer " << static_cast<int>(c.layer);
  }
}

class QuestionDataRoom : public RoomTest {
 protected:
  // Room No101 solved, with whatever the case adds.
  Layout Solved(bool alarmFlipped = false) {
    // Seven seals for the seven rows of No101. The alarm is a child of the chest, and the light
    // stands last so that a case can drop it with pop_back.
    return {Put("Bed_00_Shelf_B", Layer::Wall, 12, 8, true, {Put("Bed_00_Book", Layer::Wall, 13, 10)}),
            Put("Bed_00_Window", Layer::Wall, 19, 6),
            Put("Bed_01_Chest", Layer::FloorPiece_02, 16, 2, true,
                {Put("Bed_00_Alarm", Layer::FloorPiece_02, 16, 6, alarmFlipped)}),
            Put("Bed_00_Rug", Layer::FloorPiece_04, 11, 0), Put("Bed_01_Light", Layer::Ceiling, 14, 14)};
  }
  // The answer is checked straight after the build without running a frame, so the result comes
  // from the layout alone.
  bool Solves(const Layout& layout, RoomId id = RoomId::No101) {
    Room* room = MakeRoom(layout, id);
    EXPECT_TRUE(room);
    room->CheckAnswer();
    return room->GetResult() == Room::eRESULT_LIST::SUC;
  }
};

TEST_F(QuestionDataRoom, AnswerCheckOverTheLiveLayout) {
  EXPECT_TRUE(Solves(Solved()));
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: 正解！！"), lines.end());
  // Only the alarm's flip changes; its row wants NORMAL, so that one seal is enough to fail the
  // room.
  EXPECT_FALSE(Solves(Solved(true)));  // the mirrored alarm
  Layout partial = Solved();
  // Takes away the ceiling light, leaving six of the seven rows met.
  partial.pop_back();
  EXPECT_FALSE(Solves(partial));
  // A second alarm found first (an earlier layer) decides; found later it does not.
  Layout first = Solved();
  // Both extra alarms are appended at the end of the list, so list order is not what decides:
  // FloorPiece_01 is read before the good alarm's FloorPiece_02, FloorPiece_04 after it.
  first.push_back(Put("Bed_00_Alarm", Layer::FloorPiece_01, 25, 3));
  EXPECT_FALSE(Solves(first));
  Layout later = Solved();
  later.push_back(Put("Bed_00_Alarm", Layer::FloorPiece_04, 25, 0));
  EXPECT_TRUE(Solves(later));
  // The hub room has no rows and never solves.
  EXPECT_FALSE(Solves(Solved(), RoomId::No102));
}

TEST_F(QuestionDataRoom, SolvedStaysUntilTheRoomStartsAgain) {
  // The layout goes into the game data under index 0, and MakeRoom without a layout builds from
  // there.
  G()._gdiUtil_SetItrSealSettingIList(0, std::make_shared<scr_GameDataInfo::ItrSealList>(Solved()));
  Room* room = MakeRoom();
  // The frame lets the room start before the check. OnStart sets the result back to NONE, so a
  // start coming later would wipe the SUC.
  RunFrames(1);
  room->CheckAnswer();
  ASSERT_EQ(room->GetResult(), Room::eRESULT_LIST::SUC);
  Interior* rug = nullptr;
  for (Interior* c : Interiors(*room)) {
    if (c->m_ItrSealObjName == Seal("Bed_00_Rug")) rug = c;
  }
  ASSERT_TRUE(rug);
  // Moves the rug from its answer cell (11, 0) to (2, 0), so a check made from scratch would no
  // longer succeed.
  room->_RoomItrCtrl_PotisonUpdate(rug, 2, 0, Layer::FloorPiece_04, true, nullptr);
  room->CheckAnswer();
  EXPECT_EQ(room->GetResult(), Room::eRESULT_LIST::SUC);
  room->OnStart();
  EXPECT_EQ(room->GetResult(), Room::eRESULT_LIST::NONE);
}

}  // namespace
