// The colour picture font: pictures for stand-in sprites, rendered once and kept.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/Text.h"

namespace engine::render {
namespace fs = std::filesystem;

namespace {
constexpr const char* kDebianPictureFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font holds one bitmap size; other sizes fail to open.
constexpr int kPictureFontSize = 109;

struct PictureFontState {
  std::string setPath;
  bool opened = false;
  TTF_Font* font = nullptr;
  std::map<std::u32string, PictureImage> cache;

  ~PictureFontState() { Close(); }
  void Close() {
    if (font && TTF_WasInit()) TTF_CloseFont(font);
    font = nullptr;
    opened = false;
    cache.clear();
  }
};

PictureFontState& State() {
  static PictureFontState s;
  return s;
}

std::string ChosenPath() {
  const PictureFontState& s = State();
  if (!s.setPath.empty()) return s.setPath;
  if (const char* env = std::getenv("WF_PICTURE_FONT"); env && *env) return env;
  return kDebianPictureFont;
}

TTF_Font* Font() {
  PictureFontState& s = State();
  if (s.opened) return s.font;
  s.opened = true;
  const std::string path = ChosenPath();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Log::Warning("Pictures: no picture font at {}; stand-in sprites show their names", path);
    return nullptr;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning("Pictures: SDL_ttf does not start: {}", TTF_GetError());
    return nullptr;
  }
  s.font = TTF_OpenFont(path.c_str(), kPictureFontSize);
  if (!s.font) Log::Warning("Pictures: cannot open {}: {}; stand-in sprites show their names", path, TTF_GetError());
  return s.font;
}

std::string Utf8(std::u32string_view cps) {
  std::string out;
  for (char32_t c : cps) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The drawn part only, so pictures centre on what a player sees.
PictureImage Cropped(const SDL_Surface* c) {
  int x0 = c->w, y0 = c->h, x1 = -1, y1 = -1;
  for (int y = 0; y < c->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(c->pixels) + size_t(y) * size_t(c->pitch);
    for (int x = 0; x < c->w; ++x) {
      if (row[x * 4 + 3] < 8) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  PictureImage img;
  if (x1 < x0) return img;
  img.width = x1 - x0 + 1;
  img.height = y1 - y0 + 1;
  img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
  for (int y = 0; y < img.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(c->pixels) + size_t(y + y0) * size_t(c->pitch);
    std::copy_n(row + x0 * 4, img.width * 4, img.rgba.data() + size_t(y) * size_t(img.width) * 4);
  }
  return img;
}
}  // namespace

ENGINE_STATICS_RESET([] { State().cache.clear(); });

std::string Fonts::PicturePath() { return Font() ? ChosenPath() : std::string(); }

void Fonts::SetPicturePath(std::string path) {
  State().Close();
  State().setPath = std::move(path);
}

bool Fonts::PicturesAvailable() { return Font() != nullptr; }

PictureImage Fonts::RenderPicture(std::u32string_view codePoints) {
  PictureFontState& s = State();
  if (codePoints.empty()) return {};
  const std::u32string key(codePoints);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  PictureImage img;
  if (TTF_Font* f = Font(); f && TTF_GlyphIsProvided32(f, uint32_t(codePoints.front()))) {
    if (SDL_Surface* r = TTF_RenderUTF8_Blended(f, Utf8(codePoints).c_str(), SDL_Color{255, 255, 255, 255})) {
      if (SDL_Surface* c = SDL_ConvertSurfaceFormat(r, SDL_PIXELFORMAT_RGBA32, 0)) {
        SDL_LockSurface(c);
        img = Cropped(c);
        SDL_UnlockSurface(c);
        SDL_FreeSurface(c);
      }
      SDL_FreeSurface(r);
    }
  }
  s.cache.emplace(key, img);
  return img;
}

}  // namespace engine::render
