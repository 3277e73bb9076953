// The writer of what changed: the groups of the whole-record writer whose values differ
// from a record whose save the store already holds, in the same key order; rooms and
// stage records one by one.
#include "data/FieldStageSaveData.h"
#include "data/StoredRecordCache.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GameDataInfo_Json.h"
#include "platform/formats/RecordValues.h"

namespace {

using Info = scr_GameDataInfo;
using Record = Info::UserGameDataI;
using engine::record::Same;

// The fields a group writes: whether they differ between the live and the stored
// record, and bringing the stored one up to date.
template <auto... Members>
struct Fields {
  // The fold stops at the first member that differs, so one changed value is enough to have the
  // whole group written.
  static bool Differ(const Record& a, const Record& b) { return (!Same(a.*Members, b.*Members) || ...); }
  // Unlike Differ, this visits every member, since the group's writer puts out all of them.
  // Copying only the first differing field would leave the others stale in the stored record, and
  // the group would count as changed again at the next save.
  static void Copy(Record& d, const Record& s) { (engine::record::CopyInto(d.*Members, s.*Members), ...); }
};

// Rooms and stage records are compared and written one by one (below).
enum class Each { None, Room, FieldStage, ExtraStage };

// An entry takes one of two forms. With each at None the three functions are set and the group is
// handled whole. With another value they are null and SetSaveDataChangedFrom runs its own loop, so
// each must be looked at before a function is called.
struct Group {
  bool (*differ)(const Record& live, const Record& stored);
  void (*copy)(Record& stored, const Record& live);
  void (*write)(Info& g);
  Each each = Each::None;
};

// The members are template arguments so that Differ and Copy are plain functions whose addresses
// fit a constant table. The writer must be a lambda without captures, as only such a lambda
// converts to a function pointer. A field that the writer puts out but that is missing from
// Members would change without being noticed.
template <auto... Members>
constexpr Group G(void (*write)(Info&)) {
  return {Fields<Members...>::Differ, Fields<Members...>::Copy, write};
}

// Marks only the place in the key order where the rooms or stage records are written.
constexpr Group ByOne(Each each) { return {nullptr, nullptr, nullptr, each}; }

// One entry per group of SetSaveData, in its order, with every field the group writes.
constexpr Group kGroups[] = {
    G<&Record::m_IsAdsDisable>([](Info& g) { g._order_Save_AdsDisable(); }),
    G<&Record::m_LocalOptionSoundBgmValue, &Record::m_LocalOptionSoundSeValue>([](Info& g) { g._order_Save_OptionParam(); }),
    G<&Record::m_data_HaveGifts, &Record::m_IsNewMark>([](Info& g) { g._order_Save_HaveGifts(); }),
    G<&Record::m_data_SealHaveUsedInfos, &Record::m_data_MakeSealCount>([](Info& g) { g._order_Save_SealHaves(); }),
    ByOne(Each::Room),
    G<&Record::m_data_RecordItemGetParams, &Record::m_data_RecordCheckLv>([](Info& g) { g._order_Save_RecordItmGetParam(); }),
    G<&Record::m_data_ShareCount>([](Info& g) { g._order_Save_ShareCount(); }),
    G<&Record::m_data_StageClearCounts>([](Info& g) {
       // The counts are compared as one field, so a clear in a single stage writes the entries of
       // all stages again.
       for (int s = 0; s < Info::kFieldStageCount; ++s) g._order_Save_StageClearParam(s);
     }),
    G<&Record::m_data_BonusStagePlayCounts>([](Info& g) {
       for (int b = 0; b < Info::kBonusStageCount; ++b) g._order_Save_BonusClearParam(b);
     }),
    G<&Record::m_data_ExtraStageClearCounts>([](Info& g) {
       // Stages run outside and extras inside, giving (0,0), (0,1) and so on before stage 1.
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         for (int e = 0; e < Info::kExtraStageCount; ++e) g._order_Save_ExtraStageClearParam(s, e);
       }
     }),
    G<&Record::m_data_ExtraStageLastClear, &Record::m_data_ExtraStageState>([](Info& g) {
       // Both fields share one entry because their keys alternate by stage: last clear 0, state 0,
       // last clear 1, state 1. Two separate entries would write all last clears first and change
       // the key order.
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         g._order_Save_ExtraStageLastClear(s);
         g._order_Save_ExtraStageState(s);
       }
     }),
    G<&Record::m_data_ChangeModelStageClearCounts>([](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) g._order_Save_ChangeModelStageClearParam(s);
     }),
    G<&Record::m_data_StagePlayTime>([](Info& g) {
       for (int s = 0; s < Info::kPlayTimeSlotCount; ++s) g._order_Save_StagePlayTime(s);
     }),
    G<&Record::m_data_ExtraStagePlayTime>([](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         for (int e = 0; e < Info::kExtraStageCount; ++e) g._order_Save_ExtraStagePlayTime(s, e);
       }
     }),
    ByOne(Each::FieldStage),
    ByOne(Each::ExtraStage),
    G<&Record::m_data_ShopItem_Motions, &Record::m_data_ShopItem_Clothes, &Record::m_data_ShopItem_Options>([](Info& g) { g._order_Save_ItemPurchasedFlag(); }),
    G<&Record::m_data_ClothesOpenFlag>([](Info& g) { g._order_Save_ClothesOpenFlag(); }),
    G<&Record::m_data_MotionsOpenFlag>([](Info& g) { g._order_Save_MotionsOpenFlag(); }),
    G<&Record::m_eNowCharaModelID>([](Info& g) { g._order_Save_NowModelID(); }),
    G<&Record::m_data_GalleryRelaseFlag>([](Info& g) { g._order_Save_GalleryReleaseFlag(); }),
    G<&Record::m_data_FirstPlayFlag>([](Info& g) { g._order_Save_FirstPlayFlag(); }),
    G<&Record::m_eNowHomeBgm>([](Info& g) { g._order_Save_HomeBgm(); }),
    G<&Record::m_iCheckedNewsIndex>([](Info& g) { g._order_Save_CheckedNewsIndex(); }),
    G<&Record::m_eOpenRoomId, &Record::m_OpenAnimnRoomId>([](Info& g) { g._order_Save_OpenRoomId(); }),
    G<&Record::m_data_LastPlayStageId>([](Info& g) { g._order_Save_LastPlayStageId(); }),
    G<&Record::m_data_ShowStageEvent>([](Info& g) { g._order_Save_ShowStageEvent(); }),
    G<&Record::m_IsSketchBookNewMark>([](Info& g) { g._order_Save_IsSketchBookNewMark(); }),
    G<&Record::m_data_RecvGiftCount>([](Info& g) { g._order_Save_RecvGiftCount(); }),
    G<&Record::m_data_Pigx2Num>([](Info& g) { g._order_Save_Pigx2Num(); }),
    G<&Record::m_eQuestionRoom>([](Info& g) { g._order_Save_QuestionRoomState(); }),
    G<&Record::m_IsQuestionTutorial>([](Info& g) { g._order_Save_QuestionTutorial(); }),
    G<&Record::m_data_IsHaveSealSheet>([](Info& g) { g._order_Save_SealSheet(); }),
    G<&Record::m_data_isLoadPigFromSvr>([](Info& g) { g._order_Save_IsLoadPigmFromSvr(); }),
    G<&Record::m_data_Pigments>([](Info& g) { g._order_Save_PigmentNum(); }),
    G<&Record::m_data_BonusStageTrophy>([](Info& g) { g._order_Save_MiniGameTrophyParam(); }),
    G<&Record::m_data_RecordTorphyAnim>([](Info& g) { g._order_Save_RecordNewTorphyAnim(); }),
    G<&Record::m_eStage8ClearState>([](Info& g) { g._order_Save_Stage8ClearState(); }),
};

// Covers the same three lists as RoomDiffers. A list compared there but not copied here would make
// the room look changed at every save.
void CopyRoom(Record& d, const Record& s, std::size_t r) {
  engine::record::CopyInto(d.m_RoomsSetWallSealNames[r], s.m_RoomsSetWallSealNames[r]);
  engine::record::CopyInto(d.m_RoomsSetFloorSealNames[r], s.m_RoomsSetFloorSealNames[r]);
  engine::record::CopyInto(d.m_RoomsSetItrSealSettingIList[r], s.m_RoomsSetItrSealSettingIList[r]);
}

// A difference in the wall, the floor or the interior settings is enough, because a room is
// written as one unit.
bool RoomDiffers(const Record& a, const Record& b, std::size_t r) {
  return !Same(a.m_RoomsSetWallSealNames[r], b.m_RoomsSetWallSealNames[r]) ||
         !Same(a.m_RoomsSetFloorSealNames[r], b.m_RoomsSetFloorSealNames[r]) ||
         !Same(a.m_RoomsSetItrSealSettingIList[r], b.m_RoomsSetItrSealSettingIList[r]);
}

// A stage record whose values differ from the stored one is written, and the stored
// copy takes the snapshot of what was written.
template <typename Write>
bool WriteStageIfChanged(Info::FieldRecord& stored, const Info::FieldRecord& live, Write&& write) {
  // An equal record returns before the callback runs, so an unchanged stage costs a comparison and
  // no text is built.
  if (Same(live, stored)) return false;
  write();
  StoredRecordCache::HoldStage(stored, live, true);
  return true;
}

}  // namespace

// Walks kGroups in order, writes what differs from stored and brings stored up to date piece by
// piece. The result tells whether anything was written. The caller must pass a record that matches
// what the store holds: a value that is wrong in stored but equal to the live one is skipped, and
// the store keeps its old text.
bool scr_GameDataInfo::SetSaveDataChangedFrom(UserGameDataI& stored) {
  const UserGameDataI& live = Rec();
  bool wrote = false;
  for (const Group& group : kGroups) {
    switch (group.each) {
      case Each::Room:
        for (int room = 0; room < kRoomCount; ++room) {
          const auto r = static_cast<std::size_t>(room);
          // Each room is tested alone: when only room 2 was edited, the other rooms are neither
          // written nor copied.
          if (RoomDiffers(live, stored, r)) {
            _order_Save_RoomEditData(room);
            // Only this room is copied, after its write, so stored stays in step with the store
            // room by room.
            CopyRoom(stored, live, r);
            wrote = true;
          }
        }
        break;
      case Each::FieldStage:
        for (int s = 0; s < kFieldStageCount; ++s) {
          // The call stands to the right of |=, which evaluates it even when wrote is already
          // true. A short-circuiting || with wrote in front would skip the remaining stages after
          // the first change.
          wrote |= WriteStageIfChanged(stored.m_data_FieldSaveDatas[s], live.m_data_FieldSaveDatas[s],
                                       [&] { SaveFieldStageText(s); });
        }
        break;
      case Each::ExtraStage:
        for (int s = 0; s < kFieldStageCount; ++s) {
          for (int e = 0; e < kExtraStageCount; ++e) {
            // Same rule as for the field stages, with one record for each pair of stage and extra
            // stage.
            wrote |= WriteStageIfChanged(stored.m_data_OmakeSaveDatas[s].m_Data[e],
                                         live.m_data_OmakeSaveDatas[s].m_Data[e], [&] { SaveOmakeStageText(s, e); });
          }
        }
        break;
      case Each::None:
        // Only entries made by G reach this case, so the three function pointers are set here.
        if (group.differ(live, stored)) {
          group.write(*this);
          group.copy(stored, live);
          wrote = true;
        }
        break;
    }
  }
  return wrote;
}
