#pragma once
// The seals' stand-in pictures: one sheet per catalogue sheet with a sprite named as each
// seal, and a frame sheet of the same sprites in a texture whose name ends in "_F", all
// of the sizes in assets/home/SealPictureSizes.csv; and the editor's one-cell range picture
// of the placement rectangles.
//
//   content::DeclareSealPictures();   // after a statics reset, before loading any of them
//   content::BindSealPictures();      // binds every one to its catalogue record
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
class Sprite;
}

namespace content {

inline constexpr const char* kSealPictureSizes = "home/SealPictureSizes";
inline constexpr const char* kRangePicture = "Home/spr_01_02_Img_Range";
inline constexpr int kRangePictureSide = 25;  // one grid cell

// "Home/Seals/GrpS0001" .. "Home/Seals/GrpS0038", each followed by its "_F" frame sheet.
std::vector<std::string> SealSheetPaths();
// Declares the sheets and the range picture; false (with a Warning naming the line) when
// the size file is missing or has a bad line, and then nothing is declared.
bool DeclareSealPictures();
// Loads every seal sheet and binds each picture to the record named as it, into the frame
// slot for the "_F" sheets, as the home screen's picture loader does.
void BindSealPictures();
// The seal's picture from its sheet; none for a seal the catalogue lacks.
std::shared_ptr<engine::render::Sprite> SealPicture(const std::string& sealObjName);

}  // namespace content
