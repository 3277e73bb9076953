#pragma once
// Images: a sprite (or none: a solid fill of the colour) stretched over the node's rect,
// or nine-sliced by the sprite's border. TextureImage shows a texture's UV rect (a
// render target or a video frame too).
#include <memory>

#include "platform/anim/Paint.h"
#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace engine::render {
class Sprite;
class Texture;
}  // namespace engine::render

namespace engine::ui {

enum class ImageKind : int { Simple = 0, Sliced = 1 };

// Clips' sprite and colour keys reach an image directly (sprite keys are sprite paths).
class Image : public Graphic, public anim::Paintable {
 public:
  void ApplySprite(std::string_view spriteName) override;
  Color PaintColor() const override { return GetColor(); }
  void ApplyColor(const Color& c) override { SetColor(c); }
  const std::shared_ptr<render::Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<render::Sprite> s) { m_sprite = std::move(s); }
  ImageKind Kind() const { return m_kind; }
  void SetKind(ImageKind k) { m_kind = k; }
  // The rect's size becomes the sprite's size in pixels.
  void SetNativeSize();

  void Emit(DrawList& out, const EmitContext& ctx) const override;

 private:
  std::shared_ptr<render::Sprite> m_sprite;
  ImageKind m_kind = ImageKind::Simple;
};

class TextureImage : public Graphic {
 public:
  const std::shared_ptr<render::Texture>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<render::Texture> t) { m_texture = std::move(t); }
  // Fractions of the texture, bottom-left origin.
  const Rect& UvRect() const { return m_uv; }
  void SetUvRect(const Rect& r) { m_uv = r; }

  void Emit(DrawList& out, const EmitContext& ctx) const override;

 private:
  std::shared_ptr<render::Texture> m_texture;
  Rect m_uv{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
