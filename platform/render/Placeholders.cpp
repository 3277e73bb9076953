// Stand-ins for pictures no artist drew: a tinted, labelled panel per name.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/core/Statics.h"
#include "platform/render/Sprites.h"
#include "platform/render/Text.h"
#include "platform/storage/Names.h"

namespace engine::render {
namespace {

struct Declared {
  std::map<std::string, Vec2, std::less<>> sizes;
  std::map<std::string, std::vector<std::pair<std::string, Vec2>>, std::less<>> sheets;
};

Declared& Table() {
  static Declared d;
  return d;
}
ENGINE_STATICS_RESET([] { Placeholders::Clear(); });

std::string Key(std::string_view path) {
  auto p = names::AssetPath(path);
  return p ? *p : std::string(path);
}

Vec2 Sane(Vec2 s) {
  auto side = [](float v) { return std::isfinite(v) ? std::clamp(std::round(v), 1.0f, 4096.0f) : 100.0f; };
  return {side(s.x), side(s.y)};
}

void FillPanel(std::vector<uint8_t>& px, int texW, int x0, int y0, int w, int h, Rgba8 fill, Rgba8 edge) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      const Rgba8 c = border ? edge : fill;
      uint8_t* d = px.data() + (size_t(y0 + y) * size_t(texW) + size_t(x0 + x)) * 4;
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  }
}

void Label(std::vector<uint8_t>& px, int texW, int texH, int x0, int y0, int w, int h, std::string_view name,
           Color tint) {
  if (w < 8 || h < 8 || name.empty()) return;
  const float luminance = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
  TextStyle style;
  style.rich = false;
  style.wrap = true;
  style.color = luminance > 0.55f ? Color::Black : Color::White;
  style.size = std::clamp(float(h) * 0.22f, 8.0f, 40.0f);
  TextLayout layout = Fonts::Layout(name, style, float(w - 6));
  while (style.size > 8.0f && (layout.height > float(h - 4) || layout.width > float(w - 4))) {
    style.size = std::max(8.0f, style.size - 2.0f);
    layout = Fonts::Layout(name, style, float(w - 6));
  }
  const int tx = x0 + int((float(w) - layout.width) * 0.5f);
  const int ty = y0 + int((float(h) - layout.height) * 0.5f);
  Fonts::DrawInto(px, texW, texH, layout, tx, ty);
}

}  // namespace

void Placeholders::Declare(std::string_view path, Vec2 size) { Table().sizes[Key(path)] = Sane(size); }

void Placeholders::DeclareSheet(std::string_view path, std::vector<std::pair<std::string, Vec2>> sprites) {
  for (auto& [n, s] : sprites) s = Sane(s);
  Table().sheets[Key(path)] = std::move(sprites);
}

void Placeholders::Clear() {
  Table().sizes.clear();
  Table().sheets.clear();
}

bool Placeholders::IsSheetDeclared(std::string_view path) {
  return Table().sheets.find(Key(path)) != Table().sheets.end();
}

bool Placeholders::IsDeclared(std::string_view path) {
  const std::string key = Key(path);
  return Table().sizes.count(key) > 0 || Table().sheets.count(key) > 0;
}

Vec2 Placeholders::DeclaredSize(std::string_view path) {
  auto it = Table().sizes.find(Key(path));
  return it == Table().sizes.end() ? Vec2(float(kDefaultSide)) : it->second;
}

Color Placeholders::TintOf(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  const float hue = float(h % 360u) / 360.0f;
  const float sat = 0.35f + float((h >> 9) % 30u) / 100.0f;
  const float val = 0.7f + float((h >> 17) % 25u) / 100.0f;
  return FromHsv(hue, sat, val);
}

std::shared_ptr<Texture> Placeholders::MakeTexture(std::string_view name, Vec2 pixelSize) {
  const Vec2 s = Sane(pixelSize);
  const int w = int(s.x), h = int(s.y);
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
  const Color tint = TintOf(name);
  FillPanel(px, w, 0, 0, w, h, ToRgba8(tint), ToRgba8(tint * 0.6f + Color{0, 0, 0, 0.4f}));
  Label(px, w, h, 0, 0, w, h, name, tint);
  auto t = std::make_shared<Texture>(std::string(name), w, h, std::move(px));
  t->MarkPlaceholder();
  return t;
}

std::shared_ptr<Sprite> Placeholders::MakeSprite(std::string_view path) {
  const std::string name = BaseName(path);
  return Sprite::Whole(name, MakeTexture(name, DeclaredSize(path)));
}

std::shared_ptr<SpriteSheet> Placeholders::MakeSheet(std::string_view path) {
  const std::string sheetName = BaseName(path);
  auto it = Table().sheets.find(Key(path));
  if (it == Table().sheets.end() || it->second.empty()) {
    auto tex = MakeTexture(sheetName, DeclaredSize(path));
    return std::make_shared<SpriteSheet>(sheetName, tex, std::vector{Sprite::Whole(sheetName, tex)});
  }
  // Panels side by side on one texture, as a real sheet would hold them.
  int w = 0, h = 0;
  for (auto& [n, s] : it->second) {
    w += int(s.x);
    h = std::max(h, int(s.y));
  }
  w = std::min(w, 16384);
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
  std::vector<std::pair<std::string, Rect>> rects;
  int x = 0;
  for (auto& [n, s] : it->second) {
    const int sw = int(s.x), sh = int(s.y);
    if (x + sw > w) break;
    const Color tint = TintOf(n);
    const int top = h - sh;  // bottom-aligned, so the rect starts at y = 0
    FillPanel(px, w, x, top, sw, sh, ToRgba8(tint), ToRgba8(tint * 0.6f + Color{0, 0, 0, 0.4f}));
    Label(px, w, h, x, top, sw, sh, n, tint);
    rects.push_back({n, Rect{float(x), 0.0f, float(sw), float(sh)}});
    x += sw;
  }
  auto tex = std::make_shared<Texture>(sheetName, w, h, std::move(px));
  tex->MarkPlaceholder();
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (auto& [n, r] : rects) sprites.push_back(std::make_shared<Sprite>(n, tex, r));
  return std::make_shared<SpriteSheet>(sheetName, tex, std::move(sprites));
}

}  // namespace engine::render
