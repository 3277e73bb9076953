// The colour picture font: pictures for stand-in sprites, rendered once and kept (from any
// thread: stand-ins are drawn on workers).
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/render/FontAside.h"
#include "platform/render/FontFile.h"
#include "platform/render/StandInWorkers.h"
#include "platform/render/Text.h"

namespace engine::render {
namespace fs = std::filesystem;

namespace {
constexpr const char* kDebianPictureFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font holds one bitmap size; other sizes fail to open.
constexpr int kPictureFontSize = 109;

// The face that renders is used under the lock (drawing jobs run on worker threads);
// a second face of the same file answers glyph look-ups on the main thread meanwhile.
struct PictureFontState {
  std::string setPath;
  std::mutex lock;
  std::atomic<int> opened{kNotYet};
  TTF_Font* font = nullptr;
  TTF_Font* query = nullptr;
  std::map<std::u32string, PictureImage> cache;

  static constexpr int kNotYet = 0, kOpen = 1, kNone = 2;

  ~PictureFontState() { Close(); }
  void Close() {
    if (TTF_WasInit()) {
      if (font) TTF_CloseFont(font);
      if (query) TTF_CloseFont(query);
    }
    font = query = nullptr;
    opened = kNotYet;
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

// Under the lock.
void OpenLocked(PictureFontState& s) {
  if (s.opened != PictureFontState::kNotYet) return;
  s.opened = PictureFontState::kNone;
  const std::string path = ChosenPath();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Log::Warning("Pictures: no picture font at {}; stand-in sprites show their names", path);
    return;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Warning("Pictures: SDL_ttf does not start: {}", TTF_GetError());
    return;
  }
  detail::WaitForFontAside();
  s.font = detail::OpenFontFace(path, kPictureFontSize, 0);
  s.query = s.font ? detail::OpenFontFace(path, kPictureFontSize, 0) : nullptr;
  if (!s.query) {
    Log::Warning("Pictures: cannot open {}: {}; stand-in sprites show their names", path, TTF_GetError());
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    return;
  }
  // Shape once on this (the main) thread: the text library makes its shared tables on
  // first use and frees them in an exit handler, which must be registered before the
  // drawing workers exist so that it runs after they have stopped.
  int w = 0, h = 0;
  TTF_SizeUTF8(s.query, " ", &w, &h);
  s.opened = PictureFontState::kOpen;
}

bool Opened() {
  PictureFontState& s = State();
  if (s.opened == PictureFontState::kNotYet) {
    std::lock_guard hold(s.lock);
    OpenLocked(s);
  }
  return s.opened == PictureFontState::kOpen;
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

ENGINE_STATICS_RESET([] {
  std::lock_guard hold(State().lock);
  State().cache.clear();
});

std::string Fonts::PicturePath() { return Opened() ? ChosenPath() : std::string(); }

void Fonts::SetPicturePath(std::string path) {
  detail::WaitForDrawingAside();  // no job may draw with the face being closed
  PictureFontState& s = State();
  std::lock_guard hold(s.lock);
  s.Close();
  s.setPath = std::move(path);
}

bool Fonts::PicturesAvailable() { return Opened(); }

bool Fonts::PictureProvided(std::u32string_view codePoints) {
  if (codePoints.empty() || !Opened()) return false;
  return TTF_GlyphIsProvided32(State().query, uint32_t(codePoints.front())) != 0;
}

PictureImage Fonts::RenderPicture(std::u32string_view codePoints) {
  PictureFontState& s = State();
  if (codePoints.empty()) return {};
  std::lock_guard hold(s.lock);
  const std::u32string key(codePoints);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  OpenLocked(s);
  PictureImage img;
  if (TTF_Font* f = s.font; f && TTF_GlyphIsProvided32(f, uint32_t(codePoints.front()))) {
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
