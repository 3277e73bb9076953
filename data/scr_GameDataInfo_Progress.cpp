// Progress accessors: stage, bonus and extra-stage results, field records, rooms, flags.
#include <iterator>

#include "data/FieldStageSaveData.h"
#include "data/SaveRecordChecks.h"
#include "data/scr_GameDataInfo.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Log.h"

using savecheck::At;

namespace {

using Info = scr_GameDataInfo;
using eROOMID = Info::eROOMID;

// Assigns through the pointer At yields and silently drops the value when that pointer is null, so
// a setter built on this gives its caller no sign that the index was rejected.
template <typename A, typename V>
void SetAt(A& a, int i, V v) {
  if (auto* p = At(a, i)) *p = v;
}

// Returns a copy of the element, or a value-initialised one when At yields null: 0, 0.0f, false,
// an empty handle or the enumerator numbered zero. A caller therefore cannot tell a rejected index
// from a slot that really holds zero.
template <typename A>
auto GetAt(const A& a, int i) {
  const auto* p = At(a, i);
  return p ? *p : typename A::value_type{};
}

// The room a stage's first clear opens, and the stage each room belongs to.
constexpr eROOMID kStageRoom[] = {eROOMID::No101, eROOMID::No103, eROOMID::No201, eROOMID::No202,
                                  eROOMID::No203, eROOMID::No301, eROOMID::No302, eROOMID::No303};
// Indexed by the numeric value of eROOMID, the reverse direction of kStageRoom; -1 marks the room
// that no stage opens. Keep both tables in step. If kRoomCount grew without a new entry here, the
// extra slot would be zero and tie that room to stage 0.
constexpr int kRoomStage[Info::kRoomCount] = {0, -1, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

int scr_GameDataInfo::_order_GetStageClearParam(int s) const { return GetAt(Rec().m_data_StageClearCounts, s); }
void scr_GameDataInfo::_order_SetStageClearParam(int s, int v) { SetAt(Rec().m_data_StageClearCounts, s, v); }

// One zero count is enough to fail; how often the other stages were cleared does not matter.
bool scr_GameDataInfo::_order_IsAllStageClear() const {
  for (int c : Rec().m_data_StageClearCounts) {
    if (c == 0) return false;
  }
  return true;
}

int scr_GameDataInfo::_order_GetChangeModelStageClearParam(int s) const {
  return GetAt(Rec().m_data_ChangeModelStageClearCounts, s);
}
void scr_GameDataInfo::_order_SetChangeModelStageClearParam(int s, int v) {
  SetAt(Rec().m_data_ChangeModelStageClearCounts, s, v);
}
float scr_GameDataInfo::_order_GetStagePlayTime(int s) const { return GetAt(Rec().m_data_StagePlayTime, s); }
void scr_GameDataInfo::_order_SetStagePlayTime(int s, float v) { SetAt(Rec().m_data_StagePlayTime, s, v); }
scr_GameDataInfo::eSTAGE8CLEAR_STATE_LIST scr_GameDataInfo::_order_GetStage8ClearState() const {
  return Rec().m_eStage8ClearState;
}
void scr_GameDataInfo::_order_SetStage8ClearState(eSTAGE8CLEAR_STATE_LIST e) { Rec().m_eStage8ClearState = e; }
int scr_GameDataInfo::_order_GetLastPlayStageId() const { return Rec().m_data_LastPlayStageId; }
void scr_GameDataInfo::_order_SetLastPlayStageId(int id) { Rec().m_data_LastPlayStageId = id; }

int scr_GameDataInfo::_order_GetBonusStagePlayParam(int b) const { return GetAt(Rec().m_data_BonusStagePlayCounts, b); }
void scr_GameDataInfo::_order_SetBonusStagePlayParam(int b, int v) { SetAt(Rec().m_data_BonusStagePlayCounts, b, v); }
// Increments in place through one lookup, so a rejected index changes nothing. Only the record
// changes; _order_Save_BonusClearParam writes the count to the store.
void scr_GameDataInfo::_order_AddBonusStagePlayParam(int b) {
  if (int* p = At(Rec().m_data_BonusStagePlayCounts, b)) ++*p;
}
int scr_GameDataInfo::_order_GetBonusStagePlayCount_ALL() const {
  int sum = 0;
  for (int c : Rec().m_data_BonusStagePlayCounts) sum += c;
  return sum;
}
scr_GameDataInfo::eMiniGameTrophyTYPE scr_GameDataInfo::_order_GetMiniGameTrophyParam(int g) const {
  return GetAt(Rec().m_data_BonusStageTrophy, g);
}
void scr_GameDataInfo::_order_SetMiniGameTrophyParam(int g, eMiniGameTrophyTYPE t) {
  SetAt(Rec().m_data_BonusStageTrophy, g, t);
}

// Looks up in two steps: s picks the stage's entry, e the count inside it. The entry pointer is
// tested before its array is touched, and a rejected s or e gives 0, the same answer as an extra
// stage not yet cleared.
int scr_GameDataInfo::_order_GetExtraStageClearParam(int s, int e) const {
  const auto* d = At(Rec().m_data_ExtraStageClearCounts, s);
  return d ? GetAt(d->m_CountsAry, e) : 0;
}
void scr_GameDataInfo::_order_SetExtraStageClearParam(int s, int e, int v) {
  if (auto* d = At(Rec().m_data_ExtraStageClearCounts, s)) SetAt(d->m_CountsAry, e, v);
}
// Requires a nonzero count for every extra stage of every stage and stops at the first zero.
bool scr_GameDataInfo::_order_GetExtraStageAllClear() const {
  for (const auto& d : Rec().m_data_ExtraStageClearCounts) {
    for (int c : d.m_CountsAry) {
      if (c == 0) return false;
    }
  }
  return true;
}
int scr_GameDataInfo::_order_GetExtraStageLastClear(int s) const { return GetAt(Rec().m_data_ExtraStageLastClear, s); }
void scr_GameDataInfo::_order_SetExtraStageLastClear(int s, int v) { SetAt(Rec().m_data_ExtraStageLastClear, s, v); }
scr_GameDataInfo::eOMAKE_STATE_LIST scr_GameDataInfo::_order_GetExtraStageState(int s) const {
  return GetAt(Rec().m_data_ExtraStageState, s);
}
void scr_GameDataInfo::_order_SetExtraStageState(int s, eOMAKE_STATE_LIST e) { SetAt(Rec().m_data_ExtraStageState, s, e); }
// Same two-step lookup as the clear counts; a rejected index reads as 0.0f, which looks like no
// time played.
float scr_GameDataInfo::_order_GetExStagePlayTime(int s, int e) const {
  const auto* d = At(Rec().m_data_ExtraStagePlayTime, s);
  return d ? GetAt(d->m_PlayTime, e) : 0.0f;
}
void scr_GameDataInfo::_order_SetExStagePlayTime(int s, int e, float v) {
  if (auto* d = At(Rec().m_data_ExtraStagePlayTime, s)) SetAt(d->m_PlayTime, e, v);
}

// The handle is empty both for a rejected index and for a slot with no record, so test it before
// use.
scr_GameDataInfo::FieldRecord scr_GameDataInfo::_order_field_GetFieldSaveData(int s) const {
  return GetAt(Rec().m_data_FieldSaveDatas, s);
}
// Replaces the handle in the slot. Storing an empty one is allowed, and the stage is then saved as
// an empty string.
void scr_GameDataInfo::_order_field_SetFieldSaveData(int s, FieldRecord r) {
  SetAt(Rec().m_data_FieldSaveDatas, s, std::move(r));
}
// Resets the record already in the slot; it does not create one, so an empty slot stays empty.
void scr_GameDataInfo::_order_field_Init(int s) {
  if (FieldRecord r = _order_field_GetFieldSaveData(s)) r->Init();
}
// A stage without a record counts as not playing; the handle test comes first so that IsPlaying is
// not called through an empty handle.
bool scr_GameDataInfo::_order_field_IsPlaying(int s) const {
  FieldRecord r = _order_field_GetFieldSaveData(s);
  return r && r->IsPlaying();
}
// Returns an empty handle if either the stage or the extra index is rejected.
scr_GameDataInfo::FieldRecord scr_GameDataInfo::_order_omake_GetFieldSaveData(int s, int e) const {
  const auto* d = At(Rec().m_data_OmakeSaveDatas, s);
  return d ? GetAt(d->m_Data, e) : nullptr;
}
void scr_GameDataInfo::_order_omake_SetFieldSaveData(int s, int e, FieldRecord r) {
  if (auto* d = At(Rec().m_data_OmakeSaveDatas, s)) SetAt(d->m_Data, e, std::move(r));
}
void scr_GameDataInfo::_order_omake_Init(int s, int e) {
  if (FieldRecord r = _order_omake_GetFieldSaveData(s, e)) r->Init();
}
bool scr_GameDataInfo::_order_omake_IsPlaying(int s, int e) const {
  FieldRecord r = _order_omake_GetFieldSaveData(s, e);
  return r && r->IsPlaying();
}

// Records the room that clearing eStage opens and, with isAnim, marks it in the animation mask as
// well. Stage 1 gives No103; stage 8 is past the eight table entries and gives NONE. With isAnim
// set, NONE wipes the whole mask; without it the mask is left alone.
void scr_GameDataInfo::_order_SetOpenRoomId(int eStage, bool isAnim) {
  const eROOMID room = (eStage >= 0 && eStage < static_cast<int>(std::size(kStageRoom))) ? kStageRoom[eStage]
                                                                                        : eROOMID::NONE;
  Rec().m_eOpenRoomId = room;
  if (isAnim) _order_SetOpenAnimRoomId(room, true);
}
scr_GameDataInfo::eROOMID scr_GameDataInfo::_order_GetOpenRoomId() const { return Rec().m_eOpenRoomId; }

// Keeps one bit per room. NONE is a request to clear all bits, whatever isOpen says, and must be
// handled before the shift because it has no bit of its own.
void scr_GameDataInfo::_order_SetOpenAnimRoomId(eROOMID eRoom, bool isOpen) {
  if (eRoom == eROOMID::NONE) {
    Rec().m_OpenAnimnRoomId = 0;
    return;
  }
  // Room value 3 gives bit 8. Masking with 31 keeps the shift below the width of the 32-bit type,
  // where a larger shift would be undefined; values 32 apart would share a bit.
  const uint32_t bit = 1u << (static_cast<uint32_t>(eRoom) & 31u);
  if (isOpen) {
    Rec().m_OpenAnimnRoomId |= bit;
  } else {
    // Clears this bit only: removing 8 from a mask of 12 leaves 4.
    Rec().m_OpenAnimnRoomId &= ~bit;
  }
}
// NONE is answered first, since masking its value would otherwise test some room's bit.
bool scr_GameDataInfo::_order_GetOpenAnimRoomId(eROOMID eRoom) const {
  if (eRoom == eROOMID::NONE) return false;
  return (Rec().m_OpenAnimnRoomId & (1u << (static_cast<uint32_t>(eRoom) & 31u))) != 0;
}

// Works out access from the tutorial flag and the stage clear counts, not from m_eOpenRoomId, so
// setting the open room id does not by itself unlock a room.
bool scr_GameDataInfo::IsOpenRoom(eROOMID eRoom) const {
  if (eRoom == eROOMID::No102) return true;
  // Until the tutorial flag is set, No101 is the only room that can still go on to the stage test
  // below.
  if (eRoom != eROOMID::No101 && !Rec().m_IsQuestionTutorial) return false;
  const int room = static_cast<int>(eRoom);
  // Must come before the table read, which has no bounds check of its own.
  if (room < 0 || room >= kRoomCount) return false;
  // Room value 4 maps to stage 3, so that room is open once stage 3 has a nonzero clear count.
  return _order_GetStageClearParam(kRoomStage[room]) != 0;
}

scr_GameDataInfo::eQROOM_STATE_LIST scr_GameDataInfo::_order_GetQuestionRoomState(eROOMID r) const {
  return GetAt(Rec().m_eQuestionRoom, static_cast<int>(r));
}
void scr_GameDataInfo::_order_SetQuestionRoomState(eROOMID r, eQROOM_STATE_LIST e) {
  SetAt(Rec().m_eQuestionRoom, static_cast<int>(r), e);
}
// Scans in index order, so if several rooms are OPEN the lowest one is returned; NONE means that
// no room is in that state.
scr_GameDataInfo::eROOMID scr_GameDataInfo::_order_GetQuestionOpenRoomId() const {
  for (int i = 0; i < kRoomCount; ++i) {
    if (Rec().m_eQuestionRoom[static_cast<std::size_t>(i)] == eQROOM_STATE_LIST::OPEN) return static_cast<eROOMID>(i);
  }
  return eROOMID::NONE;
}
bool scr_GameDataInfo::_order_GetQuestionTutorial() const { return Rec().m_IsQuestionTutorial; }
// Passing true also lifts the tutorial condition in IsOpenRoom.
void scr_GameDataInfo::_order_SetQuestionTutorial(bool isEnd) { Rec().m_IsQuestionTutorial = isEnd; }
scr_GameDataInfo::eBGM_LIST scr_GameDataInfo::_order_GetHomeBgm() const { return Rec().m_eNowHomeBgm; }
void scr_GameDataInfo::_order_SetHomeBgm(eBGM_LIST b) { Rec().m_eNowHomeBgm = b; }

int scr_GameDataInfo::_order_GetFirstPlayFlag() const { return Rec().m_data_FirstPlayFlag; }
void scr_GameDataInfo::_order_SetFirstPlayFlag(int flag) { Rec().m_data_FirstPlayFlag = flag; }
bool scr_GameDataInfo::_order_GetShowStageEvent(int id) const { return GetAt(Rec().m_data_ShowStageEvent, id); }
void scr_GameDataInfo::_order_SetShowStageEvent(int id, bool v) { SetAt(Rec().m_data_ShowStageEvent, id, v); }
int scr_GameDataInfo::_order_GetGalleryReleaseFlag() const { return Rec().m_data_GalleryRelaseFlag; }
void scr_GameDataInfo::_order_SetGalleryReleaseFlag(int flag) { Rec().m_data_GalleryRelaseFlag = flag; }

int scr_GameDataInfo::_order_GetCheckedNewsIndex() const {
  engine::Log::Info("GetCheckedNewsIndex:{}", Rec().m_iCheckedNewsIndex);
  return Rec().m_iCheckedNewsIndex;
}
void scr_GameDataInfo::_order_SetCheckedNewsIndex(int idx) {
  engine::Log::Info("SetCheckedNewsIndex:{}", idx);
  Rec().m_iCheckedNewsIndex = idx;
}

float scr_GameDataInfo::_GetParam_LocalOptionSoundBGMValue() const { return Rec().m_LocalOptionSoundBgmValue; }
// Stores v as given, without clamping, and passes it on so that ads follow the music volume. The
// record is updated even if the utilities object or the ads manager is absent. Writing to the
// store is left to _order_Save_OptionParam.
void scr_GameDataInfo::_SetParam_LocalOptionSoundBGMValue(float v) {
  Rec().m_LocalOptionSoundBgmValue = v;
  if (zorvUtils* u = zorvUtils::refacc.Get()) {
    if (AdsManager* ads = u->_GetAdsManager()) ads->SetVolume(v);
  }
}
float scr_GameDataInfo::_GetParam_LocalOptionSoundSEValue() const { return Rec().m_LocalOptionSoundSeValue; }
// Unlike the music setter, this leaves the ads volume unchanged.
void scr_GameDataInfo::_SetParam_LocalOptionSoundSEValue(float v) { Rec().m_LocalOptionSoundSeValue = v; }
int scr_GameDataInfo::_order_GetShareCount() const { return Rec().m_data_ShareCount; }
void scr_GameDataInfo::_order_SetShareCount(int c) { Rec().m_data_ShareCount = c; }
int scr_GameDataInfo::_order_GetRecvGiftCount() const { return Rec().m_data_RecvGiftCount; }
void scr_GameDataInfo::_order_SetRecvGiftCount(int c) { Rec().m_data_RecvGiftCount = c; }
int scr_GameDataInfo::_order_GetMakeSealCount() const { return Rec().m_data_MakeSealCount; }
void scr_GameDataInfo::_order_SetMakeSealCount(int c) { Rec().m_data_MakeSealCount = c; }
