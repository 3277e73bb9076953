#include "data/SaveRecordChecks.h"

#include <algorithm>

#include "field/core/scr_03_91_FieldStageSaveDataI.h"

namespace savecheck {

namespace {

using Info = scr_GameDataInfo;

template <typename A, typename E>
void StatesOr(A& a, int end, E fallback) {
  for (auto& e : a) e = EnumOr(static_cast<int>(e), 0, end, fallback);
}

void FreshIfBad(Info::FieldRecord& r) {
  if (!r) {
    r = std::make_shared<scr_03_91_FieldStageSaveDataI>();
  } else if (!r->IsWithinRanges()) {
    r->Init();
  }
}

// Drops none entries and seals on no known layer; below the deepest storable level a
// tree is cut, since the layout text cannot hold it.
void TrimTree(Info::ItrSealList& list, int depth) {
  if (depth >= Info::kLayoutDepthMax) {
    list.clear();
    return;
  }
  std::erase_if(list, [](const std::shared_ptr<Info::InteriorSealSettingI>& n) { return !n || !IsLayer(n->m_SetBaseLyaer); });
  for (auto& n : list) TrimTree(n->m_Children, depth + 1);
}

}  // namespace

void BringIntoRange(Info::UserGameDataI& r) {
  for (int& p : r.m_data_Pigments) p = std::clamp(p, 0, Info::kPigmentMax);
  if (!IsRoomOrNone(r.m_eQuestionRoomId)) r.m_eQuestionRoomId = Info::eROOMID::NONE;
  StatesOr(r.m_eQuestionRoom, 3, Info::eQROOM_STATE_LIST::LOCK);
  std::erase_if(r.m_data_HaveGifts, [](const Info::GiftRef& g) { return !g || !g->IsKnownItem(); });
  StatesOr(r.m_data_BonusStageTrophy, static_cast<int>(Info::eMiniGameTrophyTYPE::_nMAX), Info::eMiniGameTrophyTYPE::NONE);
  StatesOr(r.m_data_ExtraStageState, 3, Info::eOMAKE_STATE_LIST::NONE);
  for (auto& f : r.m_data_FieldSaveDatas) FreshIfBad(f);
  for (auto& o : r.m_data_OmakeSaveDatas) {
    for (auto& f : o.m_Data) FreshIfBad(f);
  }
  StatesOr(r.m_data_ClothesOpenFlag, 3, Info::eCLOTH_STATE_LIST::LOCK);
  if (!IsModel(r.m_eNowCharaModelID)) r.m_eNowCharaModelID = Info::eCharaModelID::_00_Def;
  r.m_eNowHomeBgm = EnumOr(static_cast<int>(r.m_eNowHomeBgm), 0, static_cast<int>(Info::eBGM_LIST::MAX), Info::eBGM_LIST::COMP);
  if (!IsRoomOrNone(r.m_eOpenRoomId)) r.m_eOpenRoomId = Info::eROOMID::NONE;
  for (auto& room : r.m_RoomsSetItrSealSettingIList) {
    if (!room.m_InteriorSealSettingList) room.m_InteriorSealSettingList = std::make_shared<Info::ItrSealList>();
    TrimTree(*room.m_InteriorSealSettingList, 0);
  }
  r.m_eStage8ClearState = EnumOr(static_cast<int>(r.m_eStage8ClearState), 0, 3, Info::eSTAGE8CLEAR_STATE_LIST::NONE);
}

}  // namespace savecheck
