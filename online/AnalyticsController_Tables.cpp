// The analytics name tables. Member names come from the enumerations' own tables.
#include <fmt/format.h>

#include "online/AnalyticsController.h"

using AC = AnalyticsController;

namespace {

// Builds a value-to-name map from the enumeration itself, so a new member gets its name without an
// edit here. emplace keeps the first name if two members share a value.
template <typename E>
std::map<E, std::string> MemberNames() {
  std::map<E, std::string> out;
  for (const auto& [name, value] : engine::EnumMembers<E>()) out.emplace(static_cast<E>(value), name);
  return out;
}

// Both arguments count from 1. Ids start at 10 with four extras per stage: stage 1 extra 1 is 10,
// stage 3 extra 2 is 10 + 8 + 1 = 19, and stage 9 extra 4 is 45.
AC::eStageID Omake(int stage, int extra) { return static_cast<AC::eStageID>(10 + 4 * (stage - 1) + (extra - 1)); }

}  // namespace

const std::map<AC::eStageID, std::string> AC::m_dicStageName = [] {
  auto names = MemberNames<eStageID>();
  // Replaces the member name, so events carry "Tutorial" for this stage.
  names[eStageID::TUTORIAL] = "Tutorial";
  return names;
}();

// Indexed in the order of scr_03_91_FieldManagerCtrl_eFieldStageID: 0 to 8 give stage ids 1 to 9,
// 9 is the tutorial and 10 (_nMAX) is Unknown. A change to that enumeration must be matched here.
const std::array<AC::eStageID, 11> AC::m_convStageId = [] {
  std::array<eStageID, 11> t{};
  for (int s = 0; s < 9; ++s) t[s] = static_cast<eStageID>(s + 1);
  t[9] = eStageID::TUTORIAL;
  t[10] = eStageID::Unknown;
  return t;
}();

// The row is the field stage and the column the extra stage, both from 0, so [2][1] is Omake(3, 2)
// = 19. Column 4 and rows 9 and 10 stay Unknown. The extra stage's _NONE is -1 and must be ruled
// out before indexing.
const std::array<std::array<AC::eStageID, 5>, 11> AC::m_convOmakeStageId = [] {
  std::array<std::array<eStageID, 5>, 11> t{};
  for (auto& row : t) row.fill(eStageID::Unknown);
  for (int s = 0; s < 9; ++s) {
    for (int e = 0; e < 4; ++e) t[s][e] = Omake(s + 1, e + 1);
  }
  return t;
}();

const std::map<AC::eROOMID, std::string> AC::m_dicRoomName = [] {
  auto names = MemberNames<eROOMID>();
  names[eROOMID::NONE] = "None";
  return names;
}();

const std::map<AC::eBonusSTAGE, std::string> AC::m_dicMiniGameName = [] {
  std::map<eBonusSTAGE, std::string> t;
  // The bound includes _nMAX, so that value has a name too. The three real names must come after
  // this loop, which would otherwise overwrite them.
  for (int b = 0; b <= static_cast<int>(eBonusSTAGE::_nMAX); ++b) t[static_cast<eBonusSTAGE>(b)] = "None";
  t[eBonusSTAGE::_01] = "MiniGame001";
  t[eBonusSTAGE::_02] = "MiniGame002";
  t[eBonusSTAGE::_03] = "MiniGame003";
  return t;
}();

// Written by hand, unlike the tables built from member names, so a new pigment needs its own row.
const std::map<AC::ePigmentID, std::string> AC::m_dicPigName = {
    {ePigmentID::_00_Blu, "BluPig"}, {ePigmentID::_01_Red, "RedPig"}, {ePigmentID::_02_Yel, "YelPig"},
    {ePigmentID::_03_Org, "OrgPig"}, {ePigmentID::_04_Grn, "GrnPig"}, {ePigmentID::_05_LBl, "LBlPig"},
    {ePigmentID::_06_Wht, "WhtPig"}, {ePigmentID::_07_Pur, "PurPig"}, {ePigmentID::_08_Rar, "RarPig"},
    {ePigmentID::_nMAX, "None"},
};

const std::map<AC::eAdPlaceID, std::string> AC::m_dicAdPlaceName = MemberNames<eAdPlaceID>();

const std::map<int, std::string> AC::m_dicAdGiftName = [] {
  std::map<int, std::string> t{{GIFT_INSTALL, "Install"}, {GIFT_PLAY_DAILY, "Daily"}, {GIFT_SPECIAL, "Special"}};
  // Relies on the nine stage-clear gifts having consecutive numbers from GIFT_CLEAR_STAGE_1; s = 0
  // gives "ClrStage1" and s = 8 gives "ClrStage9".
  for (int s = 0; s < 9; ++s) t[GIFT_CLEAR_STAGE_1 + s] = fmt::format("ClrStage{}", s + 1);
  return t;
}();

// Indexed by kind, then by level from 0, so [1][2] is "MakeSeal_Lv3". The order of kinds fixes the
// row numbers, so inserting one in the middle shifts the rows after it.
const std::array<std::array<std::string, 4>, 9> AC::m_dicAdAchvName = [] {
  const char* kinds[9] = {"StageClear", "MakeSeal", "ShareCount", "MiniGameClear", "ChangeCloth",
                          "GetGift",    "PigDouble", "OmakeClear", "AchvNum"};
  std::array<std::array<std::string, 4>, 9> t;
  for (int k = 0; k < 9; ++k) {
    for (int l = 0; l < 4; ++l) t[k][l] = fmt::format("{}_Lv{}", kinds[k], l + 1);
  }
  return t;
}();

const std::map<AC::eShopPlaceID, std::string> AC::m_dicShopPlaceName = MemberNames<eShopPlaceID>();
