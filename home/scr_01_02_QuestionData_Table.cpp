// The question rooms' 54 answer rows and the gift room of each seal sheet.
#include "home/scr_01_02_QuestionData.h"

using Q = scr_01_02_QuestionData;

namespace {
using R = Q::eROOMID;
using L = Q::eSetBaseLayer;
using F = Q::eFLIP_LIST;

// Builds a row's full seal name, so S("Bed_00_Rug") gives "spr_01_01_Img_Itr_Bed_00_Rug". That
// string is the key the question steps use to ask for the seal's sheet picture, its catalogue
// index and its new interior, so a respelled item, even one as odd as Lan_01_Shose_box, is a
// different key. A name no sheet shows is skipped without a message.
std::string S(const char* item) { return std::string("spr_01_01_Img_Itr_") + item; }
}  // namespace

// Each row states where one seal starts and where it must end. Bed_00_Alarm is put at (3, 2)
// flipped and belongs at (16, 6) unflipped, while Bed_00_Window already starts on its answer cell.
// Bed_01_Chest has no start cell, so it isn't pre-placed. The marker must be exactly -1:
// SetQuestionSeal skips any negative x, but the refund in _QuestionQuitResult looks for x equal to
// -1. For the initial orientation only FLIP places a seal flipped; BOTH and NORMAL both start
// unflipped.
const std::vector<Q>& Q::QuestionDataTable() {
  // Room, seal, answer layer, start cell ((-1, -1): made by the player), answer cell,
  // initial and answer orientation.
  static const std::vector<Q> table{
    // No101
    {R::No101, S("Bed_00_Shelf_B"), L::Unknow, 12, 8, 12, 8, F::BOTH, F::BOTH},
    {R::No101, S("Bed_00_Window"), L::Unknow, 19, 6, 19, 6, F::NORMAL, F::NORMAL},
    {R::No101, S("Bed_01_Chest"), L::Unknow, -1, -1, 16, 2, F::BOTH, F::BOTH},
    {R::No101, S("Bed_00_Alarm"), L::Unknow, 3, 2, 16, 6, F::FLIP, F::NORMAL},
    {R::No101, S("Bed_00_Book"), L::Unknow, 13, 10, 13, 10, F::NORMAL, F::NORMAL},
    {R::No101, S("Bed_00_Rug"), L::Unknow, 1, 0, 11, 0, F::BOTH, F::BOTH},
    {R::No101, S("Bed_01_Light"), L::Unknow, 27, 14, 14, 14, F::BOTH, F::BOTH},
    // No103
    {R::No103, S("Kit_00_Pot"), L::Unknow, -1, -1, 15, 10, F::BOTH, F::BOTH},
    {R::No103, S("Kit_00_Shelf_A"), L::Unknow, -1, -1, 20, 11, F::NORMAL, F::NORMAL},
    {R::No103, S("Kit_00_Rug"), L::Unknow, -1, -1, 10, 2, F::BOTH, F::BOTH},
    {R::No103, S("Kit_00_Chest_A"), L::Unknow, 20, 1, 13, 3, F::BOTH, F::BOTH},
    {R::No103, S("Kit_01_Cup"), L::Unknow, 20, 2, 20, 13, F::NORMAL, F::FLIP},
    {R::No103, S("Kit_01_Dish"), L::Unknow, 19, 3, 14, 8, F::NORMAL, F::NORMAL},
    // No201
    {R::No201, S("Boy_00_Pen"), L::Unknow, -1, -1, 17, 13, F::NORMAL, F::NORMAL},
    {R::No201, S("Boy_01_Box_B"), L::Unknow, -1, -1, 21, 11, F::NORMAL, F::NORMAL},
    {R::No201, S("Boy_00_Blocks"), L::Unknow, -1, -1, 12, 13, F::NORMAL, F::NORMAL},
    {R::No201, S("Boy_01_Box_C"), L::Unknow, 16, 2, 14, 9, F::FLIP, F::NORMAL},
    {R::No201, S("Boy_01_Box_A"), L::Unknow, 16, 6, 16, 5, F::FLIP, F::NORMAL},
    {R::No201, S("Boy_01_Shelf_A"), L::Unknow, 16, 9, 19, 9, F::BOTH, F::BOTH},
    {R::No201, S("Boy_01_Chair"), L::Unknow, 16, 11, 15, 3, F::BOTH, F::BOTH},
    // No202
    {R::No202, S("Lan_02_Bag"), L::Unknow, -1, -1, 18, 8, F::BOTH, F::BOTH},
    {R::No202, S("Lan_00_Shoes_A"), L::Unknow, -1, -1, 13, 3, F::NORMAL, F::NORMAL},
    {R::No202, S("Lan_01_Shose_box"), L::Unknow, 18, 1, 12, 2, F::BOTH, F::BOTH},
    {R::No202, S("Lan_02_Shoes_A"), L::FloorPiece_02, 19, 2, 17, 3, F::FLIP, F::NORMAL},
    {R::No202, S("Lan_00_Shelf"), L::Unknow, 22, 4, 20, 1, F::BOTH, F::BOTH},
    {R::No202, S("Lan_02_Flower"), L::Unknow, 23, 8, 15, 5, F::FLIP, F::NORMAL},
    {R::No202, S("Lan_00_Phone"), L::FloorPiece_03, -1, -1, 20, 3, F::NORMAL, F::NORMAL},
    // No203
    {R::No203, S("Liv_00_Shelf_C"), L::Unknow, -1, -1, 16, 7, F::BOTH, F::BOTH},
    {R::No203, S("Liv_00_Flower_B"), L::Unknow, -1, -1, 20, 6, F::NORMAL, F::FLIP},
    {R::No203, S("Liv_00_Book_A"), L::Unknow, -1, -1, 17, 10, F::NORMAL, F::FLIP},
    {R::No203, S("Liv_00_Chest_B"), L::Unknow, 16, 1, 19, 2, F::BOTH, F::BOTH},
    {R::No203, S("Liv_00_Chest_A"), L::Unknow, 19, 2, 12, 2, F::BOTH, F::BOTH},
    {R::No203, S("Liv_01_Flower_B"), L::Unknow, 27, 1, 14, 7, F::FLIP, F::NORMAL},
    // No301
    {R::No301, S("Bat_00_Bottle"), L::Unknow, -1, -1, 14, 6, F::NORMAL, F::NORMAL},
    {R::No301, S("Bat_01_Toilet"), L::Unknow, -1, -1, 20, 3, F::NORMAL, F::NORMAL},
    {R::No301, S("Bat_00_Rug"), L::Unknow, -1, -1, 18, 2, F::BOTH, F::BOTH},
    {R::No301, S("Bat_02_Wagon"), L::Unknow, 18, 1, 12, 1, F::NORMAL, F::FLIP},
    {R::No301, S("Bat_00_Towel"), L::Unknow, 26, 1, 14, 2, F::NORMAL, F::NORMAL},
    {R::No301, S("Bat_01_Paper"), L::Unknow, 14, 11, 18, 5, F::FLIP, F::NORMAL},
    // No302
    {R::No302, S("Stu_01_Map"), L::Unknow, -1, -1, 16, 12, F::NORMAL, F::NORMAL},
    {R::No302, S("Stu_00_Wine"), L::Unknow, -1, -1, 17, 8, F::NORMAL, F::NORMAL},
    {R::No302, S("Stu_01_Lamp"), L::Unknow, -1, -1, 14, 8, F::NORMAL, F::NORMAL},
    {R::No302, S("Stu_01_Desk"), L::Unknow, 8, 1, 13, 3, F::NORMAL, F::NORMAL},
    {R::No302, S("Stu_01_Chair"), L::Unknow, 19, 1, 18, 2, F::NORMAL, F::FLIP},
    {R::No302, S("Stu_02_Book_A"), L::Unknow, 11, 2, 12, 11, F::FLIP, F::NORMAL},
    {R::No302, S("Stu_02_Shelf"), L::Unknow, 14, 14, 12, 9, F::BOTH, F::BOTH},
    // No303
    {R::No303, S("Lad_00_Shelf"), L::Unknow, -1, -1, 11, 8, F::BOTH, F::BOTH},
    {R::No303, S("Lad_01_Chair"), L::Unknow, -1, -1, 12, 3, F::NORMAL, F::NORMAL},
    {R::No303, S("Lad_01_Rug"), L::Unknow, -1, -1, 11, 1, F::NORMAL, F::FLIP},
    {R::No303, S("Lad_00_Doll"), L::Unknow, 4, 1, 13, 9, F::FLIP, F::NORMAL},
    {R::No303, S("Lad_01_Dresser"), L::Unknow, 12, 1, 18, 3, F::BOTH, F::BOTH},
    {R::No303, S("Lad_01_Whale"), L::Unknow, 15, 2, 21, 2, F::FLIP, F::FLIP},
    {R::No303, S("Lad_01_Mirror"), L::Unknow, 13, 4, 12, 6, F::NORMAL, F::FLIP},
    {R::No303, S("Lad_00_Light"), L::Unknow, 20, 13, 17, 13, F::FLIP, F::FLIP},
  };
  // The table is a function-local static, built on the first call and shared by later ones. Being
  // const it never reallocates, so references and pointers to its rows stay valid for the rest of
  // the run and callers need no copy.
  return table;
}

// The position in the list is the sheet number and the value is the room whose solve gives that
// sheet. Read the other way, No103 gives sheets 4 and 5, and No101 gives 1-3 plus 27-38, fifteen
// in all. Since only the position ties a value to its sheet, an entry inserted or dropped in the
// middle moves every later sheet to a neighbour's room. An entry too many for kSheetCount doesn't
// compile, but a missing one does: the tail is then filled with the enumerator of value 0. NONE
// marks entries that no question room gives.
const std::array<Q::eROOMID, Q::kSheetCount>& Q::GiftSealSeatDataTable() {
  // Sheets 1-26 give their own room's style (21-26 are the rare sheets, handed out
  // elsewhere); No101 also gives every floor (27-32) and wallpaper (33-38) sheet.
  static const std::array<eROOMID, kSheetCount> table{
      R::NONE,                                                   // 0
      R::No101, R::No101, R::No101,                              // 1-3
      R::No103, R::No103,                                        // 4, 5
      R::No201, R::No201,                                        // 6, 7
      R::No202, R::No202, R::No202,                              // 8-10
      R::No203, R::No203,                                        // 11, 12
      R::No301, R::No301, R::No301,                              // 13-15
      R::No302, R::No302, R::No302,                              // 16-18
      R::No303, R::No303,                                        // 19, 20
      R::NONE,  R::NONE,  R::NONE,  R::NONE,  R::NONE,  R::NONE, // 21-26
      R::No101, R::No101, R::No101, R::No101, R::No101, R::No101, // 27-32
      R::No101, R::No101, R::No101, R::No101, R::No101, R::No101, // 33-38
  };
  // Returned by reference to the one static array, so a lookup copies nothing and the reference
  // may be kept.
  return table;
}
