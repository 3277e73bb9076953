// Stand-ins for pictures no artist drew: the picture table's look for the name, else a
// tinted, labelled panel. Looks are drawn on worker threads (the texture takes the pixels
// in when first read or drawn); digits and panels use the UI's fonts, so draw here.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "platform/render/StandInArt.h"
#include "platform/render/StandInWorkers.h"
#include "platform/render/Sprites.h"
#include "platform/render/Text.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Names.h"

namespace engine::render {
namespace {

struct Declared {
  std::map<std::string, Vec2, std::less<>> sizes;
  std::map<std::string, std::vector<std::pair<std::string, Vec2>>, std::less<>> sheets;
};

Declared& Declarations() {
  static Declared d;
  return d;
}

struct PictureTableState {
  bool loaded = false;
  PictureTable table;
  std::set<std::string, std::less<>> traced;
};
ENGINE_STATICS_RESET([] { Placeholders::Clear(); });

// Pixels already drawn (or being drawn), by what they were drawn from, so a stage loaded
// again (or a name asked for twice) shares them instead of drawing them anew; with the
// names that came out as labelled panels, traced again on each use as a fresh drawing
// would be.
struct Drawn {
  std::shared_future<SharedPixels> pixels;
  std::vector<std::string> panels;
};
struct DrawnCache {
  std::unordered_map<std::string, Drawn> byKey;
  size_t bytes = 0;
};
constexpr size_t kDrawnCacheBytes = size_t(256) << 20;

DrawnCache& Cache() {
  static DrawnCache c;
  return c;
}

std::string Key(std::string_view path) {
  auto p = names::AssetPath(path);
  return p ? *p : std::string(path);
}

Vec2 Sane(Vec2 s) {
  auto side = [](float v) { return std::isfinite(v) ? std::clamp(std::round(v), 1.0f, 4096.0f) : 100.0f; };
  return {side(s.x), side(s.y)};
}

PictureTableState& PictureState() {
  static PictureTableState p;
  return p;
}

const PictureTable& Table() {
  PictureTableState& p = PictureState();
  if (!p.loaded) {
    p.loaded = true;
    if (auto text = Assets::LoadText(Placeholders::kPictureTablePath)) {
      p.table = PictureTable::Parse(text->text(), std::string(Placeholders::kPictureTablePath) + ".tsv");
    }
  }
  return p.table;
}

// Once per name, so a reviewer can list what still lacks a picture.
void TracePanel(std::string_view name) {
  if (!Engine::HasCurrent() || !Engine::Current().Tracing()) return;
  if (!PictureState().traced.emplace(name).second) return;
  Engine::Current().TraceEvent("render placeholder " + std::string(name));
}

// The sprite's picture, outlined digit or, failing those, its labelled panel (true).
bool DrawStandIn(detail::PixelArea a, std::string_view name) {
  if (detail::IsDigitName(name) && detail::DrawDigit(a, name[0])) return false;
  if (const PictureLook* look = Table().Find(name); look && detail::DrawLook(a, name, *look)) return false;
  detail::DrawLabelledPanel(a, name, Placeholders::TintOf(name));
  TracePanel(name);
  return true;
}

// The look a stand-in is drawn with on a worker, when it needs nothing else: digits and
// panels draw text with the UI's fonts (and a panel is traced), so those draw here.
const PictureLook* LookAside(std::string_view name) {
  if (detail::IsDigitName(name)) return nullptr;
  const PictureLook* look = Table().Find(name);
  if (!look) return nullptr;
  for (const auto& p : look->pictures) {
    if (!Fonts::PictureProvided(p)) return nullptr;
  }
  return look;
}

// One sprite's part of a texture and the look it is drawn with aside.
struct Part {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  PictureLook look;
};

SharedPixels DrawParts(int w, int h, const std::vector<Part>& parts) {
  auto px = std::make_shared<std::vector<uint8_t>>(size_t(w) * size_t(h) * 4, 0);
  for (const Part& p : parts) {
    if (detail::DrawingAsideStops()) break;
    detail::DrawLook({*px, w, h, p.x, p.y, p.w, p.h}, p.name, p.look);
  }
  return px;
}

SharedPixels Ready(std::vector<uint8_t> px) { return std::make_shared<const std::vector<uint8_t>>(std::move(px)); }

// What a drawing depends on besides its key: the fonts it could use.
std::string DrawnKey(std::string key) {
  key += Fonts::Available() ? "|f" : "|-";
  key += Fonts::PicturesAvailable() ? "p" : "-";
  return key;
}

// The cached drawing for `key`, or a new one (cached while the cache has room): on a
// worker when every part has a look to draw aside, else here by `draw`, which returns
// the pixels and notes the panels it drew.
Drawn DrawOnce(const std::string& key, size_t bytes, int w, int h, std::vector<Part> aside,
               const std::function<SharedPixels(std::vector<std::string>&)>& draw) {
  DrawnCache& c = Cache();
  const std::string k = DrawnKey(key);
  if (auto it = c.byKey.find(k); it != c.byKey.end()) {
    for (const auto& n : it->second.panels) TracePanel(n);
    return it->second;
  }
  Drawn d;
  if (!aside.empty()) {
    d.pixels = detail::DrawAside([w, h, parts = std::move(aside)] { return DrawParts(w, h, parts); });
  } else {
    std::promise<SharedPixels> done;
    done.set_value(draw(d.panels));
    d.pixels = done.get_future().share();
  }
  if (c.bytes + bytes <= kDrawnCacheBytes) {
    c.bytes += bytes;
    c.byKey.emplace(k, d);
  }
  return d;
}

std::shared_ptr<Texture> PlaceholderTexture(std::string name, int w, int h, const Drawn& d) {
  auto t = std::make_shared<Texture>(std::move(name), w, h, d.pixels);
  t->MarkPlaceholder();
  return t;
}

}  // namespace

void Placeholders::Declare(std::string_view path, Vec2 size) { Declarations().sizes[Key(path)] = Sane(size); }

void Placeholders::DeclareSheet(std::string_view path, std::vector<std::pair<std::string, Vec2>> sprites) {
  for (auto& [n, s] : sprites) s = Sane(s);
  Declarations().sheets[Key(path)] = std::move(sprites);
}

void Placeholders::Clear() {
  Declarations().sizes.clear();
  Declarations().sheets.clear();
  PictureState() = {};
  Cache() = {};
}

void Placeholders::UsePictures(PictureTable table) {
  Cache() = {};
  PictureState().loaded = true;
  PictureState().table = std::move(table);
}

const PictureTable& Placeholders::Pictures() { return Table(); }

bool Placeholders::IsSheetDeclared(std::string_view path) {
  return Declarations().sheets.find(Key(path)) != Declarations().sheets.end();
}

bool Placeholders::IsDeclared(std::string_view path) {
  const std::string key = Key(path);
  return Declarations().sizes.count(key) > 0 || Declarations().sheets.count(key) > 0;
}

Vec2 Placeholders::DeclaredSize(std::string_view path) {
  auto it = Declarations().sizes.find(Key(path));
  return it == Declarations().sizes.end() ? Vec2(float(kDefaultSide)) : it->second;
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
  const std::string key = fmt::format("t|{}|{}x{}", name, w, h);
  std::vector<Part> aside;
  if (const PictureLook* look = LookAside(name)) aside.push_back({std::string(name), 0, 0, w, h, *look});
  const Drawn d = DrawOnce(key, size_t(w) * size_t(h) * 4, w, h, std::move(aside), [&](std::vector<std::string>& panels) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
    if (DrawStandIn({px, w, h, 0, 0, w, h}, name)) panels.emplace_back(name);
    return Ready(std::move(px));
  });
  return PlaceholderTexture(std::string(name), w, h, d);
}

std::shared_ptr<Sprite> Placeholders::MakeSprite(std::string_view path) {
  const std::string name = BaseName(path);
  return Sprite::Whole(name, MakeTexture(name, DeclaredSize(path)));
}

std::shared_ptr<SpriteSheet> Placeholders::MakeSheet(std::string_view path) {
  const std::string sheetName = BaseName(path);
  auto it = Declarations().sheets.find(Key(path));
  if (it == Declarations().sheets.end() || it->second.empty()) {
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
  std::vector<std::pair<std::string, Rect>> rects;
  std::string key = fmt::format("s|{}|{}x{}", sheetName, w, h);
  int x = 0;
  for (auto& [n, s] : it->second) {
    const int sw = int(s.x), sh = int(s.y);
    if (x + sw > w) break;
    rects.push_back({n, Rect{float(x), 0.0f, float(sw), float(sh)}});
    key += fmt::format("|{}:{}x{}", n, sw, sh);
    x += sw;
  }
  // bottom-aligned, so each rect starts at y = 0
  std::vector<Part> aside;
  for (auto& [n, r] : rects) {
    const PictureLook* look = LookAside(n);
    if (!look) {
      aside.clear();
      break;
    }
    const int sw = int(r.width), sh = int(r.height);
    aside.push_back({n, int(r.x), h - sh, sw, sh, *look});
  }
  const Drawn d = DrawOnce(key, size_t(w) * size_t(h) * 4, w, h, std::move(aside), [&](std::vector<std::string>& panels) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4, 0);
    for (auto& [n, r] : rects) {
      const int sw = int(r.width), sh = int(r.height);
      if (DrawStandIn({px, w, h, int(r.x), h - sh, sw, sh}, n)) panels.push_back(n);
    }
    return Ready(std::move(px));
  });
  auto tex = PlaceholderTexture(sheetName, w, h, d);
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (auto& [n, r] : rects) sprites.push_back(std::make_shared<Sprite>(n, tex, r));
  return std::make_shared<SpriteSheet>(sheetName, tex, std::move(sprites));
}

}  // namespace engine::render
