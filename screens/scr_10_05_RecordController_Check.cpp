// The records' table, the level check of each record, the evaluation and the rate.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/scr_GameDataInfo.h"
#include "data/scr_SealInteriorInfo.h"
#include "screens/scr_10_05_RecordController.h"

using Ctl = scr_10_05_RecordController;
using Type = Ctl::eRecordTYPE;
using Lv = Ctl::eRecordLEVEL;
using Item = scr_GameDataInfo::eItemTYPE;
using M = scr_GameDataInfo::eCharaModelID;
using P = scr_PigmetInfo::ePigmentID;

namespace {
// The three builders fill an entry in field order: item type, item id, amount, threshold, and an
// empty comment. Sheets and clothes carry an amount of 1, since collecting them sets a state and
// adds no number.
Ctl::CheckPARAM_I Pig(P id, int num, int max) { return {Item::Pigment, static_cast<int>(id), num, max, {}}; }
Ctl::CheckPARAM_I Sheet(int group, int max) { return {Item::SealSheet, group, 1, max, {}}; }
Ctl::CheckPARAM_I Cloth(M id, int max) { return {Item::Clothes, static_cast<int>(id), 1, max, {}}; }

// Every catalogue row but the two default seals, each at least once.
constexpr int kAllSealsMax = static_cast<int>(scr_SealInteriorInfo::kRecordCount) - 2;
// A fresh record holds 9 of the default wallpaper and 9 of the default floor.
constexpr int kDefaultSealsHeld = 18;
// This is a number of catalogue rows, for DistinctSeals; kDefaultSealsHeld above is a number of
// pieces, for HeldSealsMade. The two must not be swapped.
constexpr int kDefaultSealRows = 2;

// Sums are built in 64 bits so that adding many counts can't overflow, then limited here before
// they are narrowed to int.
int Clamped(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Can be null, so the Ctl methods below that call it test the result before using it.
const scr_GameDataInfo* Game() { return scr_GameDataInfo::refacc.Get(); }
}  // namespace

// Rows follow the order of eRecordTYPE and columns the order of eRecordLEVEL, because _CheckParam
// indexes with both. The last number of each entry is a threshold whose meaning depends on the
// counter CountOf picks: in the second row the second level needs 50 seals made, while the fourth
// needs kAllSealsMax different ones.
Ctl::Table Ctl::CheckParamITalbe = {{
    {{Cloth(M::_03_Rai, 1), Cloth(M::_05_Win, 1), Pig(P::_07_Pur, 99, 1), Cloth(M::_82_Sg0, 1)}},
    {{Pig(P::_00_Blu, 30, 1), Sheet(21, 50), Sheet(25, 200), Cloth(M::_04_Pai, kAllSealsMax)}},
    {{Pig(P::_08_Rar, 10, 1), Pig(P::_08_Rar, 30, 5), Sheet(23, 10), Cloth(M::_60_Lg0, 20)}},
    {{Pig(P::_08_Rar, 10, 1), Cloth(M::_89_Sg0, 1), Pig(P::_08_Rar, 50, 5), Pig(P::_08_Rar, 99, 10)}},
    {{Cloth(M::_40_Lg0, 1), Cloth(M::_55_Lg0, 3), Cloth(M::_66_Lg0, 5), Cloth(M::_87_Sg0, 1)}},
    {{Pig(P::_08_Rar, 20, 5), Sheet(24, 10), Cloth(M::_62_Lg0, 15), Cloth(M::_01_Bbe, 25)}},
    {{Pig(P::_03_Org, 99, 10), Pig(P::_05_LBl, 99, 25), Pig(P::_08_Rar, 99, 50), Cloth(M::_90_Sg0, 100)}},
    {{Cloth(M::_91_Sg0, 1), Pig(P::_06_Wht, 99, 8), Cloth(M::_72_Lg0, 16), Cloth(M::_41_Lg0, 36)}},
    {{Cloth(M::_85_Sg0, 5), Sheet(22, 10), Sheet(26, 20), Cloth(M::_15_Chi, 35)}},
}};

// A type or level outside the table gets the first entry, so the returned reference is valid for
// any input. It points into the table itself and is not a copy.
const Ctl::CheckPARAM_I& Ctl::_CheckParam(int type, int level) {
  if (type < 0 || type >= kTypeCount || level < 0 || level >= kLevelCount) return CheckParamITalbe[0][0];
  return CheckParamITalbe[static_cast<std::size_t>(type)][static_cast<std::size_t>(level)];
}

namespace {
int Threshold(Type t, int level) { return Ctl::_CheckParam(static_cast<int>(t), level).m_CheckMax; }

// Adds up the pieces held over the whole catalogue, takes off the default ones, then takes off one
// for each question seal that belongs to a room being solved.
int HeldSealsMade(const scr_GameDataInfo& g) {
  int64_t sum = 0;
  for (int i = 0; i < static_cast<int>(scr_SealInteriorInfo::kRecordCount); ++i) {
    if (auto s = g._order_GetNowSealNumParams(i)) sum += s->m_HaveNum;
  }
  // With 25 pieces held the count is 7; with 10 it is 0, not -8.
  int count = std::max(0, Clamped(sum - kDefaultSealsHeld));
  // Question seals held or placed for a room being solved are not the player's own make.
  if (!Ctl::s_GetQustionData) return count;
  using Room = scr_GameDataInfo::eROOMID;
  for (int r = 0; r < static_cast<int>(Room::_nMAX); ++r) {
    const auto room = static_cast<Room>(r);
    // A room counts only while its question is in the EDIT state, and No102 is left out whatever
    // its state.
    if (room == Room::No102 || g._order_GetQuestionRoomState(room) != scr_GameDataInfo::eQROOM_STATE_LIST::EDIT) continue;
    for (const Ctl::QuestionSeal& q : Ctl::s_GetQustionData(room)) {
      // An entry with both start coordinates at -1 takes nothing off the count; one with a single
      // -1 still does.
      if (q.m_StartX == -1 && q.m_StartY == -1) continue;
      auto s = g._order_GetNowSealNumParams(q.m_Name);
      // One piece comes off per question entry, however many of that seal are held, and the count
      // stops at zero.
      if (s && (s->m_HaveNum > 0 || s->m_UsedNum >= 1)) count = std::max(0, count - 1);
    }
  }
  return count;
}

// Counts catalogue rows, not pieces: a seal held five times adds one, and a seal with none in hand
// still counts while at least one is placed. Five such rows give 3 after the default two come off.
int DistinctSeals(const scr_GameDataInfo& g) {
  int rows = 0;
  for (int i = 0; i < static_cast<int>(scr_SealInteriorInfo::kRecordCount); ++i) {
    auto s = g._order_GetNowSealNumParams(i);
    if (s && (s->m_HaveNum > 0 || s->m_UsedNum >= 1)) ++rows;
  }
  return std::max(0, rows - kDefaultSealRows);
}

// The first level takes the total of all plays. The later ones take the smallest of the three
// counts, so every bonus stage must reach the threshold: plays of 7, 5 and 4 give 4, which misses
// the third level's 5.
int BonusCount(const scr_GameDataInfo& g, int level) {
  if (level == 0) return g._order_GetBonusStagePlayCount_ALL();
  return std::min({g._order_GetBonusStagePlayParam(0), g._order_GetBonusStagePlayParam(1),
                   g._order_GetBonusStagePlayParam(2)});
}

// The first three levels compare the sum over all field stages with 1, 3 and 5. The fourth asks
// for a clear on every stage, so it answers 1 or 0 against a threshold of 1.
int ClothCount(const scr_GameDataInfo& g, int level) {
  int64_t sum = 0;
  bool every = true;
  for (int s = 0; s < scr_GameDataInfo::kFieldStageCount; ++s) {
    const int c = g._order_GetChangeModelStageClearParam(s);
    sum += c;
    every = every && c >= 1;
  }
  if (level == 3) return every ? 1 : 0;
  return Clamped(sum);
}

// Below the fourth level repeated clears add up, so one extra stage cleared eight times reaches
// the threshold of 8. The fourth level counts different stages instead, against 36.
int ExtraCount(const scr_GameDataInfo& g, int level) {
  int64_t sum = 0;
  int cleared = 0;
  for (int s = 0; s < scr_GameDataInfo::kFieldStageCount; ++s) {
    for (int e = 0; e < scr_GameDataInfo::kExtraStageCount; ++e) {
      const int c = g._order_GetExtraStageClearParam(s, e);
      sum += c;
      if (c >= 1) ++cleared;
    }
  }
  return level == 3 ? cleared : Clamped(sum);
}

// Records 0 to 7 reached, then its own levels in order, each adding one once reached.
int AchieveCount() {
  int count = 0;
  // The loop must stop before AchieveRecord: checking that type here would come back into this
  // function through CountOf and never end.
  for (int t = 0; t < static_cast<int>(Type::AchieveRecord); ++t) {
    for (int l = 0; l < Ctl::kLevelCount; ++l) {
      int unused = 0;
      if (Ctl::_GetLevelClearCheck(static_cast<Type>(t), static_cast<Lv>(l), unused)) ++count;
    }
  }
  // The levels must be tested in rising order, as each one reached feeds the next. With 9 records
  // reached, 9 passes 5 and becomes 10, which passes 10 and becomes 11, short of 20. All 32 other
  // levels plus the first three here make exactly the 35 that the fourth needs.
  for (int l = 0; l < Ctl::kLevelCount; ++l) {
    if (count >= Threshold(Type::AchieveRecord, l)) ++count;
  }
  return count;
}

// Answers 1 or 0 to match the thresholds of 1 in this record's row. Levels 1 to 3 index kStages
// from 0, so the level must already be in range, which _GetLevelClearCheck ensures.
int StageCount(const scr_GameDataInfo& g, int level) {
  static constexpr int kStages[] = {4, 7, 8};  // the fifth, eighth and ninth field stage
  if (level == 0) {
    const int bit = 1 << static_cast<int>(scr_GameDataInfo::eFirstPlayFLAG::TUTORIAL_PLYAED);
    return (g._order_GetFirstPlayFlag() & bit) ? 1 : 0;
  }
  return g._order_GetStageClearParam(kStages[level - 1]) > 0 ? 1 : 0;
}

int CountOf(const scr_GameDataInfo& g, Type t, int level) {
  switch (t) {
    case Type::StageClear: return StageCount(g, level);
    case Type::MakeSeal: return level == 3 ? DistinctSeals(g) : HeldSealsMade(g);
    case Type::Share: return g._order_GetShareCount();
    case Type::BonusStage: return BonusCount(g, level);
    case Type::ChangeClothPlay: return ClothCount(g, level);
    case Type::GetGift: return g._order_GetRecvGiftCount();
    case Type::WatchMovCM: return g._order_GetPigx2Num();
    case Type::ExtraStage: return ExtraCount(g, level);
    case Type::AchieveRecord: return AchieveCount();
    default: return 0;
  }
}
}  // namespace

// The count handed back is capped at the threshold, so a display never shows more than its
// maximum: 7 against 5 reports 5 and true, 3 against 5 reports 3 and false. Without game data, or
// with a bad type or level, it reports 0 and false.
bool Ctl::_GetLevelClearCheck(eRecordTYPE _RecType, eRecordLEVEL _Level, int& _NowStatusCount) {
  const int type = static_cast<int>(_RecType), level = static_cast<int>(_Level);
  const scr_GameDataInfo* g = Game();
  if (!g || type < 0 || type >= kTypeCount || level < 0 || level >= kLevelCount) {
    _NowStatusCount = 0;
    return false;
  }
  const int max = Threshold(_RecType, level);
  const int count = CountOf(*g, _RecType, level);
  const bool reached = count >= max;
  _NowStatusCount = reached ? max : count;
  return reached;
}

// The collected levels through the checked accessor: a stored value outside 0..4 reads 0.
Ctl::Evaluation Ctl::_Evaluate(eRecordTYPE type) {
  Evaluation e;
  const scr_GameDataInfo* g = Game();
  if (!g) return e;
  const int n = g->_order_GetRecordItemGetParam(static_cast<int>(type));
  e.collected = (n >= 0 && n <= kLevelCount) ? n : 0;
  // With all four levels collected there is no next one to index, so the fourth is checked again
  // just to supply the count and level.
  if (e.collected >= kLevelCount) {
    e.complete = true;
    e.level = _GetLevelClearCheck(type, Lv::Lv4, e.count) ? kLevelCount : -1;
    return e;
  }
  // The number of collected levels is also the index of the next one: 2 collected means Lv3 is
  // checked. A level further on is not looked at until the ones before it are collected.
  e.ready = _GetLevelClearCheck(type, static_cast<Lv>(e.collected), e.count);
  e.level = e.ready ? e.collected : -1;
  return e;
}

// With false it asks whether any reward is waiting to be collected; with true, whether any
// record's level is above the check level stored for it. The first match ends the search.
bool Ctl::IsNewArrival(bool isChkLev) {
  const scr_GameDataInfo* g = Game();
  if (!g) return false;
  for (int t = 0; t < kTypeCount; ++t) {
    const Evaluation e = _Evaluate(static_cast<Type>(t));
    if (isChkLev ? e.level > g->_order_GetRecordCheckLv(t) : e.ready) return true;
  }
  return false;
}

int Ctl::_AchievementRate() {
  int sum = 0;
  for (int t = 0; t < kTypeCount; ++t) sum += _Evaluate(static_cast<Type>(t)).collected;
  // Multiplying before dividing keeps the whole percentage. Of 36 levels, 18 give 50 and 35 give
  // 97, so 100 appears only when everything is collected.
  return sum * 100 / (kTypeCount * kLevelCount);
}
