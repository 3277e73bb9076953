// Finding and opening the font, and drawing text onto plain pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/FontAside.h"
#include "platform/render/FontCache.h"
#include "platform/render/FontFile.h"
#include "platform/render/Text.h"

namespace engine::render {
namespace fs = std::filesystem;

namespace {
constexpr const char* kDebianFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// What text drawing keeps between calls: the chosen path, one face per pixel size and the measured
// advances. No lock guards it, so it stays on the main thread and the worker hands its face over
// through the future.
struct FontState {
  std::string setPath;
  std::string path;
  bool searched = false;
  bool warned = false;
  std::map<int, TTF_Font*> faces;
  std::unordered_map<uint64_t, float> advances;
  std::shared_future<TTF_Font*> aside;  // the first face, opened on another thread

  ~FontState() { CloseAll(); }
  // Blocks until the worker is done, then clears the future so the face is taken once. A null
  // result adds nothing, and FontAt then opens that size itself.
  void TakeAside() {
    if (!aside.valid()) return;
    if (TTF_Font* f = aside.get()) faces.emplace(detail::kAsideSize, f);
    aside = {};
  }
  void CloseAll() {
    // Taken first so that the worker has finished and its face is closed with the others.
    TakeAside();
    // Once SDL_ttf has shut down its faces can no longer be closed, so at exit they are just
    // forgotten.
    if (TTF_WasInit()) {
      for (auto& [px, f] : faces) TTF_CloseFont(f);
    }
    faces.clear();
    advances.clear();
  }
};

FontState& State() {
  static FontState s;
  return s;
}

// The face opening aside, for other threads to wait on.
struct AsideWait {
  // Guards the second copy of the future, which lets other threads wait without touching
  // FontState.
  std::mutex lock;
  std::shared_future<TTF_Font*> opening;
};
AsideWait& Aside() {
  static AsideWait a;
  return a;
}

// Best file under the folders: the CJK collection first, any CJK face next, then a
// Latin sans face, so at least the Latin languages draw.
std::string SearchFolders() {
  const char* home = std::getenv("HOME");
  std::vector<fs::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (home && *home) roots.push_back(fs::path(home) / ".local/share/fonts");
  // Lower ranks are better and 100 means not a font. The strict comparison below keeps the first
  // file found among equals: DejaVuSans.ttf (3) gives way to a later CJK face (2), but not to
  // another .ttf (4).
  int bestRank = 100;
  std::string best;
  for (const auto& root : roots) {
    std::error_code ec;
    // An error ends the walk of this root, for instance when it does not exist, and the next root
    // is still tried.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      int rank = 100;
      if (name == "NotoSansCJK-Regular.ttc") rank = 0;
      else if (name.find("SansCJK") != std::string::npos && name.find("Regular") != std::string::npos) rank = 1;
      else if (name.find("CJK") != std::string::npos) rank = 2;
      else if (name == "DejaVuSans.ttf") rank = 3;
      else if (name.ends_with(".ttf") || name.ends_with(".otf")) rank = 4;
      if (rank < bestRank) {
        bestRank = rank;
        best = it->path().string();
      }
    }
  }
  return best;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error("Text: SDL_ttf does not start: {}", TTF_GetError());
    return false;
  }
  return true;
}

// Tries the path from SetPath, then WF_FONT, then the usual CJK file, then the folders. A set path
// is not checked here, so a wrong one shows up when FontAt opens it. The answer, even an empty
// one, is kept until SetPath, so a failed search is not repeated for each text.
const std::string& ResolvedPath() {
  FontState& s = State();
  if (!s.searched) {
    s.searched = true;
    std::error_code ec;
    const char* env = std::getenv("WF_FONT");
    if (!s.setPath.empty()) s.path = s.setPath;
    else if (env && *env && fs::is_regular_file(env, ec)) s.path = env;
    else if (fs::is_regular_file(kDebianFont, ec)) s.path = kDebianFont;
    else s.path = SearchFolders();
    if (s.path.empty() && !s.warned) {
      s.warned = true;
      Log::Warning("Text: no font file found; text is not drawn");
    }
  }
  return s.path;
}
}  // namespace

namespace detail {

void WaitForFontAside() {
  std::shared_future<TTF_Font*> f;
  {
    // The lock covers just the copy; waiting happens outside it, so a slow opening does not hold
    // up others that need the lock.
    std::lock_guard hold(Aside().lock);
    f = Aside().opening;
  }
  if (f.valid()) f.wait();
}

// The face stays owned by FontState and is gone after SetPath, so callers should not keep it.
// Failures are not stored: a later call tries again, but the warning comes once.
TTF_Font* FontAt(int px) {
  FontState& s = State();
  // Before the lookup, so a face opened aside at this size is found instead of being opened twice.
  s.TakeAside();
  if (auto it = s.faces.find(px); it != s.faces.end()) return it->second;
  const std::string& path = ResolvedPath();
  if (path.empty() || !EnsureTtf()) return nullptr;
  TTF_Font* f = OpenFontFace(path, px, 0);
  if (!f) {
    if (!s.warned) {
      s.warned = true;
      Log::Warning("Text: cannot open {}: {}", path, TTF_GetError());
    }
    return nullptr;
  }
  s.faces.emplace(px, f);
  return f;
}

float Advance(int px, char32_t cp) {
  FontState& s = State();
  // Size in the high half, code point in the low: size 32 and 'A' (0x41) make 0x2000000041.
  const uint64_t key = (uint64_t(uint32_t(px)) << 32) | uint32_t(cp);
  if (auto it = s.advances.find(key); it != s.advances.end()) return it->second;
  float adv = 0.0f;
  if (TTF_Font* f = FontAt(px)) {
    int minx, maxx, miny, maxy, a = 0;
    if (TTF_GlyphMetrics32(f, uint32_t(cp), &minx, &maxx, &miny, &maxy, &a) == 0) adv = float(a);
  }
  // A missing face or glyph metric is stored as 0 too and stays so until CloseAll empties the
  // table.
  s.advances.emplace(key, adv);
  return adv;
}

// Needs i < s.size(). Each path moves i by at least one byte, so loops over a string end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // n is the number of continuation bytes to follow; -1 marks a byte that cannot start a sequence.
  int n = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (n < 0) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for n of 1, 2 or 3. E4 B8 AD goes
  // 0x4, 0x138, 0x4E2D.
  char32_t cp = b0 & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    if (!cont(i + size_t(k))) {
      // Skips just the bytes that fitted, so the one that broke the sequence is read afresh: E4 B8
      // 41 gives U+FFFD and then 'A'.
      i += size_t(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
  }
  i += size_t(n) + 1;
  // Rejects values written with more bytes than they need, such as C1 81 for 0x41; surrogates and
  // values past U+10FFFF go the same way below.
  const bool overlong = (n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void OpenFontAside() {
  FontState& s = State();
  if (s.searched || s.aside.valid()) return;
  // A search of the font folders, and its warning, waits for the first text.
  std::error_code ec;
  const char* env = std::getenv("WF_FONT");
  // Mirrors the order in ResolvedPath, so that the call below finds a file before it would reach
  // SearchFolders.
  if (s.setPath.empty() && !(env && *env && fs::is_regular_file(env, ec)) && !fs::is_regular_file(kDebianFont, ec)) {
    return;
  }
  const std::string& path = ResolvedPath();
  // SDL_ttf is started here, before the worker exists, so the worker never has to initialise it.
  // The lambda copies the path rather than reading FontState from another thread.
  if (path.empty() || !EnsureTtf()) return;
  // Sized and shaped once there too: the first shaping of a face builds its tables.
  s.aside = std::async(std::launch::async, [path] {
    TTF_Font* f = OpenFontFace(path, kAsideSize, 0);
    int w = 0, h = 0;
    if (f) TTF_SizeUTF8(f, " ", &w, &h);
    return f;
  }).share();
  std::lock_guard hold(Aside().lock);
  Aside().opening = s.aside;
}

}  // namespace detail

std::string Fonts::Path() { return ResolvedPath(); }

// CloseAll comes first: it waits for a worker still opening the old font and drops advances
// measured with it. Clearing the flags makes the next use resolve the path again and lets the new
// font give its own warning.
void Fonts::SetPath(std::string path) {
  FontState& s = State();
  s.CloseAll();
  s.setPath = std::move(path);
  s.path.clear();
  s.searched = false;
  s.warned = false;
}

bool Fonts::Available() { return detail::FontAt(detail::kAsideSize) != nullptr; }

// Rounds to the nearest whole size within 1 to 512, so 17.6 gives 18 and 0 gives 1. NaN and
// infinity are caught first because lround has no meaningful result for them.
int Fonts::PixelSize(float size) {
  if (!std::isfinite(size)) return 1;
  return std::clamp(int(std::lround(size)), 1, 512);
}

float Fonts::LineHeight(float size) {
  TTF_Font* f = detail::FontAt(PixelSize(size));
  // Without a font the pixel size stands in, so layouts keep a sensible line height.
  return f ? float(TTF_FontLineSkip(f)) : float(PixelSize(size));
}

float Fonts::Ascent(float size) {
  TTF_Font* f = detail::FontAt(PixelSize(size));
  return f ? float(TTF_FontAscent(f)) : float(PixelSize(size));
}

// Adds up the cached advances one code point at a time, with no kerning between neighbours.
float Fonts::Measure(std::string_view plain, float size) {
  const int px = PixelSize(size);
  float w = 0.0f;
  for (size_t i = 0; i < plain.size();) w += detail::Advance(px, detail::NextCodePoint(plain, i));
  return w;
}

// Blends the laid-out text into a top-down RGBA buffer with (x, y) as the layout's top-left. A
// buffer whose size does not match width and height is left untouched, and pixels falling outside
// are clipped.
void Fonts::DrawInto(std::vector<uint8_t>& rgba, int width, int height, const TextLayout& layout, int x, int y) {
  if (rgba.size() != size_t(width) * size_t(height) * 4) return;
  TTF_Font* f = detail::FontAt(layout.pixelSize);
  if (!f) return;
  for (size_t li = 0; li < layout.lines.size(); ++li) {
    // Rounded from the line number rather than summed, so errors do not build up: a step of 18.4
    // gives 0, 18, 37, 55.
    const int top = y + int(std::lround(float(li) * layout.lineStep));
    for (const auto& span : layout.lines[li].spans) {
      if (span.text.empty()) continue;
      // Drawn in white because just the alpha is used, as coverage; the colour comes from the
      // span's tint.
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, span.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      // RGBA32 fixes the byte order in memory on any endianness, so byte 3 below is the alpha.
      SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
      if (!c) continue;
      const Rgba8 tint = ToRgba8(span.color);
      const int left = x + int(std::lround(span.x));
      SDL_LockSurface(c);
      for (int sy = 0; sy < c->h; ++sy) {
        const int dy = top + sy;
        if (dy < 0 || dy >= height) continue;
        const auto* row = static_cast<const uint8_t*>(c->pixels) + size_t(sy) * size_t(c->pitch);
        for (int sx = 0; sx < c->w; ++sx) {
          const int dx = left + sx;
          if (dx < 0 || dx >= width) continue;
          // Coverage 128 with a tint alpha of 128 gives 64. Over an opaque pixel the result stays
          // opaque: 64 + 255 * 191 / 255 = 255.
          const unsigned a = unsigned(row[sx * 4 + 3]) * tint.a / 255u;
          if (a == 0) continue;
          uint8_t* d = rgba.data() + (size_t(dy) * size_t(width) + size_t(dx)) * 4;
          d[0] = uint8_t((tint.r * a + d[0] * (255u - a)) / 255u);
          d[1] = uint8_t((tint.g * a + d[1] * (255u - a)) / 255u);
          d[2] = uint8_t((tint.b * a + d[2] * (255u - a)) / 255u);
          d[3] = uint8_t(a + d[3] * (255u - a) / 255u);
        }
      }
      SDL_UnlockSurface(c);
      SDL_FreeSurface(c);
    }
  }
}

}  // namespace engine::render
