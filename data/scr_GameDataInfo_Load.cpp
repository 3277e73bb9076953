// Group readers of the preference store, and the whole-record reader. An absent key
// gives its default; a malformed or out-of-range value is skipped or read as the default.
#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/FieldStageSaveData.h"
#include "data/SaveDataManager.h"
#include "data/SaveGroupKeys.h"
#include "data/SaveRecordChecks.h"
#include "data/SaveText.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

using savecheck::EnumOr;

namespace {

using Info = scr_GameDataInfo;
using SDM = SaveDataManager;
using Layer = Info::InteriorSealSettingI::eSetBaseLayer;

// A stored count larger than this is not followed: lists are read up to it.
constexpr int kMaxStoredEntries = 10000;

bool NotZero(std::string_view key) { return SDM::GetInt(key, 0) != 0; }
bool ExactlyOne(std::string_view key) { return SDM::GetInt(key, 0) == 1; }

template <typename A, typename F>
void ReadEach(SaveKeyTable& keys, A& a, F&& fromInt) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = fromInt(SDM::GetInt(keys[i], 0));
}

// Values outside lo..hi (they index tables) read as the fallback, with a warning naming the
// key; an absent key reads 0.
template <typename A>
void ReadEachInRange(SaveKeyTable& keys, A& a, int lo, int hi, int fallback) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::string_view name = keys[i];
    const int v = SDM::GetInt(name, 0);
    if (v >= lo && v <= hi) {
      a[i] = v;
      continue;
    }
    engine::Log::Warning("save data: {} = {} lies outside {}..{}; read as {}", name, v, lo, hi, fallback);
    a[i] = fallback;
  }
}

// The stored value under a group's key i (not negative).
int32_t IntAt(SaveKeyTable& keys, int i, int32_t def) { return SDM::GetInt(keys[static_cast<std::size_t>(i)], def); }

int StoredCount(std::string_view key) { return std::clamp(SDM::GetInt(key, 0), 0, kMaxStoredEntries); }

// A stage record is read value by value; one that is no record at all is kept under a
// side key (one copy, the latest) for a support request and leaves the slot as it was
// (fresh at start-up: the stage starts anew).
void ReadFieldRecord(std::string_view key, Info::FieldRecord& slot) {
  // A key not written since the record was read from it, over an unchanged record.
  const uint64_t revision = SDM::KeyRevision(key);
  if (slot && slot->Holds(revision)) return;
  const std::string_view text = SDM::GetStringView(key, "");
  if (text.empty()) return;
  if (!slot) slot = std::make_shared<scr_03_91_FieldStageSaveDataI>();
  std::vector<std::string> problems;
  if (slot->FromJsonText(text, &problems, revision)) {
    if (!problems.empty()) {
      engine::Log::Warning("Save record {}: {} took the fresh value; the rest of the stage record is kept", key,
                           fmt::join(problems, ", "));
    }
    return;
  }
  const std::string side = std::string(key) + "_unreadable";
  SDM::SetString(side, std::string(text));
  engine::Log::Warning("Save record {}: the stage record is not readable and was kept under {}; the stage starts anew",
                       key, side);
}

// The layout of a room as its entries "depth,name,layer,x,y,flip" give it: a malformed
// entry is skipped, one whose parent level is empty is dropped but still parents deeper
// ones (which go with it). Read into a flat list first, so that a layout the record
// already holds costs no allocation.
struct LayoutNode {
  int firstChild = -1, lastChild = -1, next = -1;  // node indices; -1 for none
  bool kept = true;                                // reachable from the top
  std::size_t nameAt = 0, nameSize = 0;
  Layer layer = Layer::Unknow;
  int32_t x = 0, y = 0;
  bool flip = false;
};

struct Layout {
  std::vector<LayoutNode> nodes;
  std::string names;
  std::array<int, Info::kLayoutDepthMax> parents{};
  int firstTop = -1, lastTop = -1;

  void Clear() {
    nodes.clear();
    names.clear();
    parents.fill(-1);
    firstTop = lastTop = -1;
  }

  std::string_view Name(const LayoutNode& n) const { return std::string_view(names).substr(n.nameAt, n.nameSize); }

  void Add(std::string_view text) {
    const auto split = savetext::SplitExactly<6>(text, ",");
    if (!split) return;
    const auto& parts = *split;
    const auto depth = savetext::Int(parts[0]);
    const auto layer = savetext::Int(parts[2]);
    const auto x = savetext::Int(parts[3]);
    const auto y = savetext::Int(parts[4]);
    if (!depth || !layer || !x || !y) return;
    // The depth indexes the parent table; the layer is kept as stored.
    if (*depth < 0 || *depth >= Info::kLayoutDepthMax) return;
    const int index = static_cast<int>(nodes.size());
    LayoutNode n;
    const std::size_t d = static_cast<std::size_t>(*depth);
    int* first = &firstTop;
    int* last = &lastTop;
    if (d > 0) {
      const int parent = parents[d - 1];
      n.kept = parent >= 0 && nodes[static_cast<std::size_t>(parent)].kept;
      if (parent >= 0) {
        first = &nodes[static_cast<std::size_t>(parent)].firstChild;
        last = &nodes[static_cast<std::size_t>(parent)].lastChild;
      } else {
        first = last = nullptr;
      }
    }
    n.nameAt = names.size();
    n.nameSize = parts[1].size();
    names.append(parts[1]);
    n.layer = static_cast<Layer>(*layer);
    n.x = *x;
    n.y = *y;
    n.flip = parts[5] == "1";
    if (first) {
      if (*last >= 0) {
        nodes[static_cast<std::size_t>(*last)].next = index;
      } else {
        *first = index;
      }
      *last = index;
    }
    parents[d] = index;
    nodes.push_back(n);
  }

  // The kept nodes from `first` on and below are those of `list`, field by field; the
  // holders are this record's alone, so keeping them is unseen.
  bool Matches(const Info::ItrSealList& list, int first) const {
    std::size_t at = 0;
    for (int i = first; i >= 0; i = nodes[static_cast<std::size_t>(i)].next) {
      const LayoutNode& n = nodes[static_cast<std::size_t>(i)];
      if (at >= list.size()) return false;
      const auto& held = list[at++];
      if (!held || held.use_count() != 1 || held->m_ItrSealObjName != Name(n) || held->m_SetBaseLyaer != n.layer ||
          held->m_set_upx != n.x || held->m_set_upy != n.y || held->m_IsFlip != n.flip ||
          !Matches(held->m_Children, n.firstChild)) {
        return false;
      }
    }
    return at == list.size();
  }

  void BuildUnder(Info::ItrSealList& list, int first) const {
    // One allocation for the list rather than one per doubling.
    std::size_t count = 0;
    for (int i = first; i >= 0; i = nodes[static_cast<std::size_t>(i)].next) ++count;
    list.reserve(list.size() + count);
    for (int i = first; i >= 0; i = nodes[static_cast<std::size_t>(i)].next) {
      const LayoutNode& n = nodes[static_cast<std::size_t>(i)];
      auto node = std::make_shared<Info::InteriorSealSettingI>();
      node->m_ItrSealObjName = std::string(Name(n));
      node->m_SetBaseLyaer = n.layer;
      node->m_set_upx = n.x;
      node->m_set_upy = n.y;
      node->m_IsFlip = n.flip;
      BuildUnder(node->m_Children, n.firstChild);
      list.push_back(std::move(node));
    }
  }
};

// What the texts of the last load gave, by the revisions of their keys (equal ones mean
// the same text): a text whose key has the revision noted is not parsed again. Kept for
// the record that load read into only; a new record (as at start-up) reads every text.
struct ReadMemo {
  struct Room {
    Layout layout;
    std::vector<uint64_t> revisions;  // of the placed seals' keys the layout was read from
    bool read = false;

    // The room's first `count` placed seals are those of the layout.
    bool Holds(SaveKeyTable& keys, int count) const {
      if (!read || revisions.size() != static_cast<std::size_t>(count)) return false;
      for (std::size_t n = 0; n < revisions.size(); ++n) {
        const uint64_t now = SDM::KeyRevision(keys[n]);
        if (now == 0 || now != revisions[n]) return false;
      }
      return true;
    }
  };
  // Revision 0: read the text (gifts refused and counts brought into range are read
  // every time, for their warnings).
  struct Gift {
    uint64_t revision = 0;
    scr_GiftInfo::OneGiftDATA_I gift;
  };
  struct SealCount {
    uint64_t revision = 0;
    Info::SealHaveUsedInfo counts;
  };

  std::weak_ptr<const Info::UserGameDataI> record;
  std::array<Room, Info::kRoomCount> rooms;
  std::vector<Gift> gifts;
  std::array<SealCount, Info::kSealCount> seals;

  // For another record; the storage stays.
  void Forget() {
    for (Room& room : rooms) room.read = false;
    gifts.clear();
    for (SealCount& s : seals) s.revision = 0;
  }
};

ReadMemo g_memo;
ENGINE_STATICS_RESET([] { g_memo = ReadMemo{}; });

ReadMemo& MemoFor(const std::shared_ptr<Info::UserGameDataI>& record) {
  if (g_memo.record.lock() != record) {
    g_memo.Forget();
    g_memo.record = record;
  }
  return g_memo;
}

// The memo was made from the text `key` holds now.
bool MemoHolds(uint64_t memoRevision, std::string_view key) {
  return memoRevision != 0 && memoRevision == SDM::KeyRevision(key);
}

}  // namespace

void scr_GameDataInfo::_order_Load_AdsDisable() { Rec().m_IsAdsDisable = NotZero("AdsDisable"); }

void scr_GameDataInfo::_order_Load_OptionParam() {
  Rec().m_LocalOptionSoundBgmValue = SDM::GetFloat("OptBgmVol", 1.0f);
  Rec().m_LocalOptionSoundSeValue = SDM::GetFloat("OptSeVol", 1.0f);
}

bool scr_GameDataInfo::_order_Load_HaveGifts() {
  const bool isNew = NotZero("GiftNew");
  const int count = StoredCount("GiftNum");
  // Gifts are read over the list held: a holder only the record holds that already has
  // the values is kept, so that an unchanged box costs no allocation.
  auto& gifts = Rec().m_data_HaveGifts;
  std::size_t kept = 0;
  SaveKeyTable& keys = savekeys::Indexed<"Gift_">();
  auto& memo = MemoFor(m_AtachUGDI).gifts;
  if (memo.size() < static_cast<std::size_t>(count)) memo.resize(static_cast<std::size_t>(count));
  gifts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string_view name = keys[static_cast<std::size_t>(i)];
    ReadMemo::Gift& m = memo[static_cast<std::size_t>(i)];
    if (!MemoHolds(m.revision, name)) {
      uint64_t revision = 0;
      const auto read = scr_GiftInfo::OneGiftDATA_I::_Read_from_SaveStr(SDM::GetStringView(name, "", revision));
      // Only pigment gifts are ever made; another kind or count would be taken undefined.
      if (!read || !savecheck::GiftTakeable(name, *read)) {
        m.revision = 0;
        continue;
      }
      m = {revision, *read};
    }
    const scr_GiftInfo::OneGiftDATA_I* g = &m.gift;
    if (kept < gifts.size()) {
      GiftRef& at = gifts[kept];
      if (!at || at.use_count() != 1 || !(*at == *g)) at = std::make_shared<scr_GiftInfo::OneGiftDATA_I>(*g);
    } else {
      gifts.push_back(std::make_shared<scr_GiftInfo::OneGiftDATA_I>(*g));
    }
    ++kept;
  }
  gifts.resize(kept);
  Rec().m_IsNewMark = isNew;
  return isNew;
}

void scr_GameDataInfo::_order_Load_SealHaves() {
  SaveKeyTable& keys = savekeys::SealHave();
  auto& counts = Rec().m_data_SealHaveUsedInfos;
  auto& memo = MemoFor(m_AtachUGDI).seals;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const std::string_view name = keys[i];
    if (MemoHolds(memo[i].revision, name)) {
      counts[i] = memo[i].counts;
      continue;
    }
    uint64_t revision = 0;
    const std::string_view text = SDM::GetStringView(name, "0/0", revision);
    const auto parts = savetext::SplitExactly<2>(text, "/");
    std::optional<int32_t> used, have;
    if (parts) {
      used = savetext::Int((*parts)[0]);
      have = savetext::Int((*parts)[1]);
    }
    // A stored count outside what a player can hold would break the sheets and the making window.
    counts[i] = (used && have) ? savecheck::SealCounts(name, *have, *used) : SealHaveUsedInfo(0, 0);
    const bool warned = used && have && !(counts[i] == SealHaveUsedInfo(*have, *used));
    memo[i] = {warned ? 0 : revision, counts[i]};
  }
  Rec().m_data_MakeSealCount = SDM::GetInt("SealMakeCount", 0);
}

void scr_GameDataInfo::_order_Load_RoomEditData(int room) {
  if (room < 0 || room >= kRoomCount) return;
  const std::size_t r = static_cast<std::size_t>(room);
  Rec().m_RoomsSetWallSealNames[r] = SDM::GetStringView(savekeys::Room<"_wall">()[r], "");
  Rec().m_RoomsSetFloorSealNames[r] = SDM::GetStringView(savekeys::Room<"_floor">()[r], "");
  const int count = StoredCount(savekeys::Room<"_SealNum">()[r]);
  SaveKeyTable& seals = savekeys::RoomSeals(room);
  ReadMemo::Room& kept = MemoFor(m_AtachUGDI).rooms[r];
  if (!kept.Holds(seals, count)) {
    kept.layout.Clear();
    kept.revisions.resize(static_cast<std::size_t>(count));
    for (std::size_t n = 0; n < kept.revisions.size(); ++n) {
      kept.layout.Add(SDM::GetStringView(seals[n], "", kept.revisions[n]));
    }
    kept.read = true;
  }
  const Layout& layout = kept.layout;
  auto& held = Rec().m_RoomsSetItrSealSettingIList[r].m_InteriorSealSettingList;
  if (held && held.use_count() == 1 && layout.Matches(*held, layout.firstTop)) return;
  auto top = std::make_shared<ItrSealList>();
  layout.BuildUnder(*top, layout.firstTop);
  held = std::move(top);
}

void scr_GameDataInfo::_order_Load_RecordItmGetParam() {
  ReadEachInRange(savekeys::Indexed<"RecItemGet_">(), Rec().m_data_RecordItemGetParams, 0, 4, 0);
  ReadEachInRange(savekeys::Indexed<"RecCheckLv_">(), Rec().m_data_RecordCheckLv, -1, 4, -1);
}

void scr_GameDataInfo::_order_Load_ShareCount() { Rec().m_data_ShareCount = SDM::GetInt("ShareCount", 0); }

void scr_GameDataInfo::_order_Load_StageClearParam(int s) {
  if (s >= 0 && s < kFieldStageCount) {
    Rec().m_data_StageClearCounts[s] = IntAt(savekeys::Indexed<"StageClear_">(), s, 0);
  }
}

void scr_GameDataInfo::_order_Load_BonusClearParam(int b) {
  if (b >= 0 && b < kBonusStageCount) {
    Rec().m_data_BonusStagePlayCounts[b] = IntAt(savekeys::Indexed<"BonusClear_">(), b, 0);
  }
}

void scr_GameDataInfo::_order_Load_ExtraStageClearParam(int s, int e) {
  if (s < 0 || s >= kFieldStageCount || e < 0 || e >= kExtraStageCount) return;
  Rec().m_data_ExtraStageClearCounts[s].m_CountsAry[e] =
      SDM::GetInt(savekeys::Extra<"ExStageClear_">()[savekeys::ExtraIndex(s, e)], 0);
}

void scr_GameDataInfo::_order_Load_ExtraStageLastClear(int s) {
  if (s >= 0 && s < kFieldStageCount) {
    Rec().m_data_ExtraStageLastClear[s] = IntAt(savekeys::Indexed<"ExStageLastClear_">(), s, -1);
  }
}

void scr_GameDataInfo::_order_Load_ExtraStageState(int s) {
  if (s < 0 || s >= kFieldStageCount) return;
  Rec().m_data_ExtraStageState[s] =
      EnumOr(IntAt(savekeys::Indexed<"ExStageState_">(), s, 0), 0, 3, eOMAKE_STATE_LIST::NONE);
}

void scr_GameDataInfo::_order_Load_ChangeModelStageClearParam(int s) {
  if (s >= 0 && s < kFieldStageCount) {
    Rec().m_data_ChangeModelStageClearCounts[s] = IntAt(savekeys::Indexed<"ChgModelPlayStg_">(), s, 0);
  }
}

void scr_GameDataInfo::_order_Load_StagePlayTime(int s) {
  if (s >= 0 && s < kPlayTimeSlotCount) {
    const auto slot = static_cast<std::size_t>(s);
    Rec().m_data_StagePlayTime[s] = SDM::GetFloat(savekeys::Indexed<"StagePlayTime_">()[slot], 0.0f);
  }
}

void scr_GameDataInfo::_order_Load_ExtraStagePlayTime(int s, int e) {
  if (s < 0 || s >= kFieldStageCount || e < 0 || e >= kExtraStageCount) return;
  Rec().m_data_ExtraStagePlayTime[s].m_PlayTime[e] =
      SDM::GetFloat(savekeys::Extra<"ExStagePlayTime_">()[savekeys::ExtraIndex(s, e)], 0.0f);
}

void scr_GameDataInfo::_order_Load_FieldStageSaveData() {
  SaveKeyTable& keys = savekeys::Indexed<"FieldSaveData">();
  for (int s = 0; s < kFieldStageCount; ++s) {
    ReadFieldRecord(keys[static_cast<std::size_t>(s)], Rec().m_data_FieldSaveDatas[s]);
  }
}

void scr_GameDataInfo::_order_Load_OmakeStageSaveData() {
  SaveKeyTable& keys = savekeys::Extra<"OmakeSaveData">();
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) {
      ReadFieldRecord(keys[savekeys::ExtraIndex(s, e)], Rec().m_data_OmakeSaveDatas[s].m_Data[e]);
    }
  }
}

void scr_GameDataInfo::_order_Load_ItemPurchasedFlag() {
  auto one = [](int v) { return v == 1; };
  ReadEach(savekeys::Indexed<"PurchasedMotion">(), Rec().m_data_ShopItem_Motions, one);
  ReadEach(savekeys::Indexed<"PurchasedClothes">(), Rec().m_data_ShopItem_Clothes, one);
  ReadEach(savekeys::Indexed<"PurchasedOptions">(), Rec().m_data_ShopItem_Options, one);
}

void scr_GameDataInfo::_order_Load_ClothesOpenFlag() {
  ReadEach(savekeys::Indexed<"ClothesOpenFlag">(), Rec().m_data_ClothesOpenFlag,
           [](int v) { return EnumOr(v, 0, 3, eCLOTH_STATE_LIST::LOCK); });
  OpenDefaultCostumes();
}

void scr_GameDataInfo::_order_Load_MotionsOpenFlag() {
  ReadEach(savekeys::Indexed<"MotionsOpenFlag">(), Rec().m_data_MotionsOpenFlag, [](int v) { return v != 0; });
  OpenDefaultMotions();
}

void scr_GameDataInfo::_order_Load_NowModelID() {
  Rec().m_eNowCharaModelID = EnumOr(SDM::GetInt("NowModelID", 0), 0, kModelCount, eCharaModelID::_00_Def);
}
void scr_GameDataInfo::_order_Load_GalleryReleaseFlag() { Rec().m_data_GalleryRelaseFlag = SDM::GetInt("GalRelFlg", 0); }
void scr_GameDataInfo::_order_Load_FirstPlayFlag() { Rec().m_data_FirstPlayFlag = SDM::GetInt("FirstPlayFlg", 0); }
void scr_GameDataInfo::_order_Load_HomeBgm() {
  Rec().m_eNowHomeBgm = EnumOr(SDM::GetInt("NowHomeBgm", 0), 0, static_cast<int>(eBGM_LIST::MAX), eBGM_LIST::COMP);
}
void scr_GameDataInfo::_order_Load_CheckedNewsIndex() { Rec().m_iCheckedNewsIndex = SDM::GetInt("CheckedNewsIndex", -1); }

void scr_GameDataInfo::_order_Load_OpenRoomId() {
  Rec().m_eOpenRoomId = EnumOr(SDM::GetInt("OpenRoomId", 0), -1, kRoomCount, eROOMID::No101);
  Rec().m_OpenAnimnRoomId = static_cast<uint32_t>(SDM::GetInt("OpenAnimRoomId", 0));
}

void scr_GameDataInfo::_order_Load_LastPlayStageId() { Rec().m_data_LastPlayStageId = SDM::GetInt("LastPlayStageId", 0); }

void scr_GameDataInfo::_order_Load_ShowStageEvent() {
  ReadEach(savekeys::Indexed<"ShowStageEvent_">(), Rec().m_data_ShowStageEvent, [](int v) { return v != 0; });
}

void scr_GameDataInfo::_order_Load_IsSketchBookNewMark() { Rec().m_IsSketchBookNewMark = ExactlyOne("SketchBookNewMark"); }
void scr_GameDataInfo::_order_Load_RecvGiftCount() { Rec().m_data_RecvGiftCount = SDM::GetInt("RecvGiftCount", 0); }
void scr_GameDataInfo::_order_Load_Pigx2Num() { Rec().m_data_Pigx2Num = SDM::GetInt("Pigx2Num", 0); }

void scr_GameDataInfo::_order_Load_QuestionRoomState() {
  ReadEach(savekeys::Indexed<"QuestionRoomState">(), Rec().m_eQuestionRoom,
           [](int v) { return EnumOr(v, 0, 3, eQROOM_STATE_LIST::LOCK); });
}

void scr_GameDataInfo::_order_Load_QuestionTutorial() { Rec().m_IsQuestionTutorial = NotZero("QuetionTutorial"); }

void scr_GameDataInfo::_order_Load_SealSheet() {
  ReadEach(savekeys::Indexed<"SealSheet_">(), Rec().m_data_IsHaveSealSheet, [](int v) { return v != 0; });
}

void scr_GameDataInfo::_order_Load_IsLoadPigmFromSvr() { Rec().m_data_isLoadPigFromSvr = NotZero("IsLoadPigFromSvr"); }

void scr_GameDataInfo::_order_Load_PigmentNum() {
  // Every write clamps the counts; a stored count outside them is clamped the same way.
  int id = 0;
  ReadEach(savekeys::Indexed<"PigmentNum">(), Rec().m_data_Pigments, [&id](int v) {
    const int clamped = std::clamp(v, 0, kPigmentMax);
    if (clamped != v) engine::Log::Warning("scr_GameDataInfo: PigmentNum{} {} clamped to {}", id, v, clamped);
    ++id;
    return clamped;
  });
}

void scr_GameDataInfo::_order_Load_MiniGameTrophyParam() {
  ReadEach(savekeys::Indexed<"MiniGameTrophy">(), Rec().m_data_BonusStageTrophy, [](int v) {
    return EnumOr(v, 0, static_cast<int>(eMiniGameTrophyTYPE::_nMAX), eMiniGameTrophyTYPE::NONE);
  });
}

void scr_GameDataInfo::_order_Load_RecordNewTorphyAnim() {
  ReadEach(savekeys::Indexed<"RecNewAnim_">(), Rec().m_data_RecordTorphyAnim, [](int v) { return v != 0; });
}

void scr_GameDataInfo::_order_Load_Stage8ClearState() {
  Rec().m_eStage8ClearState = EnumOr(SDM::GetInt("Stage8ClearState", 0), 0, 3, eSTAGE8CLEAR_STATE_LIST::NONE);
}

void scr_GameDataInfo::Load() {
  _order_Load_AdsDisable();
  _order_Load_OptionParam();
  _order_Load_HaveGifts();
  _order_Load_SealHaves();
  for (int room = 0; room < kRoomCount; ++room) _order_Load_RoomEditData(room);
  _order_Load_RecordItmGetParam();
  _order_Load_ShareCount();
  for (int s = 0; s < kFieldStageCount; ++s) _order_Load_StageClearParam(s);
  for (int b = 0; b < kBonusStageCount; ++b) _order_Load_BonusClearParam(b);
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) _order_Load_ExtraStageClearParam(s, e);
    _order_Load_ExtraStageState(s);
  }
  for (int s = 0; s < kFieldStageCount; ++s) _order_Load_ExtraStageLastClear(s);
  for (int s = 0; s < kFieldStageCount; ++s) _order_Load_ChangeModelStageClearParam(s);
  for (int s = 0; s < kPlayTimeSlotCount; ++s) _order_Load_StagePlayTime(s);
  for (int s = 0; s < kFieldStageCount; ++s) {
    for (int e = 0; e < kExtraStageCount; ++e) _order_Load_ExtraStagePlayTime(s, e);
  }
  _order_Load_FieldStageSaveData();
  _order_Load_OmakeStageSaveData();
  _order_Load_ItemPurchasedFlag();
  _order_Load_ClothesOpenFlag();
  _order_Load_MotionsOpenFlag();
  _order_Load_NowModelID();
  _order_Load_GalleryReleaseFlag();
  _order_Load_FirstPlayFlag();
  _order_Load_HomeBgm();
  _order_Load_CheckedNewsIndex();
  _order_Load_OpenRoomId();
  _order_Load_LastPlayStageId();
  _order_Load_ShowStageEvent();
  _order_Load_IsSketchBookNewMark();
  _order_Load_RecvGiftCount();
  _order_Load_Pigx2Num();
  _order_Load_QuestionRoomState();
  _order_Load_QuestionTutorial();
  _order_Load_SealSheet();
  _order_Load_IsLoadPigmFromSvr();
  _order_Load_PigmentNum();
  _order_Load_MiniGameTrophyParam();
  _order_Load_RecordNewTorphyAnim();
  _order_Load_Stage8ClearState();
}
