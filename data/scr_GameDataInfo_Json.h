#pragma once
// The save record in the engine's JSON form: every field under its own name in
// declaration order. This is the payload of the account take-over record; a record read
// from it goes live through scr_GameDataInfo::_AtachUGDI as it is.
#include "data/FieldStageSaveData.h"
#include "data/scr_GameDataInfo.h"
#include "platform/formats/JsonRecord.h"

ENGINE_RECORD(scr_GiftInfo::OneGiftDATA_I, m_GiftCode, m_GiftItemTYPE, m_GiftItemID, m_GiftItemNUM, m_eMsg)
ENGINE_RECORD(scr_GameDataInfo::SealHaveUsedInfo, m_HaveNum, m_UsedNum)
ENGINE_RECORD(scr_GameDataInfo::ExtraStageClearCountsData, m_CountsAry)
ENGINE_RECORD(scr_GameDataInfo::ExtraStagePlayTime, m_PlayTime)
ENGINE_RECORD(scr_GameDataInfo::ExtraFieldStageSaveDataI, m_Data)

// A layout node holds nodes of its own kind, so its form is written out by hand.
template <>
struct engine::json::Traits<scr_GameDataInfo::InteriorSealSettingI> {
  using T = scr_GameDataInfo::InteriorSealSettingI;
  static void Write(std::string& out, const T& v) {
    WriteObject(out, "m_SetBaseLyaer", v.m_SetBaseLyaer, "m_set_upx", v.m_set_upx, "m_set_upy", v.m_set_upy,
                "m_ItrSealObjName", v.m_ItrSealObjName, "m_IsFlip", v.m_IsFlip, "m_Children", v.m_Children);
  }
  static bool Read(const Value& in, T& v) {
    return ReadObject(in, "m_SetBaseLyaer", v.m_SetBaseLyaer, "m_set_upx", v.m_set_upx, "m_set_upy", v.m_set_upy,
                      "m_ItrSealObjName", v.m_ItrSealObjName, "m_IsFlip", v.m_IsFlip, "m_Children", v.m_Children);
  }
};

// The same fields for the value operations (platform/formats/RecordValues.h).
ENGINE_RECORD(scr_GameDataInfo::InteriorSealSettingI, m_SetBaseLyaer, m_set_upx, m_set_upy, m_ItrSealObjName,
              m_IsFlip, m_Children)

ENGINE_RECORD(scr_GameDataInfo::InteriorSealSettingListData, m_InteriorSealSettingList)
ENGINE_RECORD(scr_GameDataInfo::UserGameDataI, m_IsAdsDisable, m_LocalOptionSoundBgmValue,
              m_LocalOptionSoundSeValue, m_data_Pigments, m_data_ShopItem_Motions, m_data_ShopItem_Clothes,
              m_data_ShopItem_Options, m_data_SealHaveUsedInfos, m_eQuestionRoomId, m_eQuestionRoom,
              m_IsQuestionTutorial, m_data_HaveGifts, m_IsNewMark, m_data_RecvGiftCount,
              m_data_RecordItemGetParams, m_data_RecordCheckLv, m_data_RecordTorphyAnim, m_data_IsHaveSealSheet,
              m_data_MakeSealCount, m_data_ShareCount, m_data_StageClearCounts, m_data_ChangeModelStageClearCounts,
              m_data_BonusStagePlayCounts, m_data_BonusStageTrophy, m_data_ExtraStageClearCounts,
              m_data_ExtraStageLastClear, m_data_ExtraStageState, m_data_FieldSaveDatas, m_data_OmakeSaveDatas,
              m_data_ClothesOpenFlag, m_data_MotionsOpenFlag, m_eNowCharaModelID, m_IsSketchBookNewMark,
              m_data_GalleryRelaseFlag, m_data_FirstPlayFlag, m_eNowHomeBgm, m_iCheckedNewsIndex, m_eOpenRoomId,
              m_OpenAnimnRoomId, m_data_LastPlayStageId, m_data_ShowStageEvent, m_data_Pigx2Num,
              m_data_StagePlayTime, m_data_ExtraStagePlayTime, m_RoomsSetItrSealSettingIList,
              m_RoomsSetWallSealNames, m_RoomsSetFloorSealNames, m_data_isLoadPigFromSvr, m_eStage8ClearState)
