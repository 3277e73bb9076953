/*
 * Paints placeholder pictures into a rectangle of an RGBA pixel buffer: a look made of pictures, a
 * large digit, or a panel with a label. DrawLook renders its pictures first, then either lays a
 * gradient and scenery for a background name or fills a shape and fits the pictures into the inner
 * box that FillShape returns. Drawing helpers take coordinates relative to the area, and At turns
 * them into buffer positions. FillShape and Blit may end early when DrawingAsideStops says so,
 * which leaves the area part drawn.
 */
#include "platform/render/StandInArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/render/StandInWorkers.h"
#include "platform/render/Text.h"

namespace engine::render::detail {
namespace {

struct Pt {
  float x, y;
};

// Straight-alpha "over" of one colour onto one pixel.
void Blend(uint8_t* d, float r, float g, float b, float a) {
  if (a <= 0.0f) return;
  const float da = d[3] / 255.0f;
  // Half-opaque colour over a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75. The new colour then
  // weighs 0.5 / 0.75, two thirds, and the old one a third.
  const float oa = a + da * (1.0f - a);
  if (oa <= 0.0f) return;
  auto ch = [&](float s, uint8_t dc) {
    // Adding 0.5 rounds to the nearest byte, where the cast alone would cut down.
    return uint8_t(std::clamp((s * a + dc / 255.0f * da * (1.0f - a)) / oa, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  d[0] = ch(r, d[0]);
  d[1] = ch(g, d[1]);
  d[2] = ch(b, d[2]);
  d[3] = uint8_t(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Nothing is checked here: x and y must lie inside the area. With x0 10, y0 2 and texW 100, pixel
// (3, 1) starts at byte (3 * 100 + 13) * 4 = 1252.
uint8_t* At(PixelArea& a, int x, int y) {
  return a.px.data() + (size_t(a.y0 + y) * size_t(a.texW) + size_t(a.x0 + x)) * 4;
}

// The result is opaque whatever the alpha of the inputs.
Color Toward(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// Signed distance to the outline: negative inside, 0 on it, positive outside. It measures to the
// box shrunk by r and then takes r off, which rounds the corners. When r equals both half sizes
// the shrunk box is a point and the shape is a circle.
float RoundRectDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(px - cx) - (hw - r), qy = std::abs(py - cy) - (hh - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Even-odd test: each edge crossed on the way toward larger x toggles the answer. Starting j at
// the last point includes the closing edge.
bool InPolygon(const std::vector<Pt>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // This first test also protects the division below, since the two y values must differ to pass
    // it.
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

std::vector<Pt> StarPolygon(float cx, float cy, float r) {
  std::vector<Pt> p;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, the first at the smallest y; even ones lie on the outer radius
    // and odd ones at 0.45 of it.
    const float ang = -1.5707963f + float(i) * 3.1415926f / 5.0f;
    const float rr = i % 2 == 0 ? r : r * 0.45f;
    p.push_back({cx + std::cos(ang) * rr, cy + std::sin(ang) * rr});
  }
  return p;
}

std::vector<Pt> ArrowPolygon(float w, float h) {
  const float m = std::min(w, h) * 0.06f;
  // The head takes 45% of the width unless the area is low. At 100 x 40 it is min(45, 36) = 36
  // long, so the shaft ends at x 64.
  const float head = std::min(w * 0.45f, h * 0.9f);
  return {{m, h * 0.32f},        {w - head, h * 0.32f}, {w - head, m},      {w - m, h * 0.5f},
          {w - head, h - m},     {w - head, h * 0.68f}, {m, h * 0.68f}};
}

// The shape's fill with a darker rim; returns the inner part pictures go into.
struct Inner {
  float x, y, w, h;
};

Inner FillShape(PixelArea& a, PictureShape shape, Color fill) {
  const Color edge = Toward(fill, Color{0, 0, 0, 1}, 0.35f);
  const float w = float(a.w), h = float(a.h), s = std::min(w, h);
  // A short side of 100 gives a rim of 3.5 pixels, one of 40 gives the minimum of 2.
  const float rim = s < 16.0f ? 0.0f : std::max(2.0f, s * 0.035f);  // tiny ones are a plain colour
  std::vector<Pt> poly;
  if (shape == PictureShape::Star) poly = StarPolygon(w * 0.5f, h * 0.53f, s * 0.5f);
  if (shape == PictureShape::Arrow) poly = ArrowPolygon(w, h);
  // A panel keeps radius 0 and so square corners. A circle uses the short side for its radius and
  // half sizes, so it stays round in an oblong area.
  const float radius = shape == PictureShape::Circle ? s * 0.5f : shape == PictureShape::Round ? s * 0.22f : 0.0f;
  const float hw = shape == PictureShape::Circle ? s * 0.5f : w * 0.5f;
  const float hh = shape == PictureShape::Circle ? s * 0.5f : h * 0.5f;
  for (int y = 0; y < a.h; ++y) {
    if (DrawingAsideStops()) break;  // at exit, as in Blit
    for (int x = 0; x < a.w; ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      Color c = fill;
      float cover = 1.0f;
      if (poly.empty()) {
        const float d = RoundRectDistance(px, py, w * 0.5f, h * 0.5f, hw, hh, radius);
        // Coverage falls from 1 to 0 over one pixel around the outline; a pixel centre right on it
        // gets half.
        cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (d > -rim) c = edge;
      } else {
        int hits = 0;
        // Four samples per pixel give coverage in quarters. Polygon shapes stay in the fill
        // colour, with no rim.
        for (float sy : {0.25f, 0.75f})
          for (float sx : {0.25f, 0.75f}) hits += InPolygon(poly, float(x) + sx, float(y) + sy) ? 1 : 0;
        cover = float(hits) / 4.0f;
      }
      // Coverage is passed as the alpha, so the fill's own alpha has no effect.
      if (cover > 0.0f) Blend(At(a, x, y), c.r, c.g, c.b, cover);
    }
  }
  switch (shape) {
    case PictureShape::Panel: return {w * 0.08f, h * 0.08f, w * 0.84f, h * 0.84f};
    case PictureShape::Round: return {w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f};
    // The square's corners lie 0.34 * 1.414 = 0.48 of the short side from the centre, just inside
    // the circle's 0.5.
    case PictureShape::Circle: return {w * 0.5f - s * 0.34f, h * 0.5f - s * 0.34f, s * 0.68f, s * 0.68f};
    case PictureShape::Star: return {w * 0.5f - s * 0.2f, h * 0.55f - s * 0.2f, s * 0.4f, s * 0.4f};
    case PictureShape::Arrow: return {w * 0.08f, h * 0.34f, w * 0.45f, h * 0.32f};
  }
  return {0, 0, w, h};
}

// Scales the picture into the box keeping its aspect, centred; each target pixel
// averages a few source samples so small sprites stay smooth. A large one takes
// milliseconds: on a worker at exit it ends at the next row (nothing reads it then).
void Blit(PixelArea& a, const PictureImage& img, Inner box) {
  if (img.Empty() || box.w < 1.0f || box.h < 1.0f) return;
  // The tighter side decides. A 200 x 100 picture in a 50 x 50 box gets scale 0.25, is drawn 50 x
  // 25 and starts 12.5 below the box's top.
  const float scale = std::min(box.w / float(img.width), box.h / float(img.height));
  const float dw = float(img.width) * scale, dh = float(img.height) * scale;
  const float left = box.x + (box.w - dw) * 0.5f, top = box.y + (box.h - dh) * 0.5f;
  // Samples per axis, about the number of source pixels under one target pixel. The cap of 4
  // limits the cost to 16 samples; an enlarged picture takes 1.
  const int k = std::clamp(int(std::ceil(1.0f / scale)), 1, 4);
  const int xs = std::max(0, int(std::floor(left))), xe = std::min(a.w, int(std::ceil(left + dw)));
  const int ys = std::max(0, int(std::floor(top))), ye = std::min(a.h, int(std::ceil(top + dh)));
  for (int y = ys; y < ye; ++y) {
    if (DrawingAsideStops()) return;
    for (int x = xs; x < xe; ++x) {
      float r = 0, g = 0, b = 0, al = 0;
      for (int sy = 0; sy < k; ++sy) {
        for (int sx = 0; sx < k; ++sx) {
          // Maps the sample's centre back into source pixels. Rounding outward above can put
          // samples outside the picture, hence the range test.
          const float u = (float(x) + (float(sx) + 0.5f) / float(k) - left) / scale;
          const float v = (float(y) + (float(sy) + 0.5f) / float(k) - top) / scale;
          if (u < 0 || v < 0 || u >= float(img.width) || v >= float(img.height)) continue;
          const uint8_t* s = img.rgba.data() + (size_t(v) * size_t(img.width) + size_t(u)) * 4;
          const float sa = s[3] / 255.0f;
          // Colours are weighted by alpha, so clear source pixels do not tint the edges.
          r += s[0] / 255.0f * sa;
          g += s[1] / 255.0f * sa;
          b += s[2] / 255.0f * sa;
          al += sa;
        }
      }
      if (al <= 0.0f) continue;
      // Dividing by al restores the straight colour that Blend expects. Alpha is divided by all k
      // * k samples, so skipped ones count as clear and soften the border.
      Blend(At(a, x, y), r / al, g / al, b / al, al / float(k * k));
    }
  }
}

// All or nothing: one picture that comes out empty, or a stop, makes the whole look fail. A look
// without pictures succeeds with an empty list.
bool RenderAll(const PictureLook& look, std::vector<PictureImage>& out) {
  for (const auto& p : look.pictures) {
    if (DrawingAsideStops()) return false;
    PictureImage img = Fonts::RenderPicture(p);
    if (img.Empty()) return false;
    out.push_back(std::move(img));
  }
  return true;
}

// One to three pictures in a row (or a column in a tall box), each in its own cell.
void PlacePictures(PixelArea& a, const std::vector<PictureImage>& imgs, Inner box) {
  const size_t n = imgs.size();
  const bool row = box.w >= box.h;
  for (size_t i = 0; i < n; ++i) {
    Inner cell = box;
    if (row) {
      cell.w = box.w / float(n);
      cell.x = box.x + cell.w * float(i);
    } else {
      cell.h = box.h / float(n);
      cell.y = box.y + cell.h * float(i);
    }
    Blit(a, imgs[i], cell);
  }
}

void Gradient(PixelArea& a, Color base) {
  const Color hi = Toward(base, Color{1, 1, 1, 1}, 0.45f), lo = Toward(base, Color{0, 0, 0, 1}, 0.12f);
  for (int y = 0; y < a.h; ++y) {
    // The first row is the lighter end and the last the darker. An area one row high uses the
    // light colour, which avoids dividing by zero.
    const Color c = Toward(hi, lo, a.h > 1 ? float(y) / float(a.h - 1) : 0.0f);
    const Rgba8 p = ToRgba8(c);
    for (int x = 0; x < a.w; ++x) {
      uint8_t* d = At(a, x, y);
      // Overwrites the pixel instead of blending, so anything drawn here earlier is lost; the
      // scenery has to come after.
      d[0] = p.r;
      d[1] = p.g;
      d[2] = p.b;
      d[3] = 255;
    }
  }
}

// A few large pictures spread over the width, alternating in height.
void Scenery(PixelArea& a, const std::vector<PictureImage>& imgs) {
  if (imgs.empty()) return;
  const float w = float(a.w), h = float(a.h);
  // About one picture per 0.9 heights of width, but each image at least once and no more than 5. A
  // 400 x 200 area with one image gets 2, each 84 pixels a side. The clamp needs imgs.size() to be
  // at most 5.
  const int count = std::clamp(int(std::lround(w / (h * 0.9f))), int(imgs.size()), 5);
  const float side = std::min(h * 0.42f, w / float(count) * 0.75f);
  for (int i = 0; i < count; ++i) {
    const float cx = (float(i) + 0.5f) * w / float(count);
    const float cy = h * (i % 2 == 0 ? 0.62f : 0.42f);
    // Images repeat in turn when there are more places than images.
    Blit(a, imgs[size_t(i) % imgs.size()], {cx - side * 0.5f, cy - side * 0.5f, side, side});
  }
}

bool HasWord(std::string_view name, std::string_view word) {
  size_t start = 0;
  // When no underscore is left, end becomes the name's size and start then passes it, which ends
  // the loop.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('_', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    // A part matches when it equals the word, or when a digit or capital follows it: "Sky2" and
    // "SkyBlue" match "Sky", "Skyline" does not. Case counts. The casts are needed because the
    // character tests are undefined for negative values.
    if (part == word || (part.starts_with(word) && part.size() > word.size() &&
                         (std::isdigit(static_cast<unsigned char>(part[word.size()])) || std::isupper(static_cast<unsigned char>(part[word.size()]))))) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

bool IsBackgroundName(std::string_view name) {
  for (std::string_view w : {"BG", "Bg", "Background", "Back", "Sky", "Ground", "Floor", "Sea"}) {
    if (HasWord(name, w)) return true;
  }
  return false;
}

bool IsDigitName(std::string_view name) {
  return name.size() == 1 && name[0] >= '0' && name[0] <= '9';
}

bool DrawLook(PixelArea a, std::string_view name, const PictureLook& look) {
  std::vector<PictureImage> imgs;
  // Rendering comes before any painting, so a false result leaves the area untouched.
  if (!RenderAll(look, imgs)) return false;
  if (IsBackgroundName(name)) {
    if (look.colour) Gradient(a, *look.colour);  // a clear one is a layer over others
    Scenery(a, imgs);
    return true;
  }
  // Without a colour no shape is drawn and the pictures get the area less a 4% margin on each
  // side.
  Inner box{float(a.w) * 0.04f, float(a.h) * 0.04f, float(a.w) * 0.92f, float(a.h) * 0.92f};
  if (look.colour) box = FillShape(a, look.shape, *look.colour);
  PlacePictures(a, imgs, box);
  return true;
}

bool DrawDigit(PixelArea a, char digit) {
  if (!Fonts::Available() || a.w < 4 || a.h < 4) return false;
  const std::string text(1, digit);
  TextStyle style;
  // Plain text: the name is not to be read as markup.
  style.rich = false;
  style.size = float(a.h) * 1.1f;
  TextLayout layout = Fonts::Layout(text, style);
  // Shrinks by 8% a step until the digit fits or the size is 6 or less. The height may exceed the
  // area a little, as the line box is taller than the glyph.
  while (style.size > 6.0f && (layout.height > float(a.h) * 1.15f || layout.width > float(a.w) * 0.86f)) {
    style.size *= 0.92f;
    layout = Fonts::Layout(text, style);
  }
  // The glyph's ink sits below the line's top by about the ascent's spare room.
  const int tx = a.x0 + int((float(a.w) - layout.width) * 0.5f);
  const int ty = a.y0 + int((float(a.h) - layout.height) * 0.5f);
  // The outline is 7% of the text size, at least 1.5 pixels: size 100 gives 7.
  const float o = std::max(1.5f, style.size * 0.07f);
  TextLayout outline = layout;
  for (auto& line : outline.lines)
    for (auto& span : line.spans) span.color = Color{0.08f, 0.08f, 0.12f, 1.0f};
  // Draws the dark copy 12 times in a ring, 30 degrees apart. The digit itself must come last, or
  // the copies would cover it.
  for (int i = 0; i < 12; ++i) {
    const float ang = float(i) * 3.1415926f / 6.0f;
    Fonts::DrawInto(a.px, a.texW, a.texH, outline, tx + int(std::lround(std::cos(ang) * o)),
                    ty + int(std::lround(std::sin(ang) * o)));
  }
  Fonts::DrawInto(a.px, a.texW, a.texH, layout, tx, ty);
  return true;
}

void DrawLabelledPanel(PixelArea a, std::string_view name, Color tint) {
  const Rgba8 fill = ToRgba8(tint), edge = ToRgba8(tint * 0.6f + Color{0, 0, 0, 0.4f});
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      // The edge is two pixels wide, so an area at most 4 pixels wide or high is all edge.
      const bool border = x < 2 || y < 2 || x >= a.w - 2 || y >= a.h - 2;
      const Rgba8 c = border ? edge : fill;
      uint8_t* d = At(a, x, y);
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  }
  // A tiny area or an empty name keeps the bare panel.
  if (a.w < 8 || a.h < 8 || name.empty()) return;
  const float luminance = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
  TextStyle style;
  style.rich = false;
  style.wrap = true;
  // Picks the text colour that stands out. Yellow (1, 1, 0) has luminance 0.886 and gets black;
  // blue (0, 0, 1) has 0.114 and gets white.
  style.color = luminance > 0.55f ? Color::Black : Color::White;
  style.size = std::clamp(float(a.h) * 0.22f, 8.0f, 40.0f);
  TextLayout layout = Fonts::Layout(name, style, float(a.w - 6));
  // Lays the text out again at each size, since smaller text wraps differently. An area 100 high
  // starts at 22 and goes down by 2; at 8 the loop ends and the label is drawn even if it does not
  // fit.
  while (style.size > 8.0f && (layout.height > float(a.h - 4) || layout.width > float(a.w - 4))) {
    style.size = std::max(8.0f, style.size - 2.0f);
    layout = Fonts::Layout(name, style, float(a.w - 6));
  }
  const int tx = a.x0 + int((float(a.w) - layout.width) * 0.5f);
  const int ty = a.y0 + int((float(a.h) - layout.height) * 0.5f);
  Fonts::DrawInto(a.px, a.texW, a.texH, layout, tx, ty);
}

}  // namespace engine::render::detail
