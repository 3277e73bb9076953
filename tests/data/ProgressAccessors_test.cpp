// Progress accessors: room announcements and animations, which rooms are open, totals,
// field-record slots and indices outside the arrays.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/scr_GameDataInfo_Json.h"
#include "tests/data/SaveDataFixture.h"

namespace {

using Info = scr_GameDataInfo;
using Room = Info::eROOMID;

class ProgressTest : public savetest::SaveDataTest {};

TEST_F(ProgressTest, OpenRoomFromStage) {
  struct Case {
    int stage;
    bool anim;
    Room room;
    uint32_t maskAfter;  // starting from 0b110
  };
  // The mask has one bit per room, with bit 0 for No101, bit 7 for No302 and bit 8 for No303.
  // Stage 0 turns 0b110 into 0b111. A stage that opens no room yields NONE, and with the animation
  // flag set that clears the whole mask; without the flag the mask stays as it was.
  const Case cases[] = {
      {0, true, Room::No101, 0b111},  {1, false, Room::No103, 0b110}, {6, true, Room::No302, 0b110 | 1u << 7},
      {7, true, Room::No303, 0b110 | 1u << 8}, {8, true, Room::NONE, 0}, {9, false, Room::NONE, 0b110},
      {-1, true, Room::NONE, 0},
  };
  for (const Case& c : cases) {
    // The setter adds to the mask already there, so each case has to start again from the same
    // value.
    R().m_OpenAnimnRoomId = 0b110;
    G()._order_SetOpenRoomId(c.stage, c.anim);
    EXPECT_EQ(G()._order_GetOpenRoomId(), c.room) << c.stage;
    EXPECT_EQ(R().m_OpenAnimnRoomId, c.maskAfter) << c.stage;
  }
}

TEST_F(ProgressTest, RoomAnimationBits) {
  G()._order_SetOpenAnimRoomId(Room::No203, true);
  G()._order_SetOpenAnimRoomId(Room::No101, true);
  EXPECT_TRUE(G()._order_GetOpenAnimRoomId(Room::No203));
  EXPECT_FALSE(G()._order_GetOpenAnimRoomId(Room::No202));
  // NONE reads as false even while other bits are set.
  EXPECT_FALSE(G()._order_GetOpenAnimRoomId(Room::NONE));
  G()._order_SetOpenAnimRoomId(Room::No203, false);
  EXPECT_EQ(R().m_OpenAnimnRoomId, 1u);
  // 33 mod 32 is 1, so bit 1 joins the remaining bit 0 and the mask becomes 3.
  G()._order_SetOpenAnimRoomId(static_cast<Room>(33), true);  // bit 33 mod 32
  EXPECT_EQ(R().m_OpenAnimnRoomId, 3u);
  // Passing NONE empties the whole mask, whatever the flag says.
  G()._order_SetOpenAnimRoomId(Room::NONE, false);
  EXPECT_EQ(R().m_OpenAnimnRoomId, 0u);
}

TEST_F(ProgressTest, OpenRooms) {
  // No102 is open with no stage cleared, which is why it is left out of the room table below.
  EXPECT_TRUE(G().IsOpenRoom(Room::No102));
  EXPECT_FALSE(G().IsOpenRoom(Room::No101));
  G()._order_SetStageClearParam(0, 1);
  G()._order_SetStageClearParam(1, 1);
  EXPECT_TRUE(G().IsOpenRoom(Room::No101));   // before the question-room tutorial
  EXPECT_FALSE(G().IsOpenRoom(Room::No103));  // needs the tutorial
  G()._order_SetQuestionTutorial(true);
  // Listed so that rooms[k] is the room opened by clearing stage k; index 1 is No103 because No102
  // depends on no stage.
  const Room rooms[] = {Room::No101, Room::No103, Room::No201, Room::No202, Room::No203,
                        Room::No301, Room::No302, Room::No303};
  for (int stage = 0; stage < 8; ++stage) {
    // One stage is cleared and the other eight are reset, so a room opened in the previous pass
    // must close again. This shows that the answer follows the current clear counts and is not
    // remembered.
    for (int s = 0; s < 9; ++s) G()._order_SetStageClearParam(s, s == stage ? 1 : 0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(G().IsOpenRoom(rooms[k]), k == stage) << stage << " " << k;
    EXPECT_TRUE(G().IsOpenRoom(Room::No102));
  }
  EXPECT_FALSE(G().IsOpenRoom(Room::NONE));
}

TEST_F(ProgressTest, FirstOpenQuestionRoom) {
  EXPECT_EQ(G()._order_GetQuestionOpenRoomId(), Room::NONE);
  // The rooms are set from highest to lowest, so the result cannot come from the order of the
  // calls. No201 wins as the lowest room in state OPEN; No101 comes before it but is in EDIT,
  // which does not count.
  G()._order_SetQuestionRoomState(Room::No203, Info::eQROOM_STATE_LIST::OPEN);
  G()._order_SetQuestionRoomState(Room::No201, Info::eQROOM_STATE_LIST::OPEN);
  G()._order_SetQuestionRoomState(Room::No101, Info::eQROOM_STATE_LIST::EDIT);
  EXPECT_EQ(G()._order_GetQuestionOpenRoomId(), Room::No201);
}

TEST_F(ProgressTest, Totals) {
  // The counts 1 to 8 add up to 36, and the single increment of entry 7 makes 37.
  for (int b = 0; b < 8; ++b) G()._order_SetBonusStagePlayParam(b, b + 1);
  G()._order_AddBonusStagePlayParam(7);
  EXPECT_EQ(G()._order_GetBonusStagePlayCount_ALL(), 37);
  EXPECT_FALSE(G()._order_IsAllStageClear());
  for (int s = 0; s < 9; ++s) G()._order_SetStageClearParam(s, 1);
  EXPECT_TRUE(G()._order_IsAllStageClear());
  for (int s = 0; s < 9; ++s) {
    for (int e = 0; e < 4; ++e) G()._order_SetExtraStageClearParam(s, e, 2);
  }
  EXPECT_TRUE(G()._order_GetExtraStageAllClear());
  // One zero among the 36 counts, here in the very last slot, is enough to undo the all-clear
  // result.
  G()._order_SetExtraStageClearParam(8, 3, 0);
  EXPECT_FALSE(G()._order_GetExtraStageAllClear());
}

TEST_F(ProgressTest, FieldRecordSlots) {
  // The getter hands out the record itself, so a change made through rec shows in the slot.
  auto rec = G()._order_field_GetFieldSaveData(4);
  rec->m_IsPlaying = true;
  EXPECT_TRUE(G()._order_field_IsPlaying(4));
  G()._order_field_Init(4);
  // Init resets the existing record in place; code that still holds a pointer to it sees the
  // cleared values.
  EXPECT_EQ(G()._order_field_GetFieldSaveData(4), rec);
  EXPECT_FALSE(rec->IsPlaying());
  G()._order_field_SetFieldSaveData(4, nullptr);
  EXPECT_FALSE(G()._order_field_IsPlaying(4));
  // Init on an emptied slot has to return quietly, and it leaves the slot empty, as the saved text
  // at the end of this test confirms.
  G()._order_field_Init(4);

  G()._order_omake_GetFieldSaveData(2, 3)->m_IsPlaying = true;
  EXPECT_TRUE(G()._order_omake_IsPlaying(2, 3));
  // The indices are swapped here to catch an accessor that mixes up the stage and the extra stage.
  EXPECT_FALSE(G()._order_omake_IsPlaying(3, 2));
  G()._order_omake_Init(2, 3);
  EXPECT_FALSE(G()._order_omake_IsPlaying(2, 3));
  SaveDataManager::Save();  // an empty slot saves as empty text
  // The fallback "x" separates a key stored with empty text from a key that was not written at
  // all.
  EXPECT_EQ(store.Prefs().String("FieldSaveData4", "x"), "");
}

TEST_F(ProgressTest, NewsBitsAreLogged) {
  G()._order_SetCheckedNewsIndex(2);
  EXPECT_EQ(G()._order_GetCheckedNewsIndex(), 2);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: SetCheckedNewsIndex:2"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: GetCheckedNewsIndex:2"), lines.end());
}

TEST_F(ProgressTest, IndicesOutsideTheArraysReadNeutralAndChangeNothing) {
  const std::string before = engine::json::ToJson(R());
  // For an array of 9 these become -1, 9, 10, 1009 and the lowest int. The last is spelled as a
  // subtraction because 2147483648 does not fit in an int.
  for (int bad : {-1, 0, 1, 1000, -2147483647 - 1}) {
    // Past the end of an array of n entries (or below its start).
    auto out = [bad](int n) { return bad < 0 ? bad : n + bad; };
    G()._order_SetStageClearParam(out(9), 5);
    G()._order_SetChangeModelStageClearParam(out(9), 5);
    G()._order_SetStagePlayTime(out(10), 5.0f);
    G()._order_SetBonusStagePlayParam(out(8), 5);
    G()._order_AddBonusStagePlayParam(out(8));
    G()._order_SetMiniGameTrophyParam(out(8), Info::eMiniGameTrophyTYPE::LV_3);
    // Where an accessor takes two indices, one stays at a valid 0 so that each bound is tested by
    // itself.
    G()._order_SetExtraStageClearParam(out(9), 0, 5);
    G()._order_SetExtraStageClearParam(0, out(4), 5);
    G()._order_SetExtraStageLastClear(out(9), 5);
    G()._order_SetExtraStageState(out(9), Info::eOMAKE_STATE_LIST::OPEN);
    G()._order_SetExStagePlayTime(out(9), 0, 5.0f);
    G()._order_SetExStagePlayTime(0, out(4), 5.0f);
    G()._order_field_SetFieldSaveData(out(9), nullptr);
    G()._order_field_Init(out(9));
    G()._order_omake_SetFieldSaveData(out(9), 0, nullptr);
    G()._order_omake_Init(0, out(4));
    G()._order_SetQuestionRoomState(static_cast<Room>(out(9)), Info::eQROOM_STATE_LIST::OPEN);
    G()._order_SetShowStageEvent(out(2), true);
    G()._order_SetRecordItemGetParam(out(9), 5);
    G()._order_SetRecordCheckLv(out(9), 5);
    G()._order_SetRecordTorphyAnim(out(9), true);
    G()._order_SetPigmentNum(out(9), 5);
    G()._order_SetSealHaveNum(out(469), 5);
    G()._order_SetSealUsedNum(out(469), 5);
    G()._gdiUtil_SetWallSealName(out(9), "x");
    G()._gdiUtil_SetItrSealSettingIList(out(9), nullptr);
    // Saving and loading with a bad index must not reach the store either; the empty write list at
    // the end checks the saving side.
    G()._order_Save_RoomEditData(out(9));
    G()._order_Load_RoomEditData(out(9));
    G()._order_Save_StagePlayTime(out(10));
    G()._order_Load_ExtraStageClearParam(out(9), 0);
    EXPECT_EQ(G()._order_GetStageClearParam(out(9)), 0);
    EXPECT_EQ(G()._order_GetExStagePlayTime(0, out(4)), 0.0f);
    EXPECT_EQ(G()._order_field_GetFieldSaveData(out(9)), nullptr);
    EXPECT_FALSE(G()._order_omake_IsPlaying(out(9), 0));
    EXPECT_EQ(G()._order_GetExtraStageState(out(9)), Info::eOMAKE_STATE_LIST::NONE);
    EXPECT_EQ(G()._gdiUtil_GetItrSealSettingIList(out(9)), nullptr);
    EXPECT_FALSE(G()._gdiUtil_GetFloorSealName(out(9)).has_value());
  }
  // The whole record is compared as text, so a stray write into a neighbouring field would show up
  // as well as one into the addressed array.
  EXPECT_TRUE(savetest::SameText(engine::json::ToJson(R()), before));
  EXPECT_TRUE(store.writes.empty());
}

}  // namespace
