#pragma once
// A sprite in the world: the node's transform places it, 100 pixels per unit unless the
// sprite says otherwise, pivot from the sprite (centre by default).
#include <memory>
#include <optional>

#include "platform/math/Color.h"
#include "platform/render/RenderView.h"
#include "platform/render/Sprite.h"

namespace engine::render {

enum class SpriteDrawMode : int { Simple = 0, Sliced };

class SpriteView : public RenderView {
 public:
  // None allowed: nothing is drawn and the bounds are empty at the node.
  const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  // Drawn size in local units: the size set, else the sprite's own (pixels / ppu).
  // Simple mode stretches the sprite to it, sliced mode keeps the border pixels.
  Vec2 Size() const;
  void SetSize(Vec2 s) { m_size = s; }
  void ResetSize() { m_size.reset(); }
  SpriteDrawMode DrawMode() const { return m_mode; }
  void SetDrawMode(SpriteDrawMode m) { m_mode = m; }
  // Mirrors about the pivot.
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool on) { m_flipX = on; }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool on) { m_flipY = on; }

  // The drawn rectangle in local units (z = 0).
  Rect LocalRect() const;
  Box3 WorldBounds() const override;
  void Draw(Painter& painter, const CameraFrame& frame) override;

 private:
  std::shared_ptr<Sprite> m_sprite;
  Color m_color = Color::White;
  std::optional<Vec2> m_size;
  SpriteDrawMode m_mode = SpriteDrawMode::Simple;
  bool m_flipX = false;
  bool m_flipY = false;
};

}  // namespace engine::render
