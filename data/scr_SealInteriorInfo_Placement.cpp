// The catalogue's placement columns: where each interior may stand, the heights that can
// carry other interiors and how tall it counts. Interiors not listed stand on the floor
// (Floor_tsNG) without set points.
#include <string_view>

#include "data/scr_SealInteriorInfo_Build.h"

namespace {
using SetType = scr_SealInteriorInfo::eSetType;
// The item names in the lists below leave this part out; Find allows for its length.
constexpr std::string_view kPrefix = "spr_01_01_Img_Itr_";

// These get Floor_tsOK and may also reach one row below the grid's bottom edge.
constexpr std::string_view kFloorCovers[] = {"Bed_00_Rug",   "Bed_02_Rug", "Kit_00_Rug", "Boy_00_Rug",
                                             "Lan_02_Rug_A", "Lan_02_Rug_B", "Liv_00_Rug", "Bat_00_Rug",
                                             "Bat_01_Rug",   "Lad_01_Rug", "Rar_05_Rug"};
// Of these only Rar_01_Catwolk can carry something, through its entry in kSetPoints.
constexpr std::string_view kCeiling[] = {"Bed_01_Light",  "Kit_00_Fan",        "Kit_00_Light", "Boy_00_Light",
                                         "Boy_01_Airplane", "Boy_01_Helicopter", "Lan_01_Plant", "Lan_02_Light",
                                         "Liv_01_Light",  "Bat_00_Light",      "Bat_00_Curtain", "Stu_01_Light",
                                         "Lad_00_Light",  "Lad_01_Light",      "Rar_01_Catwolk"};
// Each of these also has set points, from kSetPoints or kTopOnly. An item added here needs an
// entry in one of them to have a height at which it carries anything.
constexpr std::string_view kWallShelves[] = {
    "Bed_00_Shelf_A", "Bed_00_Shelf_B", "Kit_00_Chest_B", "Kit_00_Kitchenware_B", "Kit_00_Shelf_A", "Kit_00_Shelf_B",
    "Kit_01_Shelf_C", "Boy_01_Shelf_A", "Boy_01_Shelf_B", "Liv_00_Shelf_A",       "Liv_00_Shelf_B", "Liv_00_Shelf_C",
    "Bat_00_Shelf",   "Bat_02_Shelf_A", "Bat_02_Shelf_B", "Bat_02_Shelf_C",       "Bat_02_Mirror",  "Stu_02_Shelf",
    "Lad_00_Shelf",   "Lad_01_Shelf",   "Rar_05_Shelf_A", "Rar_05_Shelf_B"};
// None of these has set points, which goes with their type Wall_tsNG.
constexpr std::string_view kWallPieces[] = {
    "Bed_00_Window",   "Bed_00_Lamp",    "Bed_00_Postcard", "Bed_00_Clock",    "Bed_01_Window",   "Bed_02_Garland",
    "Kit_00_Kitchenware_A", "Kit_01_Window", "Boy_00_Clothes", "Boy_00_Window", "Boy_00_Clock",   "Boy_01_Picture",
    "Lan_00_Frame",    "Lan_00_Plant",   "Lan_01_Light",    "Lan_02_Ruck",     "Lan_02_Bag",      "Lan_02_Hat",
    "Lan_02_Mirror",   "Lan_02_Window",  "Liv_01_Window",   "Liv_01_Clock",    "Liv_01_Picture",  "Bat_00_Bathrobe",
    "Bat_00_Window",   "Bat_01_Flower",  "Bat_01_Paper",    "Bat_01_Towel",    "Bat_01_Window",   "Bat_01_Shelf",
    "Bat_02_Window",   "Stu_01_Map",     "Stu_01_Window",   "Stu_02_Clock",    "Lad_00_Wall_A",   "Lad_00_Wall_B",
    "Lad_00_Wall_C",   "Lad_01_Window",  "Lad_01_Blind",    "Rar_01_Picuture", "Rar_02_Picture",  "Rar_04_Signboard",
    "Rar_04_Clock",    "Rar_04_Photo_A", "Rar_04_Photo_B",  "Rar_04_Photo_C",  "Rar_04_Photo_D",  "Rar_04_Photo_E",
    "Rar_04_Flower_A", "Rar_04_Flower_B", "Rar_04_Flower_C", "Rar_04_Flower_D", "Rar_05_Window",  "Rar_05_Key",
    "Rar_05_Clock"};

// The count is needed because unused places in points are filled with 0. {4, -1} is held as 4, -1,
// 0, and its count of 2 keeps the last 0 from becoming a set point at the bottom row.
struct SetPoints {
  std::string_view item;
  int points[3];
  int count;
};
// The heights are kept in the order given here, as in {4, 2} for Bed_02_Dresser, and are not
// sorted. -1 stands beside fixed heights where the top carries as well.
constexpr SetPoints kSetPoints[] = {
    {"Bed_00_Bed", {4}, 1},          {"Bed_00_Chair", {3}, 1},       {"Bed_02_Dresser", {4, 2}, 2},  {"Kit_00_Chest_A", {5, 7}, 2},
    {"Kit_00_Kitchenware_B", {3}, 1}, {"Kit_01_Chair", {3}, 1},      {"Boy_01_Toy_box", {2}, 1},     {"Boy_01_Slide", {4, -1}, 2},
    {"Lan_00_Steps", {5, 9, 13}, 3}, {"Lan_00_Shelf", {2, -1}, 2},   {"Lan_01_Steps", {2, 4}, 2},    {"Lan_01_Shelf", {1, -1}, 2},
    {"Lan_01_Shose_box", {1, 3}, 2}, {"Lan_01_Board", {2}, 1},       {"Liv_00_Sofa", {2}, 1},        {"Bat_01_Chair", {3}, 1},
    {"Bat_01_Toilet", {3}, 1},       {"Bat_02_Wash", {5}, 1},        {"Bat_02_Wagon", {5, 1}, 2},    {"Stu_02_Bookshelf", {3, 6, -1}, 3},
    {"Lad_00_Shelf", {1, 3}, 2},     {"Lad_01_Dresser", {3}, 1},     {"Lad_01_Bed", {4}, 1},         {"Rar_01_Catwolk", {2}, 1},
    {"Rar_01_Sofa", {3}, 1},         {"Rar_05_Walk", {4, 13}, 2},    {"Rar_05_Shelf_A", {2, -1}, 2},
};
// Items whose single set point is the top. An item belongs either here or in kSetPoints, not in
// both, since this list is applied later and would replace the other points.
constexpr std::string_view kTopOnly[] = {
    "Bed_00_Table",       "Bed_00_Shelf_A",   "Bed_00_Shelf_B",     "Bed_01_Chest",      "Bed_01_Closet",
    "Bed_01_Shelf",       "Bed_01_Desk",      "Bed_02_Chest",       "Kit_00_Stove",      "Kit_00_Chest_B",
    "Kit_00_Sink",        "Kit_00_Shelf_A",   "Kit_00_Shelf_B",     "Kit_01_Table",      "Kit_01_Shelf_A",
    "Kit_01_Shelf_B",     "Kit_01_Freezer",   "Kit_01_Shelf_C",     "Boy_00_Desk",       "Boy_01_Box_A",
    "Boy_01_Box_B",       "Boy_01_Box_C",     "Boy_01_Chair",       "Boy_01_Shelf_A",    "Boy_01_Shelf_B",
    "Lan_00_Desk",        "Lan_02_Chair",     "Lan_02_Dresser",     "Liv_00_Chest_A",    "Liv_00_Chest_B",
    "Liv_00_Chair",       "Liv_00_Shelf_A",   "Liv_00_Shelf_B",     "Liv_00_Shelf_C",    "Liv_01_Chest_A",
    "Liv_01_Table_A",     "Liv_01_Table_B",   "Liv_01_Light_stand", "Bat_00_Chest",      "Bat_00_Shelf",
    "Bat_01_Shower",      "Bat_01_Chest",     "Bat_01_Table",       "Bat_02_Chair",      "Bat_02_Shelf_A",
    "Bat_02_Shelf_B",     "Bat_02_Shelf_C",   "Bat_02_Mirror",      "Stu_00_Bookshelf_A", "Stu_00_Bookshelf_B",
    "Stu_00_Table_A",     "Stu_00_Table_B",   "Stu_00_Book_A",      "Stu_01_Desk",       "Stu_01_Shelf",
    "Stu_02_Chest",       "Stu_02_Fireplace", "Stu_02_Shelf",       "Lad_00_Desk",       "Lad_00_Box_A",
    "Lad_00_Box_B",       "Lad_01_Chair",     "Lad_01_Shelf",       "Rar_01_Bookshelf",  "Rar_01_Table",
    "Rar_05_House",       "Rar_05_Shelf_B"};
// The two flights of steps count 15 rows high, whatever their pictures.
constexpr std::string_view kTallSteps[] = {"Lan_00_Steps", "Lan_01_Steps"};
// Goes into m_JudgeGridUp, where the 0 of the other items means the picture's own height.
constexpr int kStepsHeight = 15;

// Gives the interior's row, or null when no name fits. Only the first kInteriorCount rows are
// searched, so a floor or wallpaper cannot be changed through these lists.
scr_SealInteriorInfo::SealDataInfo* Find(sealinfo::Table& t, std::string_view item) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(scr_SealInteriorInfo::kInteriorCount); ++i) {
    const std::string& n = t[i].m_SealObjectName;
    // The length test comes first because compare throws when its start lies past the end of a
    // shorter name. It also settles most cases cheaply: with the prefix of 18 characters,
    // Liv_01_Light needs a name of 30, while Liv_01_Light_stand has 36. The prefix letters
    // themselves are not compared.
    if (n.size() == kPrefix.size() + item.size() && n.compare(kPrefix.size(), std::string_view::npos, item) == 0) {
      return &t[i];
    }
  }
  return nullptr;
}

// Runs set on the row of each listed item. The array is taken by reference so that its length N is
// known and no list needs an end mark.
template <std::size_t N, typename F>
void ForEach(sealinfo::Table& t, const std::string_view (&items)[N], F&& set) {
  for (std::string_view item : items) {
    // A name without a row is passed over silently, so a misspelt item keeps its defaults and
    // nothing reports it.
    if (auto* r = Find(t, item)) set(*r);
  }
}

template <std::size_t N>
void SetAll(sealinfo::Table& t, const std::string_view (&items)[N], SetType type) {
  ForEach(t, items, [type](scr_SealInteriorInfo::SealDataInfo& r) { r.m_SetType = type; });
}
}  // namespace

namespace sealinfo {

// Needs the object names to be in the table already, since every list is matched by name.
void ApplyPlacement(Table& t) {
  // The default must come first, as the lists below overwrite it. Rows from kInteriorCount on are
  // left alone and keep their set type.
  for (int i = 0; i < scr_SealInteriorInfo::kInteriorCount; ++i) t[static_cast<std::size_t>(i)].m_SetType = SetType::Floor_tsNG;
  SetAll(t, kFloorCovers, SetType::Floor_tsOK);
  SetAll(t, kCeiling, SetType::Ceiling);
  SetAll(t, kWallShelves, SetType::Wall_tsOK);
  SetAll(t, kWallPieces, SetType::Wall_tsNG);
  // A second pass over the floor covers, because SetAll sets nothing but the type.
  ForEach(t, kFloorCovers, [](scr_SealInteriorInfo::SealDataInfo& r) { r.m_JudgeGridBottom = 1; });
  for (const SetPoints& s : kSetPoints) {
    // Copies the first count heights: Lan_00_Steps gets 5, 9 and 13, Bed_00_Bed only 4.
    if (auto* r = Find(t, s.item)) r->m_ObjSetPointList = std::vector<int32_t>(s.points, s.points + s.count);
  }
  // Replaces the whole list instead of adding to it. Interiors in neither list keep an unset one,
  // which differs from a list holding 0.
  ForEach(t, kTopOnly, [](scr_SealInteriorInfo::SealDataInfo& r) { r.m_ObjSetPointList = std::vector<int32_t>{-1}; });
  // Changes only the counted height; the set points given to both items above stay as they are.
  ForEach(t, kTallSteps, [](scr_SealInteriorInfo::SealDataInfo& r) { r.m_JudgeGridUp = kStepsHeight; });
}

}  // namespace sealinfo
