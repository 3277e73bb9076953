/*
 * Creates the live save record, exchanges it and gives it its start-up defaults, and searches a
 * room's layout tree by seal name. Whenever the live owner's record is exchanged, SaveDataManager
 * is told, because the copy of the last load belongs to the record that went away. Opening the
 * default costumes and motions is kept apart from the other defaults so that it can run again over
 * loaded values.
 */
#include "data/scr_GameDataInfo.h"

#include "data/FieldStageSaveData.h"
#include "data/SaveDataManager.h"
#include "data/SaveRecordChecks.h"
#include "platform/core/Statics.h"

namespace {
ENGINE_STATICS_RESET([] { scr_GameDataInfo::refacc = nullptr; });

using Info = scr_GameDataInfo;

constexpr const char* kDefaultWallSeal = "spr_01_01_Img_Itr_Wal_00_00";
constexpr const char* kDefaultFloorSeal = "spr_01_01_Img_Itr_Flo_00_00";
// Room No102 starts bare.
constexpr int kBareRoom = 1;
// Default costumes from this id on are new to the player rather than open.
constexpr int kFirstNewDefaultModel = 46;
constexpr int kLastNewDefaultModel = 53;

bool SearchTree(Info::InteriorSealSettingI& node, std::string_view name, Info::InteriorSealSettingI*& found) {
  if (node.m_ItrSealObjName == name) {
    found = &node;
    return true;
  }
  // A node is tested before its children, and the first hit ends the whole search, so of two seals
  // with the same name the one met first is found. Null children are passed over.
  for (const auto& child : node.m_Children) {
    if (child && SearchTree(*child, name, found)) return true;
  }
  return false;
}

}  // namespace

scr_GameDataInfo::ExtraFieldStageSaveDataI::ExtraFieldStageSaveDataI() {
  for (auto& d : m_Data) d = std::make_shared<scr_03_91_FieldStageSaveDataI>();
}

scr_GameDataInfo::UserGameDataI::UserGameDataI() {
  for (auto& d : m_data_FieldSaveDatas) d = std::make_shared<scr_03_91_FieldStageSaveDataI>();
}

bool scr_GameDataInfo::InteriorSealSettingI::IsCheck(std::string_view name) const {
  // The search hands out a writable node and so is not const; here the node is only compared with
  // null, and nothing is changed through the cast.
  return const_cast<InteriorSealSettingI*>(this)->GetInteriorSeal(name) != nullptr;
}

scr_GameDataInfo::InteriorSealSettingI* scr_GameDataInfo::InteriorSealSettingI::GetInteriorSeal(
    std::string_view name) {
  InteriorSealSettingI* found = nullptr;
  SearchTree(*this, name, found);
  return found;
}

scr_GameDataInfo::scr_GameDataInfo() : m_AtachUGDI(std::make_shared<UserGameDataI>()) {}

void scr_GameDataInfo::OnCreate() { ServiceCheck(refacc); }

void scr_GameDataInfo::_AtachUGDI(std::shared_ptr<UserGameDataI> record) {
  scr_GameDataInfo* owner = refacc.Get();
  if (!owner) return;
  // A take-over record comes from outside: its seal counts are held to what a player can hold.
  if (record) {
    auto& counts = record->m_data_SealHaveUsedInfos;
    // The counts are corrected in the caller's record itself, before it goes live. Index i means
    // the same seal in the record and in the table, which gives the Warning its name.
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const std::string key = "m_data_SealHaveUsedInfos " + scr_SealInteriorInfo::m_SearDataInfoTable[i].m_SealObjectName;
      counts[i] = savecheck::SealCounts(key, counts[i].m_HaveNum, counts[i].m_UsedNum);
    }
  }
  owner->Attach(std::move(record));
}

std::shared_ptr<scr_GameDataInfo::UserGameDataI> scr_GameDataInfo::Get_AtachUGDI() {
  scr_GameDataInfo* owner = refacc.Get();
  return owner ? owner->m_AtachUGDI : nullptr;
}

void scr_GameDataInfo::Attach(std::shared_ptr<UserGameDataI> record) {
  if (!record) return;  // the live record is never none
  // Attaching the live record again replaces nothing, so the copy of the last load may stay.
  if (record == m_AtachUGDI) return;
  m_AtachUGDI = std::move(record);
  if (refacc.Get() == this) SaveDataManager::LiveRecordReplaced();
}

void scr_GameDataInfo::_StartUpDataSet() {
  // The replaced record, and the copy of its stage values the last load kept, are let go
  // before the fresh record is made: less memory held at once, and the fresh record the
  // load after fills is the memory touched last.
  m_AtachUGDI.reset();
  if (refacc.Get() == this) SaveDataManager::LiveRecordReplaced();
  m_AtachUGDI = std::make_shared<UserGameDataI>();
  UserGameDataI& r = Rec();

  const int wall = scr_SealInteriorInfo::_GetSealUniqueIndex(kDefaultWallSeal);
  const int floor = scr_SealInteriorInfo::_GetSealUniqueIndex(kDefaultFloorSeal);
  // Both seals have to be known: a negative index for either one leaves all names and counts as
  // they were, and no array is indexed with it.
  if (wall >= 0 && floor >= 0) {
    for (int room = 0; room < kRoomCount; ++room) {
      if (room == kBareRoom) continue;
      r.m_RoomsSetWallSealNames[room] = kDefaultWallSeal;
      r.m_RoomsSetFloorSealNames[room] = kDefaultFloorSeal;
    }
    // Eight of the nine rooms get this seal, as the bare room is left out, so 8 are used and 1 of
    // the 9 held is spare.
    r.m_data_SealHaveUsedInfos[static_cast<std::size_t>(wall)] = SealHaveUsedInfo(9, 8);
    r.m_data_SealHaveUsedInfos[static_cast<std::size_t>(floor)] = SealHaveUsedInfo(9, 8);
    for (auto& room : r.m_RoomsSetItrSealSettingIList) room.Clear();
  }

  OpenDefaultCostumes();
  OpenDefaultMotions();
  _order_SetOpenRoomId(static_cast<int>(eFieldSTAGE::_nMAX), true);
  // A new record has 0 in these two arrays; start-up replaces that with -1.
  r.m_data_ExtraStageLastClear.fill(-1);
  r.m_data_RecordCheckLv.fill(-1);
  r.m_data_LastPlayStageId = 0;
  r.m_data_isLoadPigFromSvr = false;
}

void scr_GameDataInfo::OpenDefaultCostumes() {
  for (const auto& row : CharaModelCatalogue::m_CharaModelDataInfoTable) {
    if (row.m_ModelCateId != CharaModelCatalogue::eModelCateID::Default) continue;
    eCLOTH_STATE_LIST* state = savecheck::At(Rec().m_data_ClothesOpenFlag, static_cast<int>(row.m_CharaModelId));
    if (!state) continue;
    const int id = static_cast<int>(row.m_CharaModelId);
    if (id >= kFirstNewDefaultModel && id <= kLastNewDefaultModel) {
      // Ids 46 to 53 move only from LOCK to NEW, so a costume already OPEN is not marked new again
      // when this runs after a load. Other defaults are set OPEN whatever they were.
      if (*state == eCLOTH_STATE_LIST::LOCK) *state = eCLOTH_STATE_LIST::NEW;
    } else {
      *state = eCLOTH_STATE_LIST::OPEN;
    }
  }
}

void scr_GameDataInfo::OpenDefaultMotions() {
  for (const auto& row : CharaModelCatalogue::m_CharaMotionDataInfoTable) {
    if (row.m_ModelCateId != CharaModelCatalogue::eModelCateID::Default) continue;
    if (bool* open = savecheck::At(Rec().m_data_MotionsOpenFlag, static_cast<int>(row.m_CharaMotionId))) *open = true;
  }
}
