#pragma once
// Sprites: a rectangle of a texture with a pivot, a scale (pixels per unit) and a
// nine-slice border; sheets: one texture with named sprites.
//
// Rectangles are in texture pixels from the texture's bottom-left corner (y up), pivots
// are fractions of the rectangle (0.5, 0.5 is the centre), borders are pixels in the
// order left, bottom, right, top. A sprite's name and its texture's name may differ.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"
#include "platform/storage/Asset.h"

namespace engine::render {

class Sprite : public Asset {
 public:
  static constexpr std::string_view kKind = "sprite";
  static constexpr float kPixelsPerUnit = 100.0f;

  Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kPixelsPerUnit, Vec4 border = Vec4(0.0f));
  // The whole texture, centre pivot.
  static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  const Rect& PixelRect() const { return m_rect; }
  Vec2 Pivot() const { return m_pivot; }
  float PixelsPerUnit() const { return m_ppu; }
  Vec4 Border() const { return m_border; }

  Vec2 PixelSize() const { return m_rect.Size(); }
  // Size in world units: pixels / pixels per unit.
  Vec2 UnitSize() const { return m_rect.Size() / m_ppu; }
  // The rectangle as fractions of the texture, bottom-left origin.
  Rect UvRect() const;
  bool IsPlaceholder() const { return m_texture && m_texture->IsPlaceholder(); }

  void Release() override;

 private:
  std::shared_ptr<Texture> m_texture;
  Rect m_rect;
  Vec2 m_pivot;
  float m_ppu;
  Vec4 m_border;
};

class SpriteSheet : public Asset {
 public:
  static constexpr std::string_view kKind = "sheet";

  // Sprites are kept sorted by name (a stable sort: equal names keep their order).
  SpriteSheet(std::string name, std::shared_ptr<Texture> texture, std::vector<std::shared_ptr<Sprite>> sprites);

  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
  // First sprite of that name, or null.
  std::shared_ptr<Sprite> Find(std::string_view name) const;

  void Release() override;

 private:
  std::shared_ptr<Texture> m_texture;
  std::vector<std::shared_ptr<Sprite>> m_sprites;
};

// The sheet companion ".sheet.json":
//   {"sprites": [{"name": "icon", "x": 0, "y": 0, "w": 64, "h": 64,
//                 "pivot": [0.5, 0.5], "ppu": 100, "border": [0, 0, 0, 0]}, ...]}
// Rectangles outside the texture are clipped; entries without a name or size are
// skipped with a Warning. Without a companion the sheet holds the whole texture.
std::vector<std::shared_ptr<Sprite>> ParseSheet(std::string_view json, const std::shared_ptr<Texture>& texture,
                                                std::string_view sheetName);

// The last segment of an asset path ("Sprites/Img/icon" -> "icon").
std::string BaseName(std::string_view path);

}  // namespace engine::render
