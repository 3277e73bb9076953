/*
 * Turns sheet descriptions into sprites that share one texture, and keeps them in a sheet sorted
 * by name. ParseSheet reads the numbers of an entry through Num and Vec4Of, which put defaults in
 * place of missing or non-finite ones, and clips the rectangle before it builds the sprite. The
 * SpriteSheet constructor then drops nulls and sorts, so Find and Release can use every pointer
 * without a test. Releasing a sheet also releases its sprites and texture, which other holders of
 * those objects will notice.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace engine::render {

// A zero, negative, infinite or NaN scale becomes kPixelsPerUnit, so UnitSize can divide by it.
// Negative border sides become 0; the rectangle and pivot are stored as given.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit,
               Vec4 border)
    : Asset(std::move(name)),
      m_texture(std::move(texture)),
      m_rect(pixelRect),
      m_pivot(pivot),
      m_ppu(pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? pixelsPerUnit : kPixelsPerUnit),
      m_border(glm::max(border, Vec4(0.0f))) {}

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
  // The size must be read before the next statement moves the texture away. A null texture gives
  // an empty rectangle.
  Rect r{0.0f, 0.0f, texture ? float(texture->Width()) : 0.0f, texture ? float(texture->Height()) : 0.0f};
  return std::make_shared<Sprite>(std::move(name), std::move(texture), r);
}

Rect Sprite::UvRect() const {
  // Without a usable texture size the full 0..1 range is returned, which avoids a division by
  // zero.
  if (!m_texture || m_texture->Width() <= 0 || m_texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = float(m_texture->Width()), h = float(m_texture->Height());
  return {m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

void Sprite::Release() {
  m_texture.reset();
  Asset::Release();
}

SpriteSheet::SpriteSheet(std::string name, std::shared_ptr<Texture> texture,
                         std::vector<std::shared_ptr<Sprite>> sprites)
    : Asset(std::move(name)), m_texture(std::move(texture)), m_sprites(std::move(sprites)) {
  std::erase(m_sprites, nullptr);
  std::stable_sort(m_sprites.begin(), m_sprites.end(), [](auto& a, auto& b) { return a->Name() < b->Name(); });
}

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  for (const auto& s : m_sprites) {
    if (s->Name() == name) return s;
  }
  return nullptr;
}

void SpriteSheet::Release() {
  // Sprites handed out earlier are these same objects, so they lose their texture too.
  for (auto& s : m_sprites) s->Release();
  m_sprites.clear();
  if (m_texture) m_texture->Release();
  m_texture.reset();
  Asset::Release();
}

std::string BaseName(std::string_view path) {
  // A path without a slash is returned whole; one that ends in a slash gives an empty name.
  const size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {
float Num(const json::Value& o, const char* key, float fallback) {
  float v = fallback;
  if (o.contains(key)) json::ReadFloat(o[key], v);
  // Keeps NaN and infinity out of the clamps in ParseSheet.
  return std::isfinite(v) ? v : fallback;
}

Vec4 Vec4Of(const json::Value& o, const char* key, Vec4 fallback) {
  if (!o.contains(key) || !o[key].is_array()) return fallback;
  const auto& a = o[key];
  // Elements fall back one by one: a pivot of [0.2] becomes (0.2, 0.5, 0, 0). Elements after the
  // fourth are ignored.
  Vec4 out = fallback;
  for (size_t i = 0; i < 4 && i < a.size(); ++i) {
    float v = out[int(i)];
    json::ReadFloat(a[i], v);
    if (std::isfinite(v)) out[int(i)] = v;
  }
  return out;
}
}  // namespace

std::vector<std::shared_ptr<Sprite>> ParseSheet(std::string_view text, const std::shared_ptr<Texture>& texture,
                                                std::string_view sheetName) {
  std::vector<std::shared_ptr<Sprite>> out;
  auto doc = json::Parse(text);
  if (!doc || !doc->is_object() || !doc->contains("sprites") || !(*doc)["sprites"].is_array()) {
    Log::Warning("Sprites: the sheet description of '{}' is not readable", sheetName);
    return out;
  }
  // The texture must not be null here.
  const float tw = float(texture->Width()), th = float(texture->Height());
  for (const auto& e : (*doc)["sprites"]) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      Log::Warning("Sprites: an entry of '{}' has no name", sheetName);
      continue;
    }
    const std::string name = e["name"].get<std::string>();
    const float x0 = std::clamp(Num(e, "x", 0.0f), 0.0f, tw), y0 = std::clamp(Num(e, "y", 0.0f), 0.0f, th);
    // In a texture 256 wide, x 200 with w 100 ends at 256, so the width is 56. A negative w clamps
    // to x0 and the entry is skipped below.
    const float x1 = std::clamp(x0 + Num(e, "w", 0.0f), x0, tw), y1 = std::clamp(y0 + Num(e, "h", 0.0f), y0, th);
    if (x1 <= x0 || y1 <= y0) {
      Log::Warning("Sprites: '{}' of '{}' has no area", name, sheetName);
      continue;
    }
    const Vec4 pivot = Vec4Of(e, "pivot", Vec4(0.5f, 0.5f, 0.0f, 0.0f));
    out.push_back(std::make_shared<Sprite>(name, texture, Rect{x0, y0, x1 - x0, y1 - y0}, Vec2(pivot.x, pivot.y),
                                           Num(e, "ppu", Sprite::kPixelsPerUnit), Vec4Of(e, "border", Vec4(0.0f))));
  }
  return out;
}

}  // namespace engine::render
