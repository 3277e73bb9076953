/*
 * Registers the texture, sprite and sheet kinds with the asset storage and loads pictures through
 * them. Each kind pairs a loader, which decodes the bytes, with a maker of placeholders that takes
 * only the name. The sprite and sheet loaders share DecodeSource and SheetSprites. The public
 * loaders call RegisterAssetKinds before they touch Assets, because the load depends on the kinds
 * being there; LoadAll adds folders and FromSheet a placeholder for a single missing sprite.
 */
#include "platform/render/Sprites.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/storage/AssetKinds.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Names.h"

namespace engine::render {
namespace {

const std::vector<std::string> kPictureExtensions = {".png", ".jpg", ".jpeg"};

std::shared_ptr<Texture> DecodeSource(AssetSource& src) {
  auto tex = Texture::Decode(BaseName(src.name), src.bytes);
  if (!tex) Log::Warning("Sprites: '{}' is not a readable picture", src.name);
  return tex;
}

std::vector<std::shared_ptr<Sprite>> SheetSprites(AssetSource& src, const std::shared_ptr<Texture>& tex) {
  // The companion reader may be unset, so it is tested before the call. A description that exists
  // but yields no sprites returns an empty list, not the whole picture; LoadSpriteAsset covers
  // that case itself, while LoadSheetAsset keeps an empty sheet.
  if (src.companion) {
    if (auto json = src.companion(".sheet.json")) {
      return ParseSheet(std::string_view(reinterpret_cast<const char*>(json->data()), json->size()), tex, src.name);
    }
  }
  return {Sprite::Whole(BaseName(src.name), tex)};
}

std::shared_ptr<Asset> LoadSheetAsset(AssetSource& src) {
  auto tex = DecodeSource(src);
  if (!tex) return nullptr;
  auto sprites = SheetSprites(src, tex);
  return std::make_shared<SpriteSheet>(BaseName(src.name), tex, std::move(sprites));
}

std::shared_ptr<Asset> LoadSpriteAsset(AssetSource& src) {
  auto tex = DecodeSource(src);
  if (!tex) return nullptr;
  auto sprites = SheetSprites(src, tex);
  if (sprites.empty()) return Sprite::Whole(BaseName(src.name), tex);
  // A temporary sheet, used for its sorting and lookup; the chosen sprite is shared and outlives
  // it. For "Sprites/Img/icon" the sub-sprite "icon" is taken, else the first by name. The list is
  // not empty here, so front() is valid.
  SpriteSheet sheet(BaseName(src.name), tex, std::move(sprites));
  if (auto named = sheet.Find(BaseName(src.name))) return named;
  return sheet.Sprites().front();
}

}  // namespace

// Each kind is tested on its own, so repeated calls add nothing and a partly filled registry is
// completed.
void RegisterAssetKinds() {
  if (!AssetKinds::Find(Texture::kKind)) {
    AssetKinds::Register({std::string(Texture::kKind), kPictureExtensions,
                          [](AssetSource& s) -> std::shared_ptr<Asset> { return DecodeSource(s); },
                          [](const std::string& name) -> std::shared_ptr<Asset> {
                            // The size is looked up under the full path, but the picture is made
                            // from the last segment alone.
                            return Placeholders::MakeTexture(BaseName(name), Placeholders::DeclaredSize(name));
                          }});
  }
  if (!AssetKinds::Find(Sprite::kKind)) {
    AssetKinds::Register({std::string(Sprite::kKind), kPictureExtensions, LoadSpriteAsset,
                          [](const std::string& name) -> std::shared_ptr<Asset> {
                            return Placeholders::MakeSprite(name);
                          }});
  }
  if (!AssetKinds::Find(SpriteSheet::kKind)) {
    AssetKinds::Register({std::string(SpriteSheet::kKind), kPictureExtensions, LoadSheetAsset,
                          [](const std::string& name) -> std::shared_ptr<Asset> {
                            return Placeholders::MakeSheet(name);
                          }});
  }
}

std::shared_ptr<Texture> Sprites::LoadTexture(std::string_view path) {
  RegisterAssetKinds();
  return Assets::Load<Texture>(path);
}

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
  RegisterAssetKinds();
  return Assets::Load<Sprite>(path);
}

std::shared_ptr<SpriteSheet> Sprites::LoadSheet(std::string_view path) {
  RegisterAssetKinds();
  return Assets::Load<SpriteSheet>(path);
}

std::vector<std::shared_ptr<Sprite>> Sprites::LoadAll(std::string_view path) {
  RegisterAssetKinds();
  auto checked = names::AssetPath(path);
  if (!checked) {
    Log::Warning("Sprites: refused the path '{}'", path);
    return {};
  }
  // A sheet file, or a declared placeholder sheet, wins over a folder of that name.
  if (Assets::Locate(SpriteSheet::kKind, *checked)) {
    auto sheet = Assets::Load<SpriteSheet>(*checked);
    return sheet ? sheet->Sprites() : std::vector<std::shared_ptr<Sprite>>{};
  }
  std::vector<std::shared_ptr<Sprite>> out;
  for (const auto& a : Assets::LoadAll(SpriteSheet::kKind, *checked)) {
    // Entries that are null or not sheets are passed over.
    auto sheet = std::dynamic_pointer_cast<SpriteSheet>(a);
    if (!sheet) continue;
    for (const auto& s : sheet->Sprites()) out.push_back(s);
  }
  if (!out.empty()) {
    // Each sheet is sorted already, but the joined list is not. The stable sort leaves equal names
    // in the order the sheets came in.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->Name() < b->Name(); });
    return out;
  }
  // An undeclared path skips this load and gives an empty list.
  if (Placeholders::IsSheetDeclared(*checked)) {
    if (auto sheet = Assets::Load<SpriteSheet>(*checked)) return sheet->Sprites();
  }
  return {};
}

std::shared_ptr<Sprite> Sprites::FromSheet(std::string_view sheetPath, std::string_view name) {
  if (auto sheet = LoadSheet(sheetPath)) {
    if (auto s = sheet->Find(name)) return s;
  }
  // For sheet "ui/icons" and name "coin" the declared size is looked up under "ui/icons/coin".
  // Each miss builds a new sprite, so two misses do not return the same object.
  std::string key(sheetPath);
  key += '/';
  key += name;
  auto tex = Placeholders::MakeTexture(name, Placeholders::DeclaredSize(key));
  return Sprite::Whole(std::string(name), tex);
}

}  // namespace engine::render
