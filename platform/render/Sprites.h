#pragma once
// Loading textures, sprites and sheets from the packaged assets folder (and from
// content packages, which use the same kinds). Paths follow the storage rules: "/"
// paths without extension, a leading "/" ignored; "..", backslashes, schemes and
// characters outside [A-Za-z0-9_./-] are refused with a Warning.
//
// Files: "<path>.png" (or .jpg) with an optional "<path>.sheet.json" (Sprite.h).
// A name without a file resolves to a placeholder of the declared size
// (Placeholders::Declare; 100 x 100 pixels otherwise): its picture from the picture
// table, or a tinted panel with the name drawn on it.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/PictureTable.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace engine::render {

// Adds the "texture", "sprite" and "sheet" kinds to the storage registry (again after a
// registry reset); the loaders below call it themselves.
void RegisterAssetKinds();

struct Sprites {
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  // The sprite of a picture: for a sheet the sub-sprite named as the file, else its
  // first by name; the whole picture without a sheet description.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  static std::shared_ptr<SpriteSheet> LoadSheet(std::string_view path);
  // Every sprite of the sheet at path, in name order; or, when path is a folder, every
  // sprite of every picture below it, in name order (ties by path). Empty when neither
  // exists and no placeholder sheet was declared.
  static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
  // A sub-sprite of a sheet by name; when missing, a placeholder of the size declared
  // for "<sheetPath>/<name>".
  static std::shared_ptr<Sprite> FromSheet(std::string_view sheetPath, std::string_view name);
};

struct Placeholders {
  static constexpr int kDefaultSide = 100;
  // The picture table (PictureTable.h) read from the assets folder on first use.
  static constexpr const char* kPictureTablePath = "art/pictures";

  // The pixel size a missing texture or sprite at path gets.
  static void Declare(std::string_view path, Vec2 pixelSize);
  // A missing sheet gets these sprites (each its own panel on one texture).
  static void DeclareSheet(std::string_view path, std::vector<std::pair<std::string, Vec2>> sprites);
  // Clears the declarations and the picture table (read again on next use).
  static void Clear();
  // Draws with this table instead of the file's until the next Clear.
  static void UsePictures(PictureTable table);
  static const PictureTable& Pictures();
  static bool IsSheetDeclared(std::string_view path);
  // Whether content declared a placeholder (a size or a sheet) for path: a missing asset
  // that was meant to be there, as opposed to one nobody named.
  static bool IsDeclared(std::string_view path);

  static Vec2 DeclaredSize(std::string_view path);
  // The stand-in: a digit name as a large outlined digit; a name with a row in the
  // picture table as its picture(s) on its look (a gradient scene for backgrounds);
  // otherwise the panel: the tint comes from the name, the name is drawn centred on it
  // (traced "render placeholder <name>" once per name).
  static std::shared_ptr<Texture> MakeTexture(std::string_view name, Vec2 pixelSize);
  static std::shared_ptr<Sprite> MakeSprite(std::string_view path);
  static std::shared_ptr<SpriteSheet> MakeSheet(std::string_view path);
  // The tint a name gets (stable across runs).
  static Color TintOf(std::string_view name);
};

}  // namespace engine::render
