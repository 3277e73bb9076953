/*
 * Holds the costume and motion tables as constant data and answers lookups in them. Small builders
 * turn each short row into full sprite sheet and sprite names when the tables are initialised. The
 * lookups use the id's numeric value as the row index, so the order of the rows is part of the
 * data and must follow the enums. The icon search goes through the costume lookup and then picks
 * the sprite from the row's sheet by name.
 */
#include "screens/scr_CharaModelInfo.h"

#include <cstdio>

#include "platform/render/Sprites.h"

namespace {
using M = scr_CharaModelInfo::eCharaModelID;
using T = scr_CharaModelInfo::eCharaMotionID;
using C = scr_CharaModelInfo::eModelCateID;

// Sheet names and sprite names share these prefixes: a letter after the prefix names a sheet, two
// digits name a sprite on it.
constexpr const char* kClothIconPrefix = "spr_10_04_Img_Bag_01_Clo_";
constexpr const char* kMotionIconPrefix = "spr_10_04_Img_Bag_00_Mot_";

// Pads to two digits, so 3 becomes "03" and 40 stays "40". The names in the tables depend on that
// zero; snprintf keeps the result within the buffer.
std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The icon columns are short: a sheet letter and the icon number.
scr_CharaModelInfo::CharaModelDateInfo Cloth(M id, C cate, char sheet, int icon) {
  // For _03_Rai with 'A' and 3 the sheet is spr_10_04_Img_Bag_01_Clo_A and the sprite
  // spr_10_04_Img_Bag_01_Clo_03. The icon number is given separately because it need not match the
  // number in the id's name: _73_Lg0 uses icon 92.
  return {id, cate, kClothIconPrefix + std::string(1, sheet), kClothIconPrefix + TwoDigits(icon)};
}

scr_CharaModelInfo::CharaMotionDateInfo Motion(T id, C cate, char sheet, int icon) {
  return {id, cate, kMotionIconPrefix + std::string(1, sheet), kMotionIconPrefix + TwoDigits(icon)};
}
}  // namespace

// A row's place here must equal the numeric value of its id, since the lookup neither searches nor
// compares ids. That is why the numbers in the names do not rise steadily. A new costume has to go
// in at the same place in the enum and in this table; otherwise the ids after it return a
// neighbour's row.
const std::array<scr_CharaModelInfo::CharaModelDateInfo, scr_CharaModelInfo::kModelCount>
    scr_CharaModelInfo::m_CharaModelDataInfoTable = {{
    Cloth(M::_00_Def, C::Default, 'A', 0), Cloth(M::_03_Rai, C::Event, 'A', 3),
    Cloth(M::_01_Bbe, C::Event, 'A', 1), Cloth(M::_05_Win, C::Event, 'A', 5),
    Cloth(M::_04_Pai, C::Event, 'A', 4), Cloth(M::_15_Chi, C::Event, 'D', 15),
    Cloth(M::_40_Lg0, C::Event, 'A', 40), Cloth(M::_41_Lg0, C::Event, 'A', 41),
    Cloth(M::_44_Lg0, C::Event, 'A', 44), Cloth(M::_47_Lg0, C::Event, 'A', 47),
    Cloth(M::_48_Lg0, C::Event, 'B', 48), Cloth(M::_50_Lg0, C::Event, 'B', 50),
    Cloth(M::_51_Lg0, C::Event, 'B', 51), Cloth(M::_53_Lg0, C::Event, 'B', 53),
    Cloth(M::_54_Lg0, C::Event, 'B', 54), Cloth(M::_55_Lg0, C::Event, 'B', 55),
    Cloth(M::_57_Lg0, C::Event, 'B', 57), Cloth(M::_59_Lg0, C::Event, 'B', 59),
    Cloth(M::_60_Lg0, C::Event, 'B', 60), Cloth(M::_61_Lg0, C::Event, 'B', 61),
    Cloth(M::_62_Lg0, C::Event, 'B', 62), Cloth(M::_63_Lg0, C::Event, 'B', 63),
    Cloth(M::_64_Lg0, C::Event, 'C', 64), Cloth(M::_66_Lg0, C::Event, 'C', 66),
    Cloth(M::_67_Lg0, C::Event, 'C', 67), Cloth(M::_69_Lg0, C::Event, 'C', 69),
    Cloth(M::_70_Lg0, C::Event, 'C', 70), Cloth(M::_72_Lg0, C::Event, 'D', 72),
    Cloth(M::_81_Sg0, C::Event, 'C', 81), Cloth(M::_82_Sg0, C::Event, 'C', 82),
    Cloth(M::_83_Sg0, C::Event, 'C', 83), Cloth(M::_84_Sg0, C::Event, 'C', 84),
    Cloth(M::_85_Sg0, C::Event, 'C', 85), Cloth(M::_87_Sg0, C::Event, 'C', 87),
    Cloth(M::_89_Sg0, C::Event, 'D', 89), Cloth(M::_90_Sg0, C::Event, 'D', 90),
    Cloth(M::_91_Sg0, C::Event, 'D', 91), Cloth(M::_06_One, C::Shop, 'A', 6),
    Cloth(M::_07_Kig, C::Shop, 'A', 7), Cloth(M::_16_Lab, C::Shop, 'D', 16),
    Cloth(M::_52_Lg0, C::Shop, 'B', 52), Cloth(M::_65_Lg0, C::Shop, 'C', 65),
    Cloth(M::_68_Lg0, C::Shop, 'C', 68), Cloth(M::_71_Lg0, C::Shop, 'D', 71),
    Cloth(M::_86_Sg0, C::Shop, 'C', 86), Cloth(M::_02_Nmk, C::Shop, 'A', 2),
    Cloth(M::_08_Cat, C::Default, 'D', 8), Cloth(M::_09_kit, C::Default, 'D', 9),
    Cloth(M::_10_kit, C::Default, 'D', 10), Cloth(M::_11_kit, C::Default, 'D', 11),
    Cloth(M::_12_kit, C::Default, 'D', 12), Cloth(M::_13_kit, C::Default, 'D', 13),
    Cloth(M::_14_kit, C::Default, 'D', 14), Cloth(M::_73_Lg0, C::Default, 'D', 92),
}};

// Motions 1 and 4 are crossed over: their icons are 04 and 01.
const std::array<scr_CharaModelInfo::CharaMotionDateInfo, scr_CharaModelInfo::kMotionCount>
    scr_CharaModelInfo::m_CharaMotionDataInfoTable = {{
    Motion(T::_00_Def, C::Default, 'A', 0), Motion(T::_01_WATCH, C::Default, 'B', 4),
    Motion(T::_02_CROUCH, C::Default, 'A', 2), Motion(T::_03_IYAIYA, C::Default, 'A', 3),
    Motion(T::_04_LOOK, C::Default, 'A', 1), Motion(T::_05_STRETCH, C::Default, 'B', 5),
    Motion(T::_06_RUB, C::Default, 'B', 6), Motion(T::_07_CLOTH, C::Default, 'B', 7),
    Motion(T::_08_SHOES, C::Default, 'C', 8), Motion(T::_09_SING, C::Default, 'C', 9),
    Motion(T::_10_SAMUI, C::Default, 'C', 10), Motion(T::_11_SLEEP, C::NotRelease, 'C', 11),
}};

// Returns null for a negative id or one past the table. The pointer leads into the static table,
// so callers must not free it, and it stays valid while the program runs.
const scr_CharaModelInfo::CharaModelDateInfo* scr_CharaModelInfo::GetCharaModelDateInfo(eCharaModelID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kModelCount)) return nullptr;
  return &m_CharaModelDataInfoTable[static_cast<std::size_t>(i)];
}

// Works like the costume lookup, with the same need for rows in enum order. It also finds the
// NotRelease row, so callers that must leave that motion out have to test the category or the open
// flag themselves.
const scr_CharaModelInfo::CharaMotionDateInfo* scr_CharaModelInfo::GetCharaMotionDateInfo(eCharaMotionID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(kMotionCount)) return nullptr;
  return &m_CharaMotionDataInfoTable[static_cast<std::size_t>(i)];
}

// Loads the costume's whole sheet and returns the first sprite with the row's name. For _00_Def
// that is the sprite ending in 00 on the sheet ending in A. The result is null both for an id
// without a row and for a sheet without that sprite, so callers have to test it.
std::shared_ptr<engine::render::Sprite> scr_CharaModelInfo::GetIconSprite(eCharaModelID eModel) {
  const CharaModelDateInfo* row = GetCharaModelDateInfo(eModel);
  if (!row) return nullptr;
  for (auto& sprite : engine::render::Sprites::LoadAll("Sprites/Img/" + row->m_IconAssetName)) {
    // Empty entries in the loaded list are skipped before their name is read.
    if (sprite && sprite->Name() == row->m_IconDataName) return sprite;
  }
  return nullptr;
}
