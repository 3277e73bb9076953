/*
 * Turns 2D draw calls into SDL renderer calls, flipping y on the way: callers count up from the
 * bottom-left, SDL counts down from the top-left. Textures, sprites and nine-slices end in
 * DrawQuad, which goes through the material code or straight to RawQuad; fills, triangle lists and
 * text reach SDL by their own paths. The clip and alpha stacks apply to them all: SDL gets the
 * clip rectangle, while the running alpha is multiplied into colours just before drawing. A push
 * needs its pop, since later draws see whatever is still on the stacks.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Effects.h"
#include "platform/render/SdlOutput.h"

namespace engine::render {
namespace {

// Most draws repeat the last tint: the conversion is kept for it (equal floats give equal
// bytes; a NaN never matches and is converted each time).
SDL_Color ToSdl(Color c) {
  thread_local Color lastColour{-1.0f, -1.0f, -1.0f, -1.0f};
  thread_local SDL_Color lastBytes{0, 0, 0, 0};
  if (c == lastColour) return lastBytes;
  const Rgba8 b = ToRgba8(c);
  lastColour = c;
  lastBytes = {b.r, b.g, b.b, b.a};
  return lastBytes;
}

bool AxisAligned(const Quad& q) {
  return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Quad QuadOf(const Rect& r) {
  return {Vec2(r.x, r.y), Vec2(r.x + r.width, r.y), Vec2(r.x + r.width, r.y + r.height), Vec2(r.x, r.y + r.height)};
}

// The clip and alpha stacks' storage is the output's, handed back at the end (a painter made while
// another draws finds none and makes its own).
Painter::Painter(detail::SdlOutput& out, Vec2 targetSize)
    : m_out(out),
      m_renderer(out.Renderer()),
      m_size(targetSize),
      m_clips(std::move(out.ClipScratch())),
      m_alphas(std::move(out.AlphaScratch())) {
  // A moved-from vector has unspecified contents, so the output's stacks are cleared explicitly.
  out.ClipScratch().clear();
  out.AlphaScratch().clear();
  m_clips.clear();
  m_alphas.clear();
  SDL_RenderSetClipRect(m_renderer, nullptr);
}

Painter::~Painter() {
  m_clips.clear();
  m_alphas.clear();
  m_out.ClipScratch() = std::move(m_clips);
  m_out.AlphaScratch() = std::move(m_alphas);
}

Rect Painter::Clip() const { return m_clips.empty() ? Rect{0.0f, 0.0f, m_size.x, m_size.y} : m_clips.back(); }

void Painter::PushClip(const Rect& r) {
  // Stores the finished intersection, so PopClip only has to drop the last entry; the first push
  // is cut to the target.
  m_clips.push_back(Intersect(Clip(), r));
  ApplyClip();
}

void Painter::PopClip() {
  if (!m_clips.empty()) m_clips.pop_back();
  ApplyClip();
}

void Painter::ApplyClip() {
  if (m_clips.empty()) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  const Rect& c = m_clips.back();
  // Edges are rounded rather than sizes, so clips that share an edge meet without gap or overlap.
  // With a target 100 high, a clip at y 10 and height 30 becomes rows 60 to 90.
  const int x0 = int(std::lround(c.x)), x1 = int(std::lround(c.x + c.width));
  const int top = int(std::lround(m_size.y - (c.y + c.height))), bottom = int(std::lround(m_size.y - c.y));
  // A zero-sized SDL clip means no clip at all; empty clips are handled by skipping draws.
  SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
  SDL_RenderSetClipRect(m_renderer, &r);
}

void Painter::PushAlpha(float a) {
  // Saves the product instead of dividing it out later, which restores it exactly even after a
  // push of 0. Nested pushes of 0.5 and 0.5 draw at 0.25, and one pop returns to 0.5.
  m_alphas.push_back(m_alpha);
  m_alpha *= std::clamp(a, 0.0f, 1.0f);
}

void Painter::PopAlpha() {
  if (m_alphas.empty()) return;
  m_alpha = m_alphas.back();
  m_alphas.pop_back();
}

void Painter::FillRect(const Rect& r, Color c) {
  if (!m_clips.empty() && (m_clips.back().width <= 0.0f || m_clips.back().height <= 0.0f)) return;
  c.a *= m_alpha;
  if (c.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, s.r, s.g, s.b, s.a);
  const SDL_FRect f{r.x, m_size.y - (r.y + r.height), r.width, r.height};
  SDL_RenderFillRectF(m_renderer, &f);
}

void Painter::StrokeRect(const Rect& r, Color c, float t) {
  // A 10 by 4 box with thickness 3 is limited to 2: the bottom and top strips fill it, and the
  // sides come out with height 0, which FillRect skips.
  t = std::min({t, r.width * 0.5f, r.height * 0.5f});
  if (t <= 0.0f) return;
  FillRect({r.x, r.y, r.width, t}, c);
  FillRect({r.x, r.y + r.height - t, r.width, t}, c);
  // The side strips stop short of the corners, so a translucent colour isn't blended twice there.
  FillRect({r.x, r.y + t, t, r.height - 2.0f * t}, c);
  FillRect({r.x + r.width - t, r.y + t, t, r.height - 2.0f * t}, c);
}

void Painter::DrawTexture(const Texture& t, const Rect& dst, const Rect& uv, Color tint, const Material* material) {
  DrawQuad(&t, QuadOf(dst), QuadOf(uv), tint, material);
}

void Painter::DrawSprite(const Sprite& s, const Rect& dst, Color tint, const Material* material, bool flipX,
                         bool flipY) {
  if (!s.GetTexture()) return;
  Quad uv = QuadOf(s.UvRect());
  // Only the uv corners are swapped, not the box; for a plain draw RawQuad sees the reversed order
  // and passes SDL a flip.
  if (flipX) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flipY) {
    std::swap(uv[0], uv[3]);
    std::swap(uv[1], uv[2]);
  }
  DrawQuad(s.GetTexture().get(), QuadOf(dst), uv, tint, material);
}

void Painter::DrawSliced(const Sprite& s, const Rect& dst, Color tint, const Material* material, float borderScale) {
  const auto& tex = s.GetTexture();
  if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
  // Scales the borders on screen only; the uv cuts below use the unscaled border.
  const Vec4 b = s.Border() * std::max(0.0f, borderScale);
  if (b == Vec4(0.0f)) {
    DrawSprite(s, dst, tint, material);
    return;
  }
  // Borders shrink together when the box is smaller than they are.
  const float fx = b.x + b.z > dst.width && b.x + b.z > 0.0f ? dst.width / (b.x + b.z) : 1.0f;
  // The same on each axis: borders of 20 and 20 in a box of 30 are scaled by 0.75 to 15 each, and
  // the empty middle is skipped in the loop.
  const float fy = b.y + b.w > dst.height && b.y + b.w > 0.0f ? dst.height / (b.y + b.w) : 1.0f;
  const float xs[4] = {dst.x, dst.x + b.x * fx, dst.x + dst.width - b.z * fx, dst.x + dst.width};
  const float ys[4] = {dst.y, dst.y + b.y * fy, dst.y + dst.height - b.w * fy, dst.y + dst.height};
  const Rect pr = s.PixelRect();
  const Vec4 sb = s.Border();
  const float tw = float(tex->Width()), th = float(tex->Height());
  // Cuts in texture fractions: a sprite at pixel 64, 32 wide, with borders of 8 in a texture 128
  // wide gives 0.5, 0.5625, 0.6875 and 0.75.
  const float us[4] = {pr.x / tw, (pr.x + sb.x) / tw, (pr.x + pr.width - sb.z) / tw, (pr.x + pr.width) / tw};
  const float vs[4] = {pr.y / th, (pr.y + sb.y) / th, (pr.y + pr.height - sb.w) / th, (pr.y + pr.height) / th};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
      const Rect uv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      DrawQuad(tex.get(), QuadOf(cell), QuadOf(uv), tint, material);
    }
  }
}

void Painter::DrawQuad(const Texture* t, const Quad& corners, const Quad& uvs, Color tint, const Material* material) {
  if (material) {
    detail::DrawWithMaterial(*this, t, corners, uvs, tint, *material);
    return;
  }
  RawQuad(t, detail::kPlain, corners, uvs, tint);
}

void PainterAccess::Raw(Painter& p, const Texture* t, int variant, const Quad& c, const Quad& uv, Color tint) {
  p.RawQuad(t, variant, c, uv, tint);
}

void Painter::RawQuad(const Texture* t, int variant, const Quad& c, const Quad& uv, Color tint) {
  if (!m_clips.empty() && (m_clips.back().width <= 0.0f || m_clips.back().height <= 0.0f)) return;
  const bool square = AxisAligned(c);
  // Must come before the alpha is applied: FillRect multiplies by m_alpha itself, and a group at
  // 0.5 would otherwise draw at 0.25.
  if (!t && square) {
    FillRect(Rect::FromMinMax(glm::min(c[0], c[2]), glm::max(c[0], c[2])), tint);
    return;
  }
  tint.a *= m_alpha;
  if (tint.a <= 0.0f) return;
  SDL_Texture* tex = t ? m_out.Get(*t, variant) : nullptr;
  // A texture that can't be obtained draws nothing; going on with null would paint a solid quad in
  // the tint.
  if (t && !tex) return;
  const SDL_Color col = ToSdl(tint);
  // Upright quads go through a texture copy, whose source is in whole texels from the top. On a
  // 128 by 64 texture, u 0.25 to 0.75 and v 0.25 to 1 give x 32, y 0, width 64, height 48. A
  // region that rounds to no texels draws nothing.
  if (tex && square && AxisAligned(uv)) {
    const float tw = float(t->Width()), th = float(t->Height());
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    const SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround((1.0f - v1) * th)),
                       int(std::lround((u1 - u0) * tw)), int(std::lround((v1 - v0) * th))};
    const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    if (src.w <= 0 || src.h <= 0 || x1 <= x0 || y1 <= y0) return;
    const SDL_FRect dst{x0, m_size.y - y1, x1 - x0, y1 - y0};
    int flip = SDL_FLIP_NONE;
    // The corners and the uvs may each run backwards; mirroring is needed only when one does and
    // the other doesn't.
    if ((c[1].x < c[0].x) != (uv[1].x < uv[0].x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((c[3].y < c[0].y) != (uv[3].y < uv[0].y)) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(m_renderer, tex, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {c[size_t(i)].x, m_size.y - c[size_t(i)].y};
    v[i].color = col;
    v[i].tex_coord = {uv[size_t(i)].x, 1.0f - uv[size_t(i)].y};
  }
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  if (tex) {
    // The tint travels in the vertices here, so modulation left by an earlier copy is set back to
    // neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(m_renderer, tex, v, 4, kIdx, 6);
}

void Painter::DrawTriangles(const Texture* t, std::span<const Vertex2D> vertices, std::span<const int> indices) {
  if (!m_clips.empty() && (m_clips.back().width <= 0.0f || m_clips.back().height <= 0.0f)) return;
  if (vertices.empty()) return;
  SDL_Texture* tex = t ? m_out.Get(*t) : nullptr;
  if (t && !tex) return;
  std::vector<SDL_Vertex>& v = m_out.VertexScratch();
  v.resize(vertices.size());
  // Neighbouring vertices mostly share a colour: each distinct run is converted once.
  Color last = vertices[0].color;
  last.a *= m_alpha;
  SDL_Color lastSdl = ToSdl(last);
  for (size_t i = 0; i < vertices.size(); ++i) {
    Color c = vertices[i].color;
    c.a *= m_alpha;
    if (c != last) {
      last = c;
      lastSdl = ToSdl(c);
    }
    v[i].position = {vertices[i].position.x, m_size.y - vertices[i].position.y};
    v[i].color = lastSdl;
    v[i].tex_coord = {vertices[i].uv.x, 1.0f - vertices[i].uv.y};
  }
  std::vector<int>& idx = m_out.IndexScratch();
  idx.clear();
  for (int i : indices) {
    if (i >= 0 && size_t(i) < v.size()) idx.push_back(i);
  }
  idx.resize(idx.size() / 3 * 3);
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  // Tests the caller's list, not the filtered one: a list left with nothing usable draws nothing
  // instead of taking vertices in threes. Without a list, 8 vertices draw as 6.
  if (indices.empty()) {
    SDL_RenderGeometry(m_renderer, tex, v.data(), int(v.size() / 3 * 3), nullptr, 0);
  } else if (!idx.empty()) {
    SDL_RenderGeometry(m_renderer, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
  }
}

void Painter::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
  DrawText(Fonts::Layout(text, style, style.wrap ? box.width : 0.0f), box, style);
}

void Painter::DrawText(const TextLayout& layout, const Rect& box, const TextStyle& style) {
  if (!m_clips.empty() && (m_clips.back().width <= 0.0f || m_clips.back().height <= 0.0f)) return;
  float top = box.y + box.height;
  // Until here top is the box's upper edge. A layout 40 high in a box from 0 to 100 starts at 70
  // when centred and at 40 when at the bottom; a taller layout spills past the box unless a clip
  // is pushed.
  if (style.vAlign == VAlign::Middle) top -= (box.height - layout.height) * 0.5f;
  else if (style.vAlign == VAlign::Bottom) top = box.y + layout.height;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    const LaidLine& line = layout.lines[li];
    const float lineTop = top - float(li) * layout.lineStep;
    float x0 = box.x;
    if (style.hAlign == HAlign::Center) x0 += (box.width - line.width) * 0.5f;
    else if (style.hAlign == HAlign::Right) x0 += box.width - line.width;
    for (const LaidSpan& span : line.spans) {
      Color c = span.color;
      c.a *= m_alpha;
      if (c.a <= 0.0f || span.text.empty()) continue;
      const detail::TextTexture* tt = m_out.Text(layout.pixelSize, span.text);
      if (!tt) continue;
      const SDL_Color col = ToSdl(c);
      // The texture is requested by size and text alone, so its colour is set for each span before
      // the copy.
      SDL_SetTextureColorMod(tt->texture, col.r, col.g, col.b);
      SDL_SetTextureAlphaMod(tt->texture, col.a);
      // Whole pixel positions and the texture's own size keep glyphs from being resampled.
      const SDL_FRect dst{std::round(x0 + span.x), std::round(m_size.y - lineTop), float(tt->width),
                          float(tt->height)};
      SDL_RenderCopyF(m_renderer, tt->texture, nullptr, &dst);
    }
  }
}

}  // namespace engine::render
