/*
 * Places a sprite in its node's space and draws it as one quad, or as up to nine when sliced.
 * LocalRect takes the size from Size and shifts it by the pivot; WorldBounds and Draw both start
 * from that rectangle. Draw flips, transforms and projects the corners of each cell, then passes
 * them to the painter with the matching texture rectangle.
 */
#include "platform/render/SpriteView.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/render/Painter.h"

namespace engine::render {

Vec2 SpriteView::Size() const {
  if (m_size) return *m_size;
  return m_sprite ? m_sprite->UnitSize() : Vec2(0.0f);
}

Rect SpriteView::LocalRect() const {
  const Vec2 size = Size();
  const Vec2 pivot = m_sprite ? m_sprite->Pivot() : Vec2(0.5f);
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Box3 SpriteView::WorldBounds() const {
  const Node* n = node();
  if (!n) return {};
  if (!m_sprite) return Box3(n->Position(), Vec3(0.0f));
  const Quad q = QuadOf(LocalRect());
  // Starts as a point at the first corner, so the box grows around the corners alone and does not
  // take in the world origin.
  Box3 b(n->TransformPoint(Vec3(q[0], 0.0f)), Vec3(0.0f));
  for (size_t i = 1; i < 4; ++i) b.Encapsulate(n->TransformPoint(Vec3(q[i], 0.0f)));
  return b;
}

void SpriteView::Draw(Painter& painter, const CameraFrame& frame) {
  const Node* n = node();
  if (!n || !m_sprite || !m_sprite->GetTexture()) return;
  const Texture& tex = *m_sprite->GetTexture();
  if (tex.Width() <= 0 || tex.Height() <= 0) return;

  const Mat4& world = n->LocalToWorld();
  const Material* material = DrawMaterial();
  // Draws one cell. The pivot is the local origin, so negating a coordinate mirrors about it while
  // the texture corners stay in order. One corner that fails to project drops the whole cell.
  const auto cell = [&](const Rect& local, const Rect& uv) {
    const Quad corners = QuadOf(local);
    Quad screen;
    bool visible = true;
    for (size_t i = 0; i < 4; ++i) {
      Vec2 p = corners[i];
      if (m_flipX) p.x = -p.x;
      if (m_flipY) p.y = -p.y;
      const Vec3 w = Vec3(world * Vec4(p, 0.0f, 1.0f));
      if (!frame.Project(w, screen[i])) visible = false;
    }
    if (visible) painter.DrawQuad(&tex, screen, QuadOf(uv), m_color, material);
  };
  const Rect local = LocalRect();
  const Rect uv = m_sprite->UvRect();
  const Vec4 border = m_sprite->Border();
  if (m_mode != SpriteDrawMode::Sliced || border == Vec4(0.0f)) {
    cell(local, uv);
    return;
  }
  const float ppu = m_sprite->PixelsPerUnit();
  const Vec4 b = border / ppu;
  // Shrinks borders that do not fit. Two of 20 pixels at 100 per unit need 0.4 units; a width of
  // 0.3 gives fx 0.75, so each takes 0.15 and the middle column vanishes.
  const float fx = b.x + b.z > local.width && b.x + b.z > 0.0f ? local.width / (b.x + b.z) : 1.0f;
  const float fy = b.y + b.w > local.height && b.y + b.w > 0.0f ? local.height / (b.y + b.w) : 1.0f;
  const float xs[4] = {local.x, local.x + b.x * fx, local.x + local.width - b.z * fx, local.x + local.width};
  const float ys[4] = {local.y, local.y + b.y * fy, local.y + local.height - b.w * fy, local.y + local.height};
  const float tw = float(tex.Width()), th = float(tex.Height());
  // Texture cuts ignore fx and fy, so a squeezed border still shows all its pixels.
  const float us[4] = {uv.x, uv.x + border.x / tw, uv.x + uv.width - border.z / tw, uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + border.y / th, uv.y + uv.height - border.w / th, uv.y + uv.height};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect l{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Skips the empty cells left by a zero border side or a squeezed-out middle.
      if (l.width > 0.0f && l.height > 0.0f) cell(l, Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
    }
  }
}

}  // namespace engine::render
