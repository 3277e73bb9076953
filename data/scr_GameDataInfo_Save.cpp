// Group writers of the preference store, and the whole-record writer in key order.
#include "data/FieldStageSaveData.h"
#include "data/SaveDataManager.h"
#include "data/SaveGroupKeys.h"
#include "data/SaveKey.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "data/scr_GameDataInfo.h"

namespace {

using Info = scr_GameDataInfo;
using SDM = SaveDataManager;

// For a bool argument this plain overload is preferred to the template below, so flags are stored
// as exactly 0 or 1.
int32_t Int(bool b) { return b ? 1 : 0; }
// Stores an enum by its number. Renumbering an enumerator would change the meaning of values
// already saved.
template <typename E>
int32_t Int(E e) {
  return static_cast<int32_t>(e);
}

// "{prefix}{index}" keys for every element of an array, in index order.
template <typename A, typename F>
void WriteEach(SaveKeyTable& keys, const A& a, F&& toInt) {
  // The same i selects the key and the element, so an element's position is part of the saved
  // format. The number of keys follows from the array size; no count is stored beside them.
  for (std::size_t i = 0; i < a.size(); ++i) SDM::SetInt(keys[i], toInt(a[i]));
}

// An empty handle becomes empty text, so the key is still written and replaces earlier text. The
// view does not own its characters and should be used at once.
std::string_view FieldText(const Info::FieldRecord& r) { return r ? std::string_view(r->CurrentJsonText()) : ""; }

// Pre-order: a seal, then its children one level deeper, before the next sibling.
void WriteLayout(SaveKeyTable& keys, SaveKey& text, const Info::ItrSealList& list, int depth, int& counter) {
  // Flattens the tree into numbered strings. Each starts with its depth, because the flat list has
  // no other mark of nesting.
  for (const auto& node : list) {
    // A null node is skipped together with its number, so the keys that are written stay
    // consecutive.
    if (!node) continue;
    SDM::SetString(keys[static_cast<std::size_t>(counter)],
                   text(depth, ",", node->m_ItrSealObjName, ",", Int(node->m_SetBaseLyaer), ",", node->m_set_upx,
                        ",", node->m_set_upy, ",", node->m_IsFlip ? 1 : 0));
    // The counter is shared by reference across the recursion and must advance before the children
    // are written, or the first child would overwrite its parent. A seal at 0 with two childless
    // children puts them at 1 and 2, and the next sibling at 3.
    ++counter;
    WriteLayout(keys, text, node->m_Children, depth + 1, counter);
  }
}

}  // namespace

void scr_GameDataInfo::_order_Save_AdsDisable() { SDM::SetInt("AdsDisable", Int(Rec().m_IsAdsDisable)); }

void scr_GameDataInfo::_order_Save_OptionParam() {
  SDM::SetFloat("OptBgmVol", Rec().m_LocalOptionSoundBgmValue);
  SDM::SetFloat("OptSeVol", Rec().m_LocalOptionSoundSeValue);
}

// Saves with the flag held in the record; the overload below lets a caller store another value
// without changing the record.
void scr_GameDataInfo::_order_Save_HaveGifts() { _order_Save_HaveGifts(Rec().m_IsNewMark); }

// Writes one string per gift slot, then the slot count and the new mark.
void scr_GameDataInfo::_order_Save_HaveGifts(bool IsNewMark) {
  SaveKeyTable& keys = savekeys::Indexed<"Gift_">();
  SaveKey text;
  const auto& gifts = Rec().m_data_HaveGifts;
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // A null gift is written as empty text instead of being skipped, so later gifts keep their
    // index. With three slots and the middle one null, index 1 is empty and GiftNum is 3.
    SDM::SetString(keys[i], gifts[i] ? gifts[i]->SaveText(text) : std::string_view());
  }
  // Counts all slots, null ones included. Entries of an earlier, longer list are not removed here,
  // so this number tells which ones are current.
  SDM::SetInt("GiftNum", static_cast<int32_t>(gifts.size()));
  SDM::SetInt("GiftNew", Int(IsNewMark));
}

// Packs both numbers of a seal into one string, used before owned: 2 used and 5 owned gives "2/5".
// The total of seals made is saved in the same group.
void scr_GameDataInfo::_order_Save_SealHaves() {
  SaveKeyTable& keys = savekeys::SealHave();
  SaveKey text;
  const auto& counts = Rec().m_data_SealHaveUsedInfos;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    SDM::SetString(keys[i], text(counts[i].m_UsedNum, "/", counts[i].m_HaveNum));
  }
  SDM::SetInt("SealMakeCount", Rec().m_data_MakeSealCount);
}

// Saves one room: wall, floor, the flattened seal tree and the number of seals written.
void scr_GameDataInfo::_order_Save_RoomEditData(int room) {
  // Has to precede everything else, as the room number indexes both the key tables and the
  // record's arrays.
  if (room < 0 || room >= kRoomCount) return;
  SaveKeyTable& wall = savekeys::Room<"_wall">();
  SaveKeyTable& floor = savekeys::Room<"_floor">();
  SaveKeyTable& sealNum = savekeys::Room<"_SealNum">();
  const std::size_t r = static_cast<std::size_t>(room);
  const auto& wallName = Rec().m_RoomsSetWallSealNames[r];
  const auto& floorName = Rec().m_RoomsSetFloorSealNames[r];
  // A room without a wall name stores empty text, which overwrites the name saved before.
  SDM::SetString(wall[r], wallName ? std::string_view(*wallName) : std::string_view());
  SDM::SetString(floor[r], floorName ? std::string_view(*floorName) : std::string_view());
  int counter = 0;
  // Without a list nothing is numbered, and the count below is written as 0.
  if (const auto& list = Rec().m_RoomsSetItrSealSettingIList[r].m_InteriorSealSettingList) {
    SaveKey text;
    // Top-level seals start at depth 0, and the counter comes back holding the total over all
    // depths.
    WriteLayout(savekeys::RoomSeals(room), text, *list, 0, counter);
  }
  // Written last because the total is known only after the walk. This method does not delete seal
  // strings left from a larger layout, so the count marks where the current ones end.
  SDM::SetInt(sealNum[r], counter);
}

// Saves two parallel groups, the item values and then the checked levels, each under its own
// prefix.
void scr_GameDataInfo::_order_Save_RecordItmGetParam() {
  WriteEach(savekeys::Indexed<"RecItemGet_">(), Rec().m_data_RecordItemGetParams, [](int v) { return v; });
  WriteEach(savekeys::Indexed<"RecCheckLv_">(), Rec().m_data_RecordCheckLv, [](int v) { return v; });
}

void scr_GameDataInfo::_order_Save_ShareCount() { SDM::SetInt("ShareCount", Rec().m_data_ShareCount); }

// Saves a single stage, so one result can be stored without rewriting the rest. An index outside
// the range is ignored, and the check covers both the key and the array element.
void scr_GameDataInfo::_order_Save_StageClearParam(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"StageClear_">();
  if (s >= 0 && s < kFieldStageCount) SDM::SetInt(keys[s], Rec().m_data_StageClearCounts[s]);
}

// Despite the key's name, the value stored is the play count that _order_AddBonusStagePlayParam
// raises.
void scr_GameDataInfo::_order_Save_BonusClearParam(int b) {
  SaveKeyTable& keys = savekeys::Indexed<"BonusClear_">();
  if (b >= 0 && b < kBonusStageCount) SDM::SetInt(keys[b], Rec().m_data_BonusStagePlayCounts[b]);
}

// The table of keys is flat, so ExtraIndex turns the pair into one position. Both numbers are
// checked first, because each also indexes an array of the record.
void scr_GameDataInfo::_order_Save_ExtraStageClearParam(int s, int e) {
  SaveKeyTable& keys = savekeys::Extra<"ExStageClear_">();
  if (s < 0 || s >= kFieldStageCount || e < 0 || e >= kExtraStageCount) return;
  SDM::SetInt(keys[savekeys::ExtraIndex(s, e)], Rec().m_data_ExtraStageClearCounts[s].m_CountsAry[e]);
}

void scr_GameDataInfo::_order_Save_ExtraStageLastClear(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"ExStageLastClear_">();
  if (s >= 0 && s < kFieldStageCount) SDM::SetInt(keys[s], Rec().m_data_ExtraStageLastClear[s]);
}

void scr_GameDataInfo::_order_Save_ExtraStageState(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"ExStageState_">();
  if (s >= 0 && s < kFieldStageCount) SDM::SetInt(keys[s], Int(Rec().m_data_ExtraStageState[s]));
}

void scr_GameDataInfo::_order_Save_ChangeModelStageClearParam(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"ChgModelPlayStg_">();
  if (s >= 0 && s < kFieldStageCount) SDM::SetInt(keys[s], Rec().m_data_ChangeModelStageClearCounts[s]);
}

// Checked against kPlayTimeSlotCount, not kFieldStageCount, because play times have their own slot
// count.
void scr_GameDataInfo::_order_Save_StagePlayTime(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"StagePlayTime_">();
  if (s >= 0 && s < kPlayTimeSlotCount) SDM::SetFloat(keys[s], Rec().m_data_StagePlayTime[s]);
}

void scr_GameDataInfo::_order_Save_ExtraStagePlayTime(int s, int e) {
  SaveKeyTable& keys = savekeys::Extra<"ExStagePlayTime_">();
  if (s < 0 || s >= kFieldStageCount || e < 0 || e >= kExtraStageCount) return;
  SDM::SetFloat(keys[savekeys::ExtraIndex(s, e)], Rec().m_data_ExtraStagePlayTime[s].m_PlayTime[e]);
}

// Stores the record's current JSON text for one stage, or empty text if the slot holds no record.
void scr_GameDataInfo::SaveFieldStageText(int s) {
  SaveKeyTable& keys = savekeys::Indexed<"FieldSaveData">();
  if (s < 0 || s >= kFieldStageCount) return;
  SDM::SetString(keys[s], FieldText(Rec().m_data_FieldSaveDatas[s]));
}

// Counterpart for an extra stage, with the pair flattened to one key position as for the clear
// counts.
void scr_GameDataInfo::SaveOmakeStageText(int s, int e) {
  SaveKeyTable& keys = savekeys::Extra<"OmakeSaveData">();
  if (s < 0 || s >= kFieldStageCount || e < 0 || e >= kExtraStageCount) return;
  SDM::SetString(keys[savekeys::ExtraIndex(s, e)], FieldText(Rec().m_data_OmakeSaveDatas[s].m_Data[e]));
}

// Rewrites the text of every stage; SaveFieldStageText alone is enough when one stage changed.
void scr_GameDataInfo::_order_Save_FieldStageSaveData() {
  for (int s = 0; s < kFieldStageCount; ++s) SaveFieldStageText(s);
}

void scr_GameDataInfo::_order_Save_OmakeStageSaveData() {
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) SaveOmakeStageText(s, e);
  }
}

void scr_GameDataInfo::_order_Save_ItemPurchasedFlag() {
  // WriteEach cannot deduce its function type from the overloaded name Int, so a lambda that takes
  // a bool picks the overload. The same lambda serves all three purchase arrays.
  auto b = [](bool v) { return Int(v); };
  WriteEach(savekeys::Indexed<"PurchasedMotion">(), Rec().m_data_ShopItem_Motions, b);
  WriteEach(savekeys::Indexed<"PurchasedClothes">(), Rec().m_data_ShopItem_Clothes, b);
  WriteEach(savekeys::Indexed<"PurchasedOptions">(), Rec().m_data_ShopItem_Options, b);
}

void scr_GameDataInfo::_order_Save_ClothesOpenFlag() {
  SaveKeyTable& keys = savekeys::Indexed<"ClothesOpenFlag">();
  WriteEach(keys, Rec().m_data_ClothesOpenFlag, [](eCLOTH_STATE_LIST e) { return Int(e); });
}

void scr_GameDataInfo::_order_Save_MotionsOpenFlag() {
  SaveKeyTable& keys = savekeys::Indexed<"MotionsOpenFlag">();
  WriteEach(keys, Rec().m_data_MotionsOpenFlag, [](bool v) { return Int(v); });
}

void scr_GameDataInfo::_order_Save_NowModelID() { SDM::SetInt("NowModelID", Int(Rec().m_eNowCharaModelID)); }
void scr_GameDataInfo::_order_Save_GalleryReleaseFlag() { SDM::SetInt("GalRelFlg", Rec().m_data_GalleryRelaseFlag); }
void scr_GameDataInfo::_order_Save_FirstPlayFlag() { SDM::SetInt("FirstPlayFlg", Rec().m_data_FirstPlayFlag); }
void scr_GameDataInfo::_order_Save_HomeBgm() { SDM::SetInt("NowHomeBgm", Int(Rec().m_eNowHomeBgm)); }
void scr_GameDataInfo::_order_Save_CheckedNewsIndex() { SDM::SetInt("CheckedNewsIndex", Rec().m_iCheckedNewsIndex); }

// Saves both values that _order_SetOpenRoomId can change, so the room and its animation mask stay
// in step in the store.
void scr_GameDataInfo::_order_Save_OpenRoomId() {
  SDM::SetInt("OpenRoomId", Int(Rec().m_eOpenRoomId));
  // The mask keeps its bits in the signed store.
  SDM::SetInt("OpenAnimRoomId", static_cast<int32_t>(Rec().m_OpenAnimnRoomId));
}

void scr_GameDataInfo::_order_Save_LastPlayStageId() { SDM::SetInt("LastPlayStageId", Rec().m_data_LastPlayStageId); }

void scr_GameDataInfo::_order_Save_ShowStageEvent() {
  SaveKeyTable& keys = savekeys::Indexed<"ShowStageEvent_">();
  WriteEach(keys, Rec().m_data_ShowStageEvent, [](bool v) { return Int(v); });
}

void scr_GameDataInfo::_order_Save_IsSketchBookNewMark() {
  SDM::SetInt("SketchBookNewMark", Int(Rec().m_IsSketchBookNewMark));
}
void scr_GameDataInfo::_order_Save_RecvGiftCount() { SDM::SetInt("RecvGiftCount", Rec().m_data_RecvGiftCount); }
void scr_GameDataInfo::_order_Save_Pigx2Num() { SDM::SetInt("Pigx2Num", Rec().m_data_Pigx2Num); }

// The position in the array is the room's number, the same one _order_GetQuestionOpenRoomId turns
// back into an eROOMID.
void scr_GameDataInfo::_order_Save_QuestionRoomState() {
  SaveKeyTable& keys = savekeys::Indexed<"QuestionRoomState">();
  WriteEach(keys, Rec().m_eQuestionRoom, [](eQROOM_STATE_LIST e) { return Int(e); });
}

// Key strings are part of the saved data: with a different spelling, values stored under this one
// would no longer be found.
void scr_GameDataInfo::_order_Save_QuestionTutorial() { SDM::SetInt("QuetionTutorial", Int(Rec().m_IsQuestionTutorial)); }

void scr_GameDataInfo::_order_Save_SealSheet() {
  SaveKeyTable& keys = savekeys::Indexed<"SealSheet_">();
  WriteEach(keys, Rec().m_data_IsHaveSealSheet, [](bool v) { return Int(v); });
}

void scr_GameDataInfo::_order_Save_IsLoadPigmFromSvr() {
  SDM::SetInt("IsLoadPigFromSvr", Int(Rec().m_data_isLoadPigFromSvr));
}

// Pigment counts are already integers, so the lambda passes them through unchanged.
void scr_GameDataInfo::_order_Save_PigmentNum() {
  SaveKeyTable& keys = savekeys::Indexed<"PigmentNum">();
  WriteEach(keys, Rec().m_data_Pigments, [](int v) { return v; });
}

void scr_GameDataInfo::_order_Save_MiniGameTrophyParam() {
  SaveKeyTable& keys = savekeys::Indexed<"MiniGameTrophy">();
  WriteEach(keys, Rec().m_data_BonusStageTrophy, [](eMiniGameTrophyTYPE e) { return Int(e); });
}

void scr_GameDataInfo::_order_Save_RecordNewTorphyAnim() {
  SaveKeyTable& keys = savekeys::Indexed<"RecNewAnim_">();
  WriteEach(keys, Rec().m_data_RecordTorphyAnim, [](bool v) { return Int(v); });
}

void scr_GameDataInfo::_order_Save_Stage8ClearState() { SDM::SetInt("Stage8ClearState", Int(Rec().m_eStage8ClearState)); }

// Writes the whole record by calling the group writers one after another. It only sets values and
// makes no commit call of its own. A new group must be added here as well, or a full save will
// leave it out.
void scr_GameDataInfo::SetSaveData() {
  _order_Save_AdsDisable();
  _order_Save_OptionParam();
  // The overload without an argument is used, so a full save keeps the record's own new mark.
  _order_Save_HaveGifts();
  _order_Save_SealHaves();
  for (int room = 0; room < kRoomCount; ++room) _order_Save_RoomEditData(room);
  _order_Save_RecordItmGetParam();
  _order_Save_ShareCount();
  for (int s = 0; s < kFieldStageCount; ++s) _order_Save_StageClearParam(s);
  for (int b = 0; b < kBonusStageCount; ++b) _order_Save_BonusClearParam(b);
  // The stage is the outer loop, so all extra stages of stage 0 are written before those of stage
  // 1.
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) _order_Save_ExtraStageClearParam(s, e);
  }
  // Last clear and state alternate stage by stage: both for stage 0, then both for stage 1. Two
  // separate loops would change the key order.
  for (int s = 0; s < kFieldStageCount; ++s) {
    _order_Save_ExtraStageLastClear(s);
    _order_Save_ExtraStageState(s);
  }
  for (int s = 0; s < kFieldStageCount; ++s) _order_Save_ChangeModelStageClearParam(s);
  // Runs to the play-time slot count; using the stage count here could miss slots or ask for ones
  // the writer ignores.
  for (int s = 0; s < kPlayTimeSlotCount; ++s) _order_Save_StagePlayTime(s);
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) _order_Save_ExtraStagePlayTime(s, e);
  }
  // The texts of the normal stages go before those of the extra stages, each group in index order.
  _order_Save_FieldStageSaveData();
  _order_Save_OmakeStageSaveData();
  _order_Save_ItemPurchasedFlag();
  _order_Save_ClothesOpenFlag();
  _order_Save_MotionsOpenFlag();
  _order_Save_NowModelID();
  _order_Save_GalleryReleaseFlag();
  _order_Save_FirstPlayFlag();
  _order_Save_HomeBgm();
  _order_Save_CheckedNewsIndex();
  // From here to the end each call covers a whole group, so no index loops are needed.
  _order_Save_OpenRoomId();
  _order_Save_LastPlayStageId();
  _order_Save_ShowStageEvent();
  _order_Save_IsSketchBookNewMark();
  _order_Save_RecvGiftCount();
  _order_Save_Pigx2Num();
  _order_Save_QuestionRoomState();
  _order_Save_QuestionTutorial();
  _order_Save_SealSheet();
  _order_Save_IsLoadPigmFromSvr();
  _order_Save_PigmentNum();
  _order_Save_MiniGameTrophyParam();
  _order_Save_RecordNewTorphyAnim();
  _order_Save_Stage8ClearState();
}
