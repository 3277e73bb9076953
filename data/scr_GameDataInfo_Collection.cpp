// Collection accessors: pigments, seals, layouts, costumes, motions, shop flags,
// record rewards and gifts.
#include <algorithm>

#include "data/SaveDataManager.h"
#include "data/SaveRecordChecks.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Log.h"

using savecheck::At;

namespace {

using Info = scr_GameDataInfo;

// Reads an element by value. When At gives no element the result is value_type{}, such as 0, false
// or nullopt, so a caller cannot tell a refused index from a stored default.
template <typename A>
auto GetAt(const A& a, int i) {
  const auto* p = At(a, i);
  return p ? *p : typename A::value_type{};
}

// A write to an index that At refuses is dropped without a log line. The value is taken by copy
// and moved in, so strings passed with std::move are not copied again.
template <typename A, typename V>
void SetAt(A& a, int i, V v) {
  if (auto* p = At(a, i)) *p = std::move(v);
}

// What each shop offer unlocks.
constexpr Info::eCharaMotionID kShopMotions[Info::kShopMotionCount] = {
    Info::eCharaMotionID::_07_CLOTH, Info::eCharaMotionID::_08_SHOES, Info::eCharaMotionID::_09_SING};
// Clothes offer i unlocks costume 37 + i, so offer 0 gives id 37 and offer 2 gives id 39.
constexpr int kFirstShopCostume = 37;
constexpr Info::eCharaModelID kOptionCostume = Info::eCharaModelID::_02_Nmk;

}  // namespace

// Counts are held within 0..kPigmentMax, so -5 is stored as 0. _order_Load_PigmentNum applies the
// same bounds when reading.
void scr_GameDataInfo::_order_SetPigmentNum(int id, int num) {
  SetAt(Rec().m_data_Pigments, id, std::clamp(num, 0, kPigmentMax));
}
int scr_GameDataInfo::_order_GetNowPigmentNum(int id) const { return GetAt(Rec().m_data_Pigments, id); }
bool scr_GameDataInfo::_order_GetIsLoadPigFromSvr() const { return Rec().m_data_isLoadPigFromSvr; }
void scr_GameDataInfo::_order_SetIsLoadPigFromSvr(bool flg) { Rec().m_data_isLoadPigFromSvr = flg; }
int scr_GameDataInfo::_order_GetPigx2Num() const { return Rec().m_data_Pigx2Num; }
void scr_GameDataInfo::_order_SetPigx2Num(int c) { Rec().m_data_Pigx2Num = c; }

// Changes the held count only. m_UsedNum keeps its value, so changing both takes a second call to
// _order_SetSealUsedNum.
void scr_GameDataInfo::_order_SetSealHaveNum(int i, int n) {
  if (auto* s = At(Rec().m_data_SealHaveUsedInfos, i)) s->m_HaveNum = n;
}
void scr_GameDataInfo::_order_SetSealUsedNum(int i, int n) {
  if (auto* s = At(Rec().m_data_SealHaveUsedInfos, i)) s->m_UsedNum = n;
}
// Returns a copy, so edits to it do not reach the record. Unlike the GetAt getters, a refused
// index gives nullopt and stays distinct from a seal with counts 0 and 0.
std::optional<scr_GameDataInfo::SealHaveUsedInfo> scr_GameDataInfo::_order_GetNowSealNumParams(int i) const {
  const auto* s = At(Rec().m_data_SealHaveUsedInfos, i);
  if (!s) return std::nullopt;
  return *s;
}
std::optional<scr_GameDataInfo::SealHaveUsedInfo> scr_GameDataInfo::_order_GetNowSealNumParams(
    const std::string& name) const {
  return _order_GetNowSealNumParams(scr_SealInteriorInfo::_GetSealUniqueIndex(name));
}
bool scr_GameDataInfo::_order_IsSealSheet(eSealSheetGrpID g) const {
  return GetAt(Rec().m_data_IsHaveSealSheet, static_cast<int>(g));
}
void scr_GameDataInfo::_order_SetHaveSealSheet(eSealSheetGrpID g, bool isHave) {
  SetAt(Rec().m_data_IsHaveSealSheet, static_cast<int>(g), isHave);
}

// nullopt stands both for a refused room and for a room whose slot holds no name.
std::optional<std::string> scr_GameDataInfo::_gdiUtil_GetWallSealName(int room) const {
  return GetAt(Rec().m_RoomsSetWallSealNames, room);
}
void scr_GameDataInfo::_gdiUtil_SetWallSealName(int room, std::optional<std::string> name) {
  SetAt(Rec().m_RoomsSetWallSealNames, room, std::move(name));
}
std::optional<std::string> scr_GameDataInfo::_gdiUtil_GetFloorSealName(int room) const {
  return GetAt(Rec().m_RoomsSetFloorSealNames, room);
}
void scr_GameDataInfo::_gdiUtil_SetFloorSealName(int room, std::optional<std::string> name) {
  SetAt(Rec().m_RoomsSetFloorSealNames, room, std::move(name));
}
// Hands out the record's own list, not a copy, so edits through the pointer change the record.
// While a caller keeps it, the use count is above 1 and _order_Load_RoomEditData puts a newly
// built list in the slot; the caller's pointer then no longer belongs to the record. A refused
// room gives null.
std::shared_ptr<scr_GameDataInfo::ItrSealList> scr_GameDataInfo::_gdiUtil_GetItrSealSettingIList(int room) const {
  const auto* d = At(Rec().m_RoomsSetItrSealSettingIList, room);
  return d ? d->m_InteriorSealSettingList : nullptr;
}
void scr_GameDataInfo::_gdiUtil_SetItrSealSettingIList(int room, std::shared_ptr<ItrSealList> list) {
  // The room's list is never none: writers walk it.
  if (auto* d = At(Rec().m_RoomsSetItrSealSettingIList, room)) {
    // The list is shared with the caller if it keeps another reference.
    d->m_InteriorSealSettingList = list ? std::move(list) : std::make_shared<ItrSealList>();
  }
}

scr_GameDataInfo::eCLOTH_STATE_LIST scr_GameDataInfo::_order_GetClothesOpenFlag(eCharaModelID id) const {
  const auto* s = At(Rec().m_data_ClothesOpenFlag, static_cast<int>(id));
  if (!s) {
    engine::Log::Info("scr_CharaModelInfo.eCharaModelID eModelID error!!:{}", static_cast<int>(id));
    // A refused id reads as locked, so callers need no error path of their own.
    return eCLOTH_STATE_LIST::LOCK;
  }
  return *s;
}
void scr_GameDataInfo::_order_SetClothesOpenFlag(eCharaModelID id, eCLOTH_STATE_LIST e) {
  auto* s = At(Rec().m_data_ClothesOpenFlag, static_cast<int>(id));
  if (!s) {
    engine::Log::Info("scr_CharaModelInfo.eCharaModelID eModelID error!!:{}", static_cast<int>(id));
    return;
  }
  *s = e;
}
bool scr_GameDataInfo::_order_GetMotionsOpenFlag(eCharaMotionID id) const {
  const auto* s = At(Rec().m_data_MotionsOpenFlag, static_cast<int>(id));
  if (!s) {
    engine::Log::Info("scr_CharaModelInfo.eCharaMotionID eMotionID error!!:{}", static_cast<int>(id));
    return false;
  }
  return *s;
}
void scr_GameDataInfo::_order_SetMotionsOpenFlag(eCharaMotionID id, bool isOpen) {
  auto* s = At(Rec().m_data_MotionsOpenFlag, static_cast<int>(id));
  if (!s) {
    engine::Log::Info("scr_CharaModelInfo.eCharaMotionID eMotionID error!!:{}", static_cast<int>(id));
    return;
  }
  *s = isOpen;
}
scr_GameDataInfo::eCharaModelID scr_GameDataInfo::_order_GetNowCharaModelID() const {
  return Rec().m_eNowCharaModelID;
}
void scr_GameDataInfo::_order_SetNowCharaModelID(eCharaModelID id) {
  // The worn costume indexes the catalogue.
  if (savecheck::IsModel(id)) Rec().m_eNowCharaModelID = id;
}
// Derived on each call by walking the catalogue rows, not the flag array. A NEW state at an id
// without a catalogue row therefore does not raise the mark.
bool scr_GameDataInfo::_order_GetClosetNewMark() const {
  for (const auto& row : CharaModelCatalogue::m_CharaModelDataInfoTable) {
    const auto* s = At(Rec().m_data_ClothesOpenFlag, static_cast<int>(row.m_CharaModelId));
    if (s && *s == eCLOTH_STATE_LIST::NEW) return true;
  }
  return false;
}
// The mark follows from the costume states.
void scr_GameDataInfo::_order_SetClosetNewMark(bool) {}
bool scr_GameDataInfo::_order_GetSketchBookNewMark() const { return Rec().m_IsSketchBookNewMark; }
void scr_GameDataInfo::_order_SetSketchBookNewMark(bool isNew) { Rec().m_IsSketchBookNewMark = isNew; }

bool scr_GameDataInfo::_order_GetAdsDisable() const { return Rec().m_IsAdsDisable; }
void scr_GameDataInfo::_order_SetAdsDisable(bool isDisable) {
  engine::Log::Info("SetAdsDisable:{}", isDisable);
  Rec().m_IsAdsDisable = isDisable;
}

bool scr_GameDataInfo::_order_GetNowShopItemPurchased(eShopItemTYPE type, int i) const {
  switch (type) {
    case eShopItemTYPE::Motion: return GetAt(Rec().m_data_ShopItem_Motions, i);
    case eShopItemTYPE::Clothes: return GetAt(Rec().m_data_ShopItem_Clothes, i);
    case eShopItemTYPE::Option: return GetAt(Rec().m_data_ShopItem_Options, i);
  }
  // Reached only by a type value outside the three cases, which counts as not purchased.
  return false;
}

// Records the purchase and grants what the offer unlocks. Passing false clears only the purchase
// flag: motions, costumes and the ads setting granted earlier stay as they are.
void scr_GameDataInfo::_order_SetNowShopItemPurchased(eShopItemTYPE type, int i, bool purchased) {
  // A costume already OPEN stays so, which keeps a repeated purchase call from raising the closet
  // mark for it again. A LOCK state becomes NEW.
  auto newUnlessOpen = [this](eCharaModelID id) {
    if (_order_GetClothesOpenFlag(id) != eCLOTH_STATE_LIST::OPEN) _order_SetClothesOpenFlag(id, eCLOTH_STATE_LIST::NEW);
  };
  switch (type) {
    case eShopItemTYPE::Motion:
      // At checks i against the flag array only, and kShopMotions is then indexed with the same i,
      // so the two arrays must keep the same length.
      if (bool* f = At(Rec().m_data_ShopItem_Motions, i)) {
        *f = purchased;
        if (purchased) _order_SetMotionsOpenFlag(kShopMotions[i], true);
      }
      return;
    case eShopItemTYPE::Clothes:
      if (bool* f = At(Rec().m_data_ShopItem_Clothes, i)) {
        *f = purchased;
        if (purchased) newUnlessOpen(static_cast<eCharaModelID>(kFirstShopCostume + i));
      }
      return;
    case eShopItemTYPE::Option:
      if (bool* f = At(Rec().m_data_ShopItem_Options, i)) {
        *f = purchased;
        // The index plays no part in the grant: every accepted option offer turns the ads off and
        // gives the same costume. This is the only branch that calls Save itself.
        if (purchased) {
          _order_SetAdsDisable(true);
          SaveDataManager::Save();
          newUnlessOpen(kOptionCostume);
        }
      }
      return;
  }
}

int scr_GameDataInfo::_order_GetRecordItemGetParam(int t) const { return GetAt(Rec().m_data_RecordItemGetParams, t); }
void scr_GameDataInfo::_order_SetRecordItemGetParam(int t, int v) { SetAt(Rec().m_data_RecordItemGetParams, t, v); }
// A refused index reads 0, not the -1 that _order_Load_RecordItmGetParam uses as its fallback for
// check levels.
int scr_GameDataInfo::_order_GetRecordCheckLv(int t) const { return GetAt(Rec().m_data_RecordCheckLv, t); }
void scr_GameDataInfo::_order_SetRecordCheckLv(int t, int v) { SetAt(Rec().m_data_RecordCheckLv, t, v); }
bool scr_GameDataInfo::_order_GetRecordTorphyAnim(int t) const { return GetAt(Rec().m_data_RecordTorphyAnim, t); }
void scr_GameDataInfo::_order_SetRecordTorphyAnim(int t, bool v) { SetAt(Rec().m_data_RecordTorphyAnim, t, v); }

// An empty list returns early, leaving the new mark untouched and saving nothing. Entries are
// appended without a duplicate check, and the record shares the gift objects with the caller.
void scr_GameDataInfo::_order_AddGiftList(const std::vector<GiftRef>& gifts, bool IsLocalSave) {
  if (gifts.empty()) return;
  for (const GiftRef& g : gifts) {
    if (g) Rec().m_data_HaveGifts.push_back(g);  // a none entry would break the writer
  }
  Rec().m_IsNewMark = true;
  // Comes last so that the record already holds both the gifts and the mark. With IsLocalSave
  // false, the change stays in the record and saving is left to the caller.
  if (IsLocalSave) _order_Save_HaveGifts(true);
}
// The vector is a copy, so a caller may remove gifts from the record while looping over it. The
// gift objects themselves are shared.
std::vector<scr_GameDataInfo::GiftRef> scr_GameDataInfo::_order_GetNowOneGiftDataIList() const {
  return Rec().m_data_HaveGifts;
}
// Matches by pointer, not by value: an equal gift in another object is not found, and nothing
// happens. Pass an entry obtained from _order_GetNowOneGiftDataIList. A reload replaces holders
// that are also referenced elsewhere, so fetch the list again after _order_Load_HaveGifts. Only
// the first match is erased.
void scr_GameDataInfo::_order_RemoveOneGiftDataIList(const GiftRef& gift) {
  auto& list = Rec().m_data_HaveGifts;
  auto it = std::find(list.begin(), list.end(), gift);
  if (it != list.end()) list.erase(it);
}
bool scr_GameDataInfo::_order_GetGiftNewMark() const { return Rec().m_IsNewMark; }
void scr_GameDataInfo::_order_SetGiftNewMark(bool isNew) { Rec().m_IsNewMark = isNew; }
