/*
 * Holds two fixed tables, one row per costume and one per idle motion, and answers lookups by id
 * from them. Small helpers put each row together from short columns, adding the long asset name
 * prefixes, so the tables stay readable. An id is used directly as a row position, which ties the
 * order of the rows to the values of the enums. The icon lookup starts from a costume's row, while
 * the material and folder helpers work on names alone.
 */
#include "data/CharaModelCatalogue.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/render/Sprites.h"

namespace {
using M = CharaModelCatalogue::eCharaModelID;
using T = CharaModelCatalogue::eCharaMotionID;
using C = CharaModelCatalogue::eModelCateID;
using K = CharaModelCatalogue::eMATERIAL_LIST;
using I = CharaModelCatalogue::eIDOLING_MOTION;

constexpr const char* kModelPrefix = "mdl_10_00_Chr_Mdl_";
// The same prefix serves the sheet and the picture in it: with 'A' it names the sheet, with "40"
// one icon on that sheet.
constexpr const char* kClothIconPrefix = "spr_10_04_Img_Bag_01_Clo_";
constexpr const char* kMotionIconPrefix = "spr_10_04_Img_Bag_00_Mot_";
// Costume 6 wears the default cap over its large-figure face and body.
constexpr const char* kFixedCapOf40 = "mdl_10_00_Chr_Tex_00_Def_Cap";

// Pads with a zero so that 3 becomes "03", the form the icon names use; 40 stays "40".
std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// All three are plain strings and are filled by position, so swapping two of them in a helper
// below would still compile.
struct Textures {
  std::string face, head, body;
};

// Three empty names mean the row names no textures of its own.
Textures None() { return {}; }
// A given head replaces only the cap; face and body still come from the base name. With "Jns" and
// the fixed cap, the face is "mdl_10_00_Chr_Tex_40_Lg0_Jns_Face" while the head is the default
// cap.
Textures Lg(const char* base, const char* head = nullptr) {
  using S = CharaModelCatalogue;
  return {S::CreateMaterialName(K::FACE_LG, base), head ? head : S::CreateMaterialName(K::HEAD_LG, base),
          S::CreateMaterialName(K::BODY_LG, base)};
}
Textures Sg(const char* base) {
  using S = CharaModelCatalogue;
  return {S::CreateMaterialName(K::FACE_SG, base), S::CreateMaterialName(K::HEAD_SG, base),
          S::CreateMaterialName(K::BODY_SG, base)};
}
// The face stays empty because CreateMaterialName has kit names for the cap and the wear only.
Textures Kit(const char* base) {
  using S = CharaModelCatalogue;
  return {"", S::CreateMaterialName(K::HEAD_KIT, base), S::CreateMaterialName(K::BODY_KIT, base)};
}

// The columns are short: the model suffix, a sheet letter and the icon number.
CharaModelCatalogue::CharaModelDateInfo Cloth(M id, C cate, int index, const char* model, char sheet, int icon,
                                             Textures tex) {
  // For _41_Lg0 the columns "40_Lg0", 'A' and 41 become the model "mdl_10_00_Chr_Mdl_40_Lg0", the
  // icon sheet "spr_10_04_Img_Bag_01_Clo_A" and the icon "spr_10_04_Img_Bag_01_Clo_41". Several
  // costumes share one model this way and differ by their textures.
  return {id,
          cate,
          kModelPrefix + std::string(model),
          kClothIconPrefix + std::string(1, sheet),
          kClothIconPrefix + TwoDigits(icon),
          std::move(tex.face),
          std::move(tex.head),
          std::move(tex.body),
          index};
}

// The icon number is separate from the id, which lets a motion show another number's icon.
CharaModelCatalogue::CharaMotionDateInfo Motion(T id, C cate, I motion, char sheet, int icon, int index) {
  return {id, cate, motion, kMotionIconPrefix + std::string(1, sheet), kMotionIconPrefix + TwoDigits(icon), index};
}
}  // namespace

// Rows must stand in the order of the id values, because lookups go by position and never compare
// the stored id. The last value, index, is not that position: _06_One is at position 37 with index
// 1. Model and textures are chosen separately, so _65_Lg0 and _69_Lg0 put Lg textures on the
// "80_Sg0" model. The strings are built at program start, so another file's static initialiser
// can't count on finding them filled.
const std::array<CharaModelCatalogue::CharaModelDateInfo, CharaModelCatalogue::kModelCount>
    CharaModelCatalogue::m_CharaModelDataInfoTable = {{
    Cloth(M::_00_Def, C::Default, 1, "00_Def", 'A', 0, None()),
    Cloth(M::_03_Rai, C::Event, 2, "03_Rai", 'A', 3, None()),
    Cloth(M::_01_Bbe, C::Event, 3, "01_Bbe", 'A', 1, None()),
    Cloth(M::_05_Win, C::Event, 4, "05_Win", 'A', 5, None()),
    Cloth(M::_04_Pai, C::Event, 5, "04_Pai", 'A', 4, None()),
    Cloth(M::_15_Chi, C::Event, 6, "15_Chi", 'D', 15, None()),
    Cloth(M::_40_Lg0, C::Event, 7, "40_Lg0", 'A', 40, Lg("Jns", kFixedCapOf40)),
    Cloth(M::_41_Lg0, C::Event, 8, "40_Lg0", 'A', 41, Lg("Crd")),
    Cloth(M::_44_Lg0, C::Event, 9, "40_Lg0", 'A', 44, Lg("Clb")),
    Cloth(M::_47_Lg0, C::Event, 10, "40_Lg0", 'A', 47, Lg("Hld")),
    Cloth(M::_48_Lg0, C::Event, 11, "40_Lg0", 'B', 48, Lg("Cdb")),
    Cloth(M::_50_Lg0, C::Event, 12, "40_Lg0", 'B', 50, Lg("Nsr")),
    Cloth(M::_51_Lg0, C::Event, 13, "40_Lg0", 'B', 51, Lg("Flo")),
    Cloth(M::_53_Lg0, C::Event, 14, "40_Lg0", 'B', 53, Lg("Tfc")),
    Cloth(M::_54_Lg0, C::Event, 15, "40_Lg0", 'B', 54, Lg("Ugb")),
    Cloth(M::_55_Lg0, C::Event, 16, "40_Lg0", 'B', 55, Lg("Lmc")),
    Cloth(M::_57_Lg0, C::Event, 17, "40_Lg0", 'B', 57, Lg("Hlb")),
    Cloth(M::_59_Lg0, C::Event, 18, "40_Lg0", 'B', 59, Lg("Nce")),
    Cloth(M::_60_Lg0, C::Event, 19, "40_Lg0", 'B', 60, Lg("Sfs")),
    Cloth(M::_61_Lg0, C::Event, 20, "40_Lg0", 'B', 61, Lg("Bdg")),
    Cloth(M::_62_Lg0, C::Event, 21, "40_Lg0", 'B', 62, Lg("Sth")),
    Cloth(M::_63_Lg0, C::Event, 22, "40_Lg0", 'B', 63, Lg("Duc")),
    Cloth(M::_64_Lg0, C::Event, 23, "40_Lg0", 'C', 64, Lg("Paw")),
    Cloth(M::_66_Lg0, C::Event, 24, "40_Lg0", 'C', 66, Lg("Lnt")),
    Cloth(M::_67_Lg0, C::Event, 25, "40_Lg0", 'C', 67, Lg("Npt")),
    Cloth(M::_69_Lg0, C::Event, 26, "80_Sg0", 'C', 69, Lg("Prt")),
    Cloth(M::_70_Lg0, C::Event, 27, "40_Lg0", 'C', 70, Lg("Spr")),
    Cloth(M::_72_Lg0, C::Event, 28, "40_Lg0", 'D', 72, Lg("Pan")),
    Cloth(M::_81_Sg0, C::Event, 29, "80_Sg0", 'C', 81, Sg("Lmn")),
    Cloth(M::_82_Sg0, C::Event, 30, "80_Sg0", 'C', 82, Sg("Bee")),
    Cloth(M::_83_Sg0, C::Event, 31, "80_Sg0", 'C', 83, Sg("Cld")),
    Cloth(M::_84_Sg0, C::Event, 32, "80_Sg0", 'C', 84, Sg("Csd")),
    Cloth(M::_85_Sg0, C::Event, 33, "80_Sg0", 'C', 85, Sg("Fds")),
    Cloth(M::_87_Sg0, C::Event, 34, "80_Sg0", 'C', 87, Sg("Nrs")),
    Cloth(M::_89_Sg0, C::Event, 35, "80_Sg0", 'D', 89, Sg("Rst")),
    Cloth(M::_90_Sg0, C::Event, 36, "80_Sg0", 'D', 90, Sg("Sis")),
    Cloth(M::_91_Sg0, C::Event, 37, "80_Sg0", 'D', 91, Sg("Sun")),
    Cloth(M::_06_One, C::Shop, 1, "06_One", 'A', 6, None()),
    Cloth(M::_07_Kig, C::Shop, 2, "07_Kig", 'A', 7, None()),
    Cloth(M::_16_Lab, C::Shop, 3, "16_Lab", 'D', 16, None()),
    Cloth(M::_52_Lg0, C::Shop, 4, "40_Lg0", 'B', 52, Lg("Glb")),
    Cloth(M::_65_Lg0, C::Shop, 5, "80_Sg0", 'C', 65, Lg("Fjs")),
    Cloth(M::_68_Lg0, C::Shop, 6, "40_Lg0", 'C', 68, Lg("Pie")),
    Cloth(M::_71_Lg0, C::Shop, 7, "40_Lg0", 'D', 71, Lg("Sus")),
    Cloth(M::_86_Sg0, C::Shop, 8, "80_Sg0", 'C', 86, Sg("Hap")),
    Cloth(M::_02_Nmk, C::Shop, 1, "02_Nmk", 'A', 2, None()),
    Cloth(M::_08_Cat, C::Default, 38, "08_Cat", 'D', 8, None()),
    Cloth(M::_09_kit, C::Default, 39, "09_Kit", 'D', 9, Kit("Blu")),
    Cloth(M::_10_kit, C::Default, 40, "09_Kit", 'D', 10, Kit("Red")),
    Cloth(M::_11_kit, C::Default, 41, "09_Kit", 'D', 11, Kit("Yel")),
    Cloth(M::_12_kit, C::Default, 42, "09_Kit", 'D', 12, Kit("Gre")),
    Cloth(M::_13_kit, C::Default, 43, "09_Kit", 'D', 13, Kit("Lbl")),
    Cloth(M::_14_kit, C::Default, 44, "09_Kit", 'D', 14, Kit("Pur")),
    Cloth(M::_73_Lg0, C::Default, 45, "40_Lg0", 'D', 92, Lg("Crm")),
}};

// Motions 1 and 4 are crossed over: they play idle motions 4 and 1 with icons 04 and 01.
const std::array<CharaModelCatalogue::CharaMotionDateInfo, CharaModelCatalogue::kMotionCount>
    CharaModelCatalogue::m_CharaMotionDataInfoTable = {{
    Motion(T::_00_Def, C::Default, I::DEF, 'A', 0, 1),
    Motion(T::_01_WATCH, C::Default, I::LOOK_B, 'B', 4, 2),
    Motion(T::_02_CROUCH, C::Default, I::SQUAT, 'A', 2, 3),
    Motion(T::_03_IYAIYA, C::Default, I::IYA, 'A', 3, 4),
    Motion(T::_04_LOOK, C::Default, I::LOOK_A, 'A', 1, 5),
    Motion(T::_05_STRETCH, C::Default, I::GROWTH, 'B', 5, 6),
    Motion(T::_06_RUB, C::Default, I::SLEEPY, 'B', 6, 7),
    Motion(T::_07_CLOTH, C::Default, I::C_CHECK, 'B', 7, 8),
    Motion(T::_08_SHOES, C::Default, I::TONTON, 'C', 8, 9),
    Motion(T::_09_SING, C::Default, I::SONG, 'C', 9, 10),
    Motion(T::_10_SAMUI, C::Default, I::SAMUI, 'C', 10, 11),
    Motion(T::_11_SLEEP, C::NotRelease, I::SLEEP, 'C', 11, 12),
}};

namespace {
// The row of an id, or none outside the table.
template <typename Row, std::size_t N, typename Id>
const Row* RowOf(const std::array<Row, N>& table, Id id) {
  // The id is checked as a signed number, so a negative value cast to the enum gives null just
  // like one past the end.
  const int i = static_cast<int>(id);
  return i < 0 || i >= static_cast<int>(N) ? nullptr : &table[static_cast<std::size_t>(i)];
}
}  // namespace

// The pointer leads into the static table: callers must check it for null and never delete it.
const CharaModelCatalogue::CharaModelDateInfo* CharaModelCatalogue::GetCharaModelDateInfo(eCharaModelID id) {
  return RowOf(m_CharaModelDataInfoTable, id);
}

const CharaModelCatalogue::CharaMotionDateInfo* CharaModelCatalogue::GetCharaMotionDateInfo(eCharaMotionID id) {
  return RowOf(m_CharaMotionDataInfoTable, id);
}

// Loads every sprite of the costume's sheet and picks one by name: for _41_Lg0, the sheet ending
// in "Clo_A" is searched for the sprite ending in "Clo_41". The result is null for an id outside
// the table and also when the sheet has no sprite of that name.
std::shared_ptr<engine::render::Sprite> CharaModelCatalogue::GetIconSprite(eCharaModelID eModel) {
  const CharaModelDateInfo* row = GetCharaModelDateInfo(eModel);
  if (!row) return nullptr;
  for (auto& sprite : engine::render::Sprites::LoadAll("Sprites/Img/" + row->m_IconAssetName)) {
    if (sprite && sprite->Name() == row->m_IconDataName) return sprite;
  }
  return nullptr;
}

// The middle part of each name, such as "_40_Lg0_", is what GetTexDirName looks for, so the two
// must change together. HEAD_SG with "Bee" gives "mdl_10_00_Chr_Tex_80_Sg0_Bee_Cap".
std::string CharaModelCatalogue::CreateMaterialName(eMATERIAL_LIST eKind, std::string_view baseName) {
  const std::string base(baseName);
  switch (eKind) {
    case K::HEAD_LG: return "mdl_10_00_Chr_Tex_40_Lg0_" + base + "_Cap";
    case K::FACE_LG: return "mdl_10_00_Chr_Tex_40_Lg0_" + base + "_Face";
    case K::BODY_LG: return "mdl_10_00_Chr_Tex_40_Lg0_" + base + "_Wear";
    case K::HEAD_SG: return "mdl_10_00_Chr_Tex_80_Sg0_" + base + "_Cap";
    case K::FACE_SG: return "mdl_10_00_Chr_Tex_80_Sg0_" + base + "_Face";
    case K::BODY_SG: return "mdl_10_00_Chr_Tex_80_Sg0_" + base + "_Wear";
    case K::HEAD_KIT: return "mdl_10_00_Chr_Tex_09_Kit_" + base + "_Cap";
    case K::BODY_KIT: return "mdl_10_00_Chr_Tex_09_Kit_" + base + "_Wear";
    // Other kinds get no prefix or part name, just the base and an underscore.
    default: return base + "_";
  }
}

// The folder follows the texture's name and not the costume's model: a "_40_Lg0_" texture worn on
// the "80_Sg0" model still gives "40_Lg0/". The slash is included, so a file name can be appended
// directly. Kit textures and the fixed default cap match neither test and get an empty folder.
std::string CharaModelCatalogue::GetTexDirName(std::string_view strMaterialName) {
  if (strMaterialName.find("_80_Sg0_") != std::string_view::npos) return "80_Sg0/";
  if (strMaterialName.find("_40_Lg0_") != std::string_view::npos) return "40_Lg0/";
  return "";
}
