// The catalogue rows: interiors sheet by sheet in their listed order, then floors, then
// wallpapers.
#include <fmt/format.h>

#include <iterator>

#include "data/scr_SealInteriorInfo.h"
#include "data/scr_SealInteriorInfo_Build.h"

namespace {

// One interior before its name is put together. Build turns sheet into the stem of the sprite name
// and passes it on as the group id, local becomes m_LocalID, and item is the tail of the name. The
// struct stays a plain literal type so that kInteriors can be a compile-time constant.
struct InteriorRow {
  int sheet;
  int local;
  const char* item;
};

// Stem of each interior sheet 1..26.
constexpr const char* kSheetStems[] = {
    "Bed_00", "Bed_01", "Bed_02", "Kit_00", "Kit_01", "Boy_00", "Boy_01", "Lan_00",
    "Lan_01", "Lan_02", "Liv_00", "Liv_01", "Bat_00", "Bat_01", "Bat_02", "Stu_00",
    "Stu_01", "Stu_02", "Lad_00", "Lad_01", "Rar_00", "Rar_01", "Rar_02", "Rar_03",
    "Rar_04", "Rar_05",
};

// A row's place here is its index in the finished table, while local is a separate number that
// does not follow that place: {1, 13, "Rug"} is row 0 with local id 13. Bed_00 has 14 rows, so {2,
// 1, "Light"} lands at index 14. The sheet number in the row decides the stem, not the comment
// above the group. Item text goes into the sprite name letter for letter, spellings such as
// Shose_A and Picuture included, so editing one changes m_SealObjectName.
constexpr InteriorRow kInteriors[] = {
    // Bed_00
    {1, 13, "Rug"}, {1, 10, "Bed"}, {1, 8, "Table"}, {1, 9, "Chair"}, {1, 7, "Tea_set"},
    {1, 5, "Alarm"}, {1, 3, "Book"}, {1, 1, "Flower"}, {1, 0, "Window"}, {1, 4, "Lamp"},
    {1, 6, "Postcard"}, {1, 2, "Clock"}, {1, 12, "Shelf_A"}, {1, 11, "Shelf_B"},
    // Bed_01
    {2, 1, "Light"}, {2, 6, "Chest"}, {2, 7, "Closet"}, {2, 9, "Sofa"}, {2, 8, "Shelf"},
    {2, 2, "Easel"}, {2, 4, "Lamp"}, {2, 10, "Desk"}, {2, 5, "Slipper"}, {2, 3, "Fish"},
    {2, 0, "Window"},
    // Bed_02
    {3, 3, "Garland"}, {3, 1, "Rug"}, {3, 10, "Chest"}, {3, 2, "Dresser"}, {3, 6, "Tree"},
    {3, 9, "Trash"}, {3, 11, "Mirror"}, {3, 0, "Tissue"}, {3, 8, "Cushion"}, {3, 5, "Doll"},
    {3, 7, "Bag"}, {3, 4, "Cosmetics"},
    // Kit_00
    {4, 4, "Fan"}, {4, 0, "Light"}, {4, 18, "Rug"}, {4, 16, "Stove"}, {4, 6, "Microwave"},
    {4, 14, "Chest_A"}, {4, 3, "Chest_B"}, {4, 15, "Sink"}, {4, 19, "Plant"}, {4, 13, "Pot"},
    {4, 8, "Faucet"}, {4, 5, "Cup"}, {4, 11, "Dish"}, {4, 7, "Seasoning"},
    {4, 10, "Kitchenware_A"}, {4, 9, "Kitchenware_B"}, {4, 12, "Shelf_A"}, {4, 17, "Shelf_B"},
    // Kit_01
    {5, 17, "Table"}, {5, 16, "Chair"}, {5, 7, "Shelf_A"}, {5, 15, "Shelf_B"},
    {5, 0, "Freezer"}, {5, 14, "Plant_A"}, {5, 13, "Plant_B"}, {5, 9, "Seasoning"},
    {5, 5, "Dish"}, {5, 12, "Cup"}, {5, 2, "Wine"}, {5, 3, "Photo_A"}, {5, 6, "Photo_B"},
    {5, 11, "Sweets"}, {5, 4, "Ornament"}, {5, 8, "Book"}, {5, 1, "Window"}, {5, 10, "Shelf_C"},
    // Boy_00
    {6, 1, "Light"}, {6, 16, "Rug"}, {6, 13, "Desk"}, {6, 9, "Chair"}, {6, 14, "Bed"},
    {6, 5, "Rack"}, {6, 12, "Decoration"}, {6, 11, "Lamp"}, {6, 10, "Pen"}, {6, 15, "Ball"},
    {6, 7, "Blocks"}, {6, 4, "Ruck"}, {6, 2, "Book_A"}, {6, 8, "Book_B"}, {6, 6, "Clothes"},
    {6, 0, "Window"}, {6, 3, "Clock"},
    // Boy_01
    {7, 2, "Airplane"}, {7, 3, "Helicopter"}, {7, 13, "Toy_box"}, {7, 5, "Box_A"},
    {7, 11, "Box_B"}, {7, 10, "Box_C"}, {7, 12, "Slide"}, {7, 4, "Train"}, {7, 14, "Car"},
    {7, 1, "Chair"}, {7, 7, "Bucket_A"}, {7, 6, "Bucket_B"}, {7, 8, "Block"}, {7, 15, "Doll"},
    {7, 9, "Shelf_A"}, {7, 16, "Shelf_B"}, {7, 0, "Picture"},
    // Lan_00
    {8, 0, "Steps"}, {8, 3, "Bag"}, {8, 4, "Shelf"}, {8, 5, "Phone"}, {8, 6, "Desk"},
    {8, 7, "Stand"}, {8, 9, "Shoes_A"}, {8, 8, "Shoes_B"}, {8, 1, "Frame"}, {8, 2, "Plant"},
    // Lan_01
    {9, 1, "Plant"}, {9, 0, "Steps"}, {9, 2, "Hat"}, {9, 5, "Clock"}, {9, 6, "Box_A"},
    {9, 10, "Box_B"}, {9, 7, "Shelf"}, {9, 4, "Shose_box"}, {9, 8, "Shose_A"},
    {9, 9, "Shose_B"}, {9, 11, "Umbrella"}, {9, 12, "Board"}, {9, 13, "Bag"}, {9, 3, "Light"},
    // Lan_02
    {10, 7, "Light"}, {10, 10, "Rug_A"}, {10, 14, "Rug_B"}, {10, 5, "Shoes_A"},
    {10, 6, "Shoes_B"}, {10, 8, "Flower"}, {10, 9, "Lamp"}, {10, 11, "Plant"},
    {10, 12, "Chair"}, {10, 13, "Dresser"}, {10, 0, "Ruck"}, {10, 1, "Bag"}, {10, 2, "Hat"},
    {10, 3, "Mirror"}, {10, 4, "Window"},
    // Liv_00
    {11, 14, "Rug"}, {11, 12, "Chest_A"}, {11, 11, "Chest_B"}, {11, 8, "Sofa"},
    {11, 13, "Chair"}, {11, 1, "Bookshelf"}, {11, 0, "Book_A"}, {11, 3, "Book_B"},
    {11, 5, "Ornament"}, {11, 9, "Flower_A"}, {11, 4, "Flower_B"}, {11, 10, "Flower_C"},
    {11, 6, "Shelf_A"}, {11, 7, "Shelf_B"}, {11, 2, "Shelf_C"},
    // Liv_01
    {12, 5, "Light"}, {12, 10, "Chest_A"}, {12, 4, "Table_A"}, {12, 11, "Table_B"},
    {12, 6, "TV"}, {12, 3, "Flower_A"}, {12, 7, "Flower_B"}, {12, 14, "Light_stand"},
    {12, 13, "Guitar"}, {12, 12, "Cup"}, {12, 2, "Tea"}, {12, 8, "Cake"}, {12, 0, "Window"},
    {12, 9, "Clock"}, {12, 1, "Picture"},
    // Bat_00
    {13, 2, "Light"}, {13, 0, "Curtain"}, {13, 11, "Rug"}, {13, 12, "Bathtub"},
    {13, 7, "Towel"}, {13, 10, "Flower"}, {13, 8, "Chest"}, {13, 9, "Soap"}, {13, 6, "Bottle"},
    {13, 4, "Slipper"}, {13, 5, "Bathrobe"}, {13, 3, "Window"}, {13, 1, "Shelf"},
    // Bat_01
    {14, 10, "Rug"}, {14, 0, "Shower"}, {14, 4, "Chest"}, {14, 8, "Table"}, {14, 9, "Chair"},
    {14, 7, "Toilet"}, {14, 2, "Flower"}, {14, 6, "Paper"}, {14, 5, "Towel"}, {14, 1, "Window"},
    {14, 3, "Shelf"},
    // Bat_02
    {15, 13, "Wash"}, {15, 12, "Chair"}, {15, 0, "Wagon"}, {15, 7, "Stepladder"},
    {15, 2, "Soap"}, {15, 4, "Towel"}, {15, 10, "Hairdryer"}, {15, 9, "Cup"}, {15, 8, "Flower"},
    {15, 3, "Window"}, {15, 5, "Shelf_A"}, {15, 6, "Shelf_B"}, {15, 1, "Shelf_C"},
    {15, 11, "Mirror"},
    // Stu_00
    {16, 6, "Bookshelf_A"}, {16, 7, "Bookshelf_B"}, {16, 11, "Chair"}, {16, 5, "Table_A"},
    {16, 10, "Table_B"}, {16, 4, "Book_A"}, {16, 3, "Book_B"}, {16, 9, "Wine"},
    {16, 2, "Bookstand"}, {16, 1, "Lamp"}, {16, 0, "Candle"}, {16, 8, "Ladder"},
    // Stu_01
    {17, 3, "Light"}, {17, 10, "Desk"}, {17, 8, "Shelf"}, {17, 9, "Chair"}, {17, 5, "Lamp"},
    {17, 11, "Toy"}, {17, 0, "Ship"}, {17, 12, "Bag"}, {17, 6, "Book"}, {17, 1, "Telescope"},
    {17, 7, "Pen"}, {17, 2, "Map"}, {17, 4, "Window"},
    // Stu_02
    {18, 0, "Bookshelf"}, {18, 9, "Chest"}, {18, 7, "Fireplace"}, {18, 4, "Book_A"},
    {18, 10, "Book_B"}, {18, 8, "Chess"}, {18, 2, "Crystal"}, {18, 6, "Mirror"},
    {18, 1, "Camera"}, {18, 11, "Plant"}, {18, 12, "Candle"}, {18, 3, "Clock"},
    {18, 5, "Shelf"},
    // Lad_00
    {19, 5, "Light"}, {19, 7, "Piano"}, {19, 15, "Desk"}, {19, 13, "Chair"}, {19, 9, "Box_A"},
    {19, 10, "Box_B"}, {19, 12, "Box_C"}, {19, 3, "Ball"}, {19, 0, "Duck"}, {19, 11, "Tea"},
    {19, 1, "Doll"}, {19, 14, "Stationery"}, {19, 17, "Clothing"}, {19, 16, "Balloon"},
    {19, 8, "Wall_A"}, {19, 4, "Wall_B"}, {19, 6, "Wall_C"}, {19, 2, "Shelf"},
    // Lad_01
    {20, 4, "Light"}, {20, 12, "Rug"}, {20, 7, "Dresser"}, {20, 11, "Chair"}, {20, 6, "Bed"},
    {20, 5, "Doll"}, {20, 10, "Whale"}, {20, 9, "Giraffe"}, {20, 8, "Mirror"},
    {20, 0, "Cosmetics"}, {20, 3, "Flower"}, {20, 13, "Window"}, {20, 2, "Blind"},
    {20, 1, "Shelf"},
    // Rar_00
    {21, 6, "Slip"}, {21, 7, "Box"}, {21, 10, "Squirrel_A"}, {21, 9, "Squirrel_B"},
    {21, 11, "Ship"}, {21, 0, "Frog_A"}, {21, 1, "Frog_B"}, {21, 3, "Whale"}, {21, 8, "Rabbit"},
    {21, 2, "Horse"}, {21, 5, "Cage"}, {21, 4, "Net"},
    // Rar_01
    {22, 3, "Catwolk"}, {22, 11, "Sofa"}, {22, 15, "Penguin"}, {22, 14, "Bear"},
    {22, 13, "Rabbit"}, {22, 8, "Cake_A"}, {22, 7, "Cake_B"}, {22, 9, "Cup"}, {22, 1, "Can"},
    {22, 4, "Bookshelf"}, {22, 12, "Dog"}, {22, 2, "Basket"}, {22, 0, "Bag"}, {22, 10, "Table"},
    {22, 5, "Wool"}, {22, 6, "Picuture"},
    // Rar_02
    {23, 8, "Car"}, {23, 5, "Baggage"}, {23, 0, "Picture"}, {23, 7, "Bag"},
    {23, 1, "Conductor"}, {23, 6, "Bicycle"}, {23, 3, "Block"}, {23, 2, "Dog"}, {23, 4, "Bear"},
    // Rar_03
    {24, 10, "Cat"}, {24, 9, "Snowman"}, {24, 3, "Balloon"}, {24, 0, "Car"}, {24, 4, "Chest"},
    {24, 8, "Lantern"}, {24, 5, "Beaver"}, {24, 2, "Mouse"}, {24, 6, "Monkey_A"},
    {24, 11, "Monkey_B"}, {24, 7, "Monkey_C"}, {24, 1, "Rabbit"}, {24, 12, "Bear"},
    // Rar_04
    {25, 0, "Umbrella"}, {25, 1, "Ship"}, {25, 8, "Doll"}, {25, 14, "Tree"}, {25, 4, "Snowman"},
    {25, 11, "Sweets"}, {25, 3, "Pumpkin"}, {25, 17, "Wool"}, {25, 2, "Signboard"},
    {25, 5, "Clock"}, {25, 13, "Photo_A"}, {25, 7, "Photo_B"}, {25, 6, "Photo_C"},
    {25, 12, "Photo_D"}, {25, 18, "Photo_E"}, {25, 16, "Flower_A"}, {25, 10, "Flower_B"},
    {25, 15, "Flower_C"}, {25, 9, "Flower_D"},
    // Rar_05
    {26, 18, "Rug"}, {26, 17, "House"}, {26, 5, "Bed"}, {26, 7, "Tunnel"}, {26, 8, "Sharpen"},
    {26, 0, "Food"}, {26, 10, "Walk"}, {26, 2, "Toy"}, {26, 19, "Cat_wh"}, {26, 15, "Cat_re"},
    {26, 14, "Cat_bl"}, {26, 11, "Cat_ye"}, {26, 16, "Cat_gr"}, {26, 13, "Cat_wa"},
    {26, 12, "Cat_pu"}, {26, 1, "Window"}, {26, 9, "Key"}, {26, 6, "Clock"}, {26, 3, "Shelf_A"},
    {26, 4, "Shelf_B"},
};
// Stops the build when a row is added or dropped without changing kInteriorCount. The floors start
// at index kInteriorCount in the table, so a silent change here would shift every floor and
// wallpaper row.
static_assert(std::size(kInteriors) == scr_SealInteriorInfo::kInteriorCount);

using Info = scr_SealInteriorInfo;

// Builds one record from its type, sheet, local id and name. The sheet number is cast straight to
// the group enum, so the numbers 1 to 38 used below have to agree with the values of
// eSealSheetGrpID. Fields not set here keep what the constructor gave them. The name is taken by
// value and moved in, which spares a copy of the freshly formatted string.
Info::SealDataInfo Make(Info::eSealType type, int sheet, int local, std::string name) {
  Info::SealDataInfo r(type);
  r.m_LocalID = local;
  r.m_GrpID = static_cast<Info::eSealSheetGrpID>(sheet);
  r.m_SealObjectName = std::move(name);
  return r;
}

// Holds the text that ApplyCosts returns, since Build itself can return just the table. As a
// function-local static it is constructed on first use, so it is ready when Build writes to it
// during static initialization, whatever the order of the source files.
std::string& CostError() {
  static std::string e;
  return e;
}

// Fills the table front to back with one running index, then hands the complete array to the
// placement and cost steps. The loops write kInteriorCount + 48 + 48 rows and do not check row
// against the array size, so kRecordCount must be at least kInteriorCount + 96. Any places beyond
// that would keep default-constructed records.
std::array<Info::SealDataInfo, Info::kRecordCount> Build() {
  std::array<Info::SealDataInfo, Info::kRecordCount> t;
  std::size_t row = 0;
  for (const InteriorRow& r : kInteriors) {
    // Stems are indexed from 0 and sheets from 1, hence the minus one: {4, 4, "Fan"} takes
    // kSheetStems[3] and becomes spr_01_01_Img_Itr_Kit_00_Fan. A sheet outside 1 to 26 would read
    // past the stem list, so a new interior sheet needs its stem added at the matching place.
    t[row++] = Make(Info::eSealType::Itr, r.sheet, r.local,
                    fmt::format("spr_01_01_Img_Itr_{}_{}", kSheetStems[r.sheet - 1], r.item));
  }
  // Floors on sheets 27..32, wallpapers on 33..38, eight a sheet.
  for (int nn = 0; nn < 6; ++nn) {
    for (int mm = 0; mm < 8; ++mm) {
      // The name counts floor sheets from 00 while the group id starts at 27, and mm serves as
      // both local id and last number of the name. For nn 1 and mm 2 this writes row
      // kInteriorCount + 10, sheet 28, local id 2, named spr_01_01_Img_Itr_Flo_01_02.
      t[row++] = Make(Info::eSealType::Flo, 27 + nn, mm, fmt::format("spr_01_01_Img_Itr_Flo_{:02}_{:02}", nn, mm));
    }
  }
  for (int nn = 0; nn < 6; ++nn) {
    for (int mm = 0; mm < 8; ++mm) {
      // Same scheme as the floors, 48 rows further on and with sheets from 33. For nn 1 and mm 2
      // it writes row kInteriorCount + 58, sheet 34, named spr_01_01_Img_Itr_Wal_01_02.
      t[row++] = Make(Info::eSealType::Wal, 33 + nn, mm, fmt::format("spr_01_01_Img_Itr_Wal_{:02}_{:02}", nn, mm));
    }
  }
  // Runs after the three loops so that it gets every row with its type, ids and name already set.
  // A row written later would overwrite the whole record, along with anything set on it here.
  sealinfo::ApplyPlacement(t);
  // The returned text is stored before the table is handed out, so it can be read through
  // _CostTableError once the table exists.
  CostError() = sealinfo::ApplyCosts(t);
  return t;
}

}  // namespace

// Build runs once, during the dynamic initialization of this source file. kInteriors and
// kSheetStems are compile-time constants and so are ready by then. A static initializer in another
// source file may run earlier and would find the table not yet built, so the table should be read
// from code that runs after startup. The same holds for anything ApplyPlacement and ApplyCosts
// rely on: it must not need a later initializer.
std::array<scr_SealInteriorInfo::SealDataInfo, scr_SealInteriorInfo::kRecordCount>
    scr_SealInteriorInfo::m_SearDataInfoTable = Build();

// Returns a reference to the stored text, not a copy. Before Build has run, the string is still in
// its initial state and says nothing about the costs.
const std::string& scr_SealInteriorInfo::_CostTableError() { return CostError(); }
