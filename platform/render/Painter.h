#pragma once
// The 2D drawing interface: what world renderers and the UI draw with.
//
// Coordinates are pixels of the current target (the screen, or a camera's render
// texture) from its bottom-left corner, y up, as everywhere else. Texture coordinates
// (uv) are fractions of the texture from its bottom-left corner. Calls draw at once, in
// call order: later calls cover earlier ones, so a caller draws back to front.
//
// Clipping: PushClip intersects the current clip rectangle with a new one until the
// matching PopClip; nothing is drawn outside. Alpha: PushAlpha multiplies the alpha of
// everything drawn until PopAlpha (group fades).
//
// A material selects one of the shaders of Material.h; null draws plain tinted.
//
// The UI gets a Painter through an overlay (RenderSystem.h): a screen canvas registers
//   Overlays::Add(overlay_order::kUi + sortingOrder, [](Painter& p) { ... });
// a camera canvas passes its camera and draws after that camera's world renderers,
// inside its viewport (Camera::PixelRect) and into its target. A texture image of a
// render target draws with DrawTexture like any other texture.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;

namespace engine::render {

namespace detail {
class SdlOutput;
}

inline constexpr Rect kFullUv{0.0f, 0.0f, 1.0f, 1.0f};

struct Vertex2D {
  Vec2 position{0.0f};  // target pixels, bottom-left origin
  Vec2 uv{0.0f};        // bottom-left origin
  Color color = Color::White;
};

// Corners in the order bottom-left, bottom-right, top-right, top-left.
using Quad = std::array<Vec2, 4>;
Quad QuadOf(const Rect& r);

class Painter {
 public:
  Painter(detail::SdlOutput& out, Vec2 targetSize);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  Vec2 TargetSize() const { return m_size; }

  void FillRect(const Rect& r, Color c);
  // Four edges of the given thickness inside r.
  void StrokeRect(const Rect& r, Color c, float thickness = 1.0f);
  void DrawTexture(const Texture& t, const Rect& dst, const Rect& uv = kFullUv, Color tint = Color::White,
                   const Material* material = nullptr);
  void DrawSprite(const Sprite& s, const Rect& dst, Color tint = Color::White, const Material* material = nullptr,
                  bool flipX = false, bool flipY = false);
  // Nine-slice: corners keep their pixel size times `borderScale`, edges and centre stretch.
  void DrawSliced(const Sprite& s, const Rect& dst, Color tint = Color::White, const Material* material = nullptr,
                  float borderScale = 1.0f);
  // Any quad (rotated, projected); texture may be null for a solid fill.
  void DrawQuad(const Texture* t, const Quad& corners, const Quad& uvs, Color tint,
                const Material* material = nullptr);
  // Triangle list; indices of three per triangle (empty: vertices taken in threes).
  void DrawTriangles(const Texture* t, std::span<const Vertex2D> vertices, std::span<const int> indices = {});

  // Text in a box: aligned, wrapped (style.wrap) and coloured per span.
  void DrawText(std::string_view text, const Rect& box, const TextStyle& style);
  void DrawText(const TextLayout& layout, const Rect& box, const TextStyle& style);

  void PushClip(const Rect& r);
  void PopClip();
  // Everything of the target when nothing is pushed.
  Rect Clip() const;
  void PushAlpha(float a);
  void PopAlpha();
  float Alpha() const { return m_alpha; }

  // Backend internals for the shader paths.
  detail::SdlOutput& Output() { return m_out; }

 private:
  friend struct PainterAccess;
  void ApplyClip();
  void RawQuad(const Texture* t, int variant, const Quad& corners, const Quad& uvs, Color tint);

  detail::SdlOutput& m_out;
  SDL_Renderer* m_renderer;
  Vec2 m_size;
  std::vector<Rect> m_clips;
  std::vector<float> m_alphas;
  float m_alpha = 1.0f;
};

}  // namespace engine::render
