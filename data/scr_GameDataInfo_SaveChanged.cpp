// The writer of what changed: the groups of the whole-record writer whose values differ
// from a record whose save the store already holds, in the same key order.
#include "data/scr_GameDataInfo.h"
#include "data/scr_GameDataInfo_Json.h"
#include "field/core/scr_03_91_FieldStageSaveDataI.h"
#include "platform/formats/RecordValues.h"

namespace {

using Info = scr_GameDataInfo;
using Record = Info::UserGameDataI;
using engine::record::Same;

// The fields a group writes, compared between the live and the stored record.
template <auto... Members>
bool Differ(const Record& a, const Record& b) {
  return (!Same(a.*Members, b.*Members) || ...);
}

struct Group {
  bool (*differ)(const Record& live, const Record& stored);
  void (*write)(Info& g);
};

// One entry per group of SetSaveData, in its order, with every field the group writes.
constexpr Group kGroups[] = {
    {Differ<&Record::m_IsAdsDisable>, [](Info& g) { g._order_Save_AdsDisable(); }},
    {Differ<&Record::m_LocalOptionSoundBgmValue, &Record::m_LocalOptionSoundSeValue>,
     [](Info& g) { g._order_Save_OptionParam(); }},
    {Differ<&Record::m_data_HaveGifts, &Record::m_IsNewMark>, [](Info& g) { g._order_Save_HaveGifts(); }},
    {Differ<&Record::m_data_SealHaveUsedInfos, &Record::m_data_MakeSealCount>,
     [](Info& g) { g._order_Save_SealHaves(); }},
    {nullptr, nullptr},  // rooms, one by one (below)
    {Differ<&Record::m_data_RecordItemGetParams, &Record::m_data_RecordCheckLv>,
     [](Info& g) { g._order_Save_RecordItmGetParam(); }},
    {Differ<&Record::m_data_ShareCount>, [](Info& g) { g._order_Save_ShareCount(); }},
    {Differ<&Record::m_data_StageClearCounts>,
     [](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) g._order_Save_StageClearParam(s);
     }},
    {Differ<&Record::m_data_BonusStagePlayCounts>,
     [](Info& g) {
       for (int b = 0; b < Info::kBonusStageCount; ++b) g._order_Save_BonusClearParam(b);
     }},
    {Differ<&Record::m_data_ExtraStageClearCounts>,
     [](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         for (int e = 0; e < Info::kExtraStageCount; ++e) g._order_Save_ExtraStageClearParam(s, e);
       }
     }},
    {Differ<&Record::m_data_ExtraStageLastClear, &Record::m_data_ExtraStageState>,
     [](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         g._order_Save_ExtraStageLastClear(s);
         g._order_Save_ExtraStageState(s);
       }
     }},
    {Differ<&Record::m_data_ChangeModelStageClearCounts>,
     [](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) g._order_Save_ChangeModelStageClearParam(s);
     }},
    {Differ<&Record::m_data_StagePlayTime>,
     [](Info& g) {
       for (int s = 0; s < Info::kPlayTimeSlotCount; ++s) g._order_Save_StagePlayTime(s);
     }},
    {Differ<&Record::m_data_ExtraStagePlayTime>,
     [](Info& g) {
       for (int s = 0; s < Info::kFieldStageCount; ++s) {
         for (int e = 0; e < Info::kExtraStageCount; ++e) g._order_Save_ExtraStagePlayTime(s, e);
       }
     }},
    {Differ<&Record::m_data_FieldSaveDatas>, [](Info& g) { g._order_Save_FieldStageSaveData(); }},
    {Differ<&Record::m_data_OmakeSaveDatas>, [](Info& g) { g._order_Save_OmakeStageSaveData(); }},
    {Differ<&Record::m_data_ShopItem_Motions, &Record::m_data_ShopItem_Clothes, &Record::m_data_ShopItem_Options>,
     [](Info& g) { g._order_Save_ItemPurchasedFlag(); }},
    {Differ<&Record::m_data_ClothesOpenFlag>, [](Info& g) { g._order_Save_ClothesOpenFlag(); }},
    {Differ<&Record::m_data_MotionsOpenFlag>, [](Info& g) { g._order_Save_MotionsOpenFlag(); }},
    {Differ<&Record::m_eNowCharaModelID>, [](Info& g) { g._order_Save_NowModelID(); }},
    {Differ<&Record::m_data_GalleryRelaseFlag>, [](Info& g) { g._order_Save_GalleryReleaseFlag(); }},
    {Differ<&Record::m_data_FirstPlayFlag>, [](Info& g) { g._order_Save_FirstPlayFlag(); }},
    {Differ<&Record::m_eNowHomeBgm>, [](Info& g) { g._order_Save_HomeBgm(); }},
    {Differ<&Record::m_iCheckedNewsIndex>, [](Info& g) { g._order_Save_CheckedNewsIndex(); }},
    {Differ<&Record::m_eOpenRoomId, &Record::m_OpenAnimnRoomId>, [](Info& g) { g._order_Save_OpenRoomId(); }},
    {Differ<&Record::m_data_LastPlayStageId>, [](Info& g) { g._order_Save_LastPlayStageId(); }},
    {Differ<&Record::m_data_ShowStageEvent>, [](Info& g) { g._order_Save_ShowStageEvent(); }},
    {Differ<&Record::m_IsSketchBookNewMark>, [](Info& g) { g._order_Save_IsSketchBookNewMark(); }},
    {Differ<&Record::m_data_RecvGiftCount>, [](Info& g) { g._order_Save_RecvGiftCount(); }},
    {Differ<&Record::m_data_Pigx2Num>, [](Info& g) { g._order_Save_Pigx2Num(); }},
    {Differ<&Record::m_eQuestionRoom>, [](Info& g) { g._order_Save_QuestionRoomState(); }},
    {Differ<&Record::m_IsQuestionTutorial>, [](Info& g) { g._order_Save_QuestionTutorial(); }},
    {Differ<&Record::m_data_IsHaveSealSheet>, [](Info& g) { g._order_Save_SealSheet(); }},
    {Differ<&Record::m_data_isLoadPigFromSvr>, [](Info& g) { g._order_Save_IsLoadPigmFromSvr(); }},
    {Differ<&Record::m_data_Pigments>, [](Info& g) { g._order_Save_PigmentNum(); }},
    {Differ<&Record::m_data_BonusStageTrophy>, [](Info& g) { g._order_Save_MiniGameTrophyParam(); }},
    {Differ<&Record::m_data_RecordTorphyAnim>, [](Info& g) { g._order_Save_RecordNewTorphyAnim(); }},
    {Differ<&Record::m_eStage8ClearState>, [](Info& g) { g._order_Save_Stage8ClearState(); }},
};

bool RoomDiffers(const Record& a, const Record& b, std::size_t r) {
  return !Same(a.m_RoomsSetWallSealNames[r], b.m_RoomsSetWallSealNames[r]) ||
         !Same(a.m_RoomsSetFloorSealNames[r], b.m_RoomsSetFloorSealNames[r]) ||
         !Same(a.m_RoomsSetItrSealSettingIList[r], b.m_RoomsSetItrSealSettingIList[r]);
}

}  // namespace

bool scr_GameDataInfo::SetSaveDataChangedFrom(const UserGameDataI& stored) {
  const UserGameDataI& live = Rec();
  bool wrote = false;
  for (const Group& group : kGroups) {
    if (!group.differ) {
      for (int room = 0; room < kRoomCount; ++room) {
        if (RoomDiffers(live, stored, static_cast<std::size_t>(room))) {
          _order_Save_RoomEditData(room);
          wrote = true;
        }
      }
    } else if (group.differ(live, stored)) {
      group.write(*this);
      wrote = true;
    }
  }
  return wrote;
}
