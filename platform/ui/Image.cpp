/*
 * Draws a sprite, a solid fill or a texture region over the node's rect. Image emits one quad, or
 * up to nine when a sliced sprite has a border; for those, Cuts divides the rect and the sprite's
 * UVs at matching places so that cells pair up by index. Without a layout nothing is emitted.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectLayout.h"

namespace engine::ui {

void Image::ApplySprite(std::string_view spriteName) {
  if (spriteName.empty()) {
    m_sprite = nullptr;
    return;
  }
  // A key that names the current sprite does not reload it.
  if (m_sprite) {
    const std::string& cur = m_sprite->Name();
    if (cur == spriteName) return;
    // Keys may be paths while the sprite holds a bare name: "ui/icon" matches a current sprite
    // named "icon".
    const size_t slash = spriteName.rfind('/');
    if (slash != std::string_view::npos && cur == spriteName.substr(slash + 1)) return;
  }
  m_sprite = render::Sprites::Load(spriteName);
}

void Image::SetNativeSize() {
  if (!m_sprite) return;
  if (auto* l = Layout()) l->SetSize(m_sprite->PixelSize());
}

namespace {
// Splits [a, b] at a + lo and b - hi, keeping the middle non-negative.
void Cuts(float a, float b, float lo, float hi, float out[4]) {
  float len = b - a;
  // Borders too large for the span shrink in proportion: length 60 with lo 40 and hi 80 gives k =
  // 0.5, so 20 and 40, and the middle is empty.
  if (lo + hi > len && lo + hi > 0.0f) {
    float k = len / (lo + hi);
    lo *= k;
    hi *= k;
  }
  out[0] = a;
  out[1] = a + lo;
  out[2] = b - hi;
  out[3] = b;
}
}  // namespace

void Image::Emit(DrawList& out, const EmitContext& ctx) const {
  auto* l = Layout();
  if (!l) return;
  Rect r = l->LocalRect();
  const render::Material* mat = SharedMaterial().get();
  // The null texture marks a solid fill in the graphic's colour; the image kind plays no part
  // here.
  if (!m_sprite || !m_sprite->GetTexture()) {
    EmitQuad(out, ctx, r, nullptr, {0, 0, 1, 1}, GetColor(), mat);
    return;
  }
  const render::Texture* tex = m_sprite->GetTexture().get();
  Rect uv = m_sprite->UvRect();
  Vec4 border = m_sprite->Border();  // left, bottom, right, top in pixels
  bool sliced = m_kind == ImageKind::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
  if (!sliced) {
    EmitQuad(out, ctx, r, tex, uv, GetColor(), mat);
    return;
  }
  // Nine quads: corners keep the border's size in canvas units, edges and centre stretch.
  Vec2 px = m_sprite->PixelSize();
  float xs[4], ys[4], us[4], vs[4];
  Cuts(r.x, r.x + r.width, border.x, border.z, xs);
  Cuts(r.y, r.y + r.height, border.y, border.w, ys);
  // Border pixels become a share of the sprite's UV span: 10 of 100 pixels across a UV width of
  // 0.5 is 0.05. A sprite of zero size gets no UV border, avoiding a division by zero.
  Cuts(uv.x, uv.x + uv.width, px.x > 0 ? border.x / px.x * uv.width : 0.0f,
       px.x > 0 ? border.z / px.x * uv.width : 0.0f, us);
  Cuts(uv.y, uv.y + uv.height, px.y > 0 ? border.y / px.y * uv.height : 0.0f,
       px.y > 0 ? border.w / px.y * uv.height : 0.0f, vs);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // A side without a border, or a middle squeezed to nothing, adds no item to the list.
      if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
      Rect cuv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      EmitQuad(out, ctx, cell, tex, cuv, GetColor(), mat);
    }
  }
}

void TextureImage::Emit(DrawList& out, const EmitContext& ctx) const {
  auto* l = Layout();
  if (!l) return;
  EmitQuad(out, ctx, l->LocalRect(), m_texture.get(), m_uv, GetColor(), SharedMaterial().get());
}

}  // namespace engine::ui
