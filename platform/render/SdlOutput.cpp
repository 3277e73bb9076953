/*
 * Opens and owns SDL's window or offscreen surface with its renderer, and caches the textures
 * drawn through it. When Open fails part way, the destructor releases what was made so far. During
 * a frame Get, Target and Text find or create textures and stamp them with m_frame; EndFrame
 * advances that count and frees stale entries. SDL textures belong to their renderer, so
 * DropCaches runs before a renderer is destroyed. Texture pointers handed out last only until
 * their entry is swept, remade or dropped.
 */
#include "platform/render/SdlOutput.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontCache.h"

namespace engine::render::detail {
namespace {
// Measured in EndFrame calls, not in time.
constexpr uint64_t kKeepFrames = 180;
// A soft limit: the cache may grow past it between sweeps, and entries in current use are kept
// even then.
constexpr size_t kTextCacheSoftLimit = 2048;

// A display to open, or a video driver chosen by whoever started the game.
bool NamesADisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as not set.
    if (v && *v) return true;
  }
  return false;
}

// Works on a copy of the RGBA bytes and leaves alpha alone, so the shape and its soft edges
// survive in both variants.
std::vector<uint8_t> MakeVariant(const Texture& t, int variant) {
  std::vector<uint8_t> px = t.Pixels();
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (variant == kGrey) {
      const float l = 0.299f * float(px[i]) + 0.587f * float(px[i + 1]) + 0.114f * float(px[i + 2]);
      // Adding 0.5 rounds to nearest before the cast truncates: pure red gives 76.245, then
      // 76.745, stored as 76.
      const auto g = uint8_t(std::clamp(l + 0.5f, 0.0f, 255.0f));
      px[i] = px[i + 1] = px[i + 2] = g;
    } else if (variant == kSilhouette) {
      px[i] = px[i + 1] = px[i + 2] = 255;
    }
  }
  return px;
}
}  // namespace

std::unique_ptr<SdlOutput> SdlOutput::Open(bool headless, int width, int height, const std::string& title,
                                           bool vsync, std::string* error) {
  std::unique_ptr<SdlOutput> out(new SdlOutput());
  width = std::clamp(width, 1, 16384);
  height = std::clamp(height, 1, 16384);
  if (headless) {
    if (!out->MakeHeadless(width, height, error)) return nullptr;
    return out;
  }
  out->m_headless = false;
  // Without a display SDL would try every windowing system in turn, and their client
  // libraries print their own complaints; the offscreen driver draws the same frames.
  if (!NamesADisplay()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Log::Warning("Render: no display; the window is drawn off screen");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Set only after success, so the destructor quits the video subsystem only if this output
  // started it.
  out->m_videoInit = true;
  SDL_EnableScreenSaver();  // the system's sleep setting until the game asks otherwise
  out->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!out->m_window) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  out->m_renderer = SDL_CreateRenderer(out->m_window, -1, flags | SDL_RENDERER_ACCELERATED);
  // Falls back to SDL's software renderer when no accelerated one can be had.
  if (!out->m_renderer) out->m_renderer = SDL_CreateRenderer(out->m_window, -1, flags | SDL_RENDERER_SOFTWARE);
  if (!out->m_renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(out->m_renderer, SDL_BLENDMODE_BLEND);
  return out;
}

// Builds the new surface and renderer before touching the old pair, so a failed resize leaves the
// output usable as it was.
bool SdlOutput::MakeHeadless(int width, int height, std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) {
    // The message is taken before the surface is freed, as a later SDL call may replace it.
    if (error) *error = SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return false;
  }
  DropCaches();
  // The software renderer draws into the surface, so it goes first.
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  m_surface = s;
  m_renderer = r;
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  return true;
}

SdlOutput::~SdlOutput() {
  DropCaches();
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  if (m_window) SDL_DestroyWindow(m_window);
  if (m_videoInit) {
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void SdlOutput::DropCaches() {
  // Points into m_textures, so it must be forgotten before the map is cleared.
  m_lastEntry = nullptr;
  for (auto& [k, e] : m_textures) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  m_textures.clear();
  for (auto& [k, t] : m_text) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
  m_text.clear();
}

std::pair<int, int> SdlOutput::OutputSize() const {
  if (m_headless) return {m_surface ? m_surface->w : 0, m_surface ? m_surface->h : 0};
  int w = 0, h = 0;
  // Asks the renderer, not the window: on a high-DPI display the drawable can have more pixels
  // than the window's nominal size.
  if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return {w, h};
}

bool SdlOutput::Resize(int width, int height) {
  width = std::clamp(width, 1, 16384);
  height = std::clamp(height, 1, 16384);
  if (m_headless) {
    std::string err;
    if (!MakeHeadless(width, height, &err)) {
      Log::Error("Render: cannot resize the offscreen surface: {}", err);
      return false;
    }
    return true;
  }
  SDL_SetWindowSize(m_window, width, height);
  return true;
}

SDL_Texture* SdlOutput::Get(const Texture& t, int variant) {
  // A render target has no pixels to upload, so it is null until Target has made it; the variant
  // is ignored here.
  if (t.IsRenderTarget()) {
    auto it = m_textures.find({t.Id(), kPlain});
    if (it == m_textures.end()) return nullptr;
    it->second.lastUsed = m_frame;
    return it->second.texture;
  }
  if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
  // Checked before Pixels() is touched, so a window's frame skips an unfinished texture instead of
  // waiting for it.
  if (!m_waitForPixels && !m_headless && !t.PixelsReady()) return nullptr;
  if (t.Pixels().empty()) return nullptr;
  const TextureKey key{t.Id(), variant};
  if (!m_lastEntry || !(m_lastKey == key)) {
    // Keeping this address is sound because unordered_map does not move its elements when it
    // grows; only erasing them ends it.
    m_lastEntry = &m_textures[key];
    m_lastKey = key;
  }
  Entry& e = *m_lastEntry;
  e.lastUsed = m_frame;
  if (e.texture && e.version == t.Version()) return e.texture;
  // An SDL texture cannot change size, so a new size needs a new one; with the same size the
  // pixels are updated in place.
  if (e.texture && (e.width != t.Width() || e.height != t.Height())) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    e.width = t.Width();
    e.height = t.Height();
  }
  if (variant == kPlain) {
    // The pitch is in bytes: four per RGBA pixel.
    SDL_UpdateTexture(e.texture, nullptr, t.Pixels().data(), t.Width() * 4);
  } else {
    const std::vector<uint8_t> px = MakeVariant(t, variant);
    SDL_UpdateTexture(e.texture, nullptr, px.data(), t.Width() * 4);
  }
  e.version = t.Version();
  return e.texture;
}

// Makes the target on first use and again when its size changes, which loses what was drawn in it.
SDL_Texture* SdlOutput::Target(const std::shared_ptr<Texture>& t) {
  if (!t || !t->IsRenderTarget()) return nullptr;
  Entry& e = m_textures[{t->Id(), kPlain}];
  e.lastUsed = m_frame;
  if (e.texture && e.width == t->Width() && e.height == t->Height()) return e.texture;
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, t->Width(), t->Height());
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  e.width = t->Width();
  e.height = t->Height();
  // Held weakly: the cache does not keep the engine texture alive but can tell when it is gone.
  e.target = t;
  return e.texture;
}

const TextTexture* SdlOutput::Text(int pixelSize, std::string_view text) {
  auto it = m_text.find(TextLookup{pixelSize, text});
  if (it != m_text.end()) {
    it->second.lastUsed = m_frame;
    // A failed rendering is cached as a null texture, so the same text is not tried again on each
    // draw.
    return it->second.texture ? &it->second : nullptr;
  }
  TextTexture tt;
  tt.lastUsed = m_frame;
  if (TTF_Font* f = FontAt(pixelSize)) {
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string line(text);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
      tt.texture = SDL_CreateTextureFromSurface(m_renderer, s);
      tt.width = s->w;
      tt.height = s->h;
      SDL_FreeSurface(s);
      if (tt.texture) SDL_SetTextureBlendMode(tt.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto [pos, ok] = m_text.emplace(TextKey{pixelSize, std::string(text)}, tt);
  return pos->second.texture ? &pos->second : nullptr;
}

void SdlOutput::EndFrame() {
  ++m_frame;
  // Sweeps run every 30th frame. A texture last used in frame 10 survives the sweep at 180 (age
  // 170) and goes at 210 (age 200).
  if (m_frame % 30 != 0) return;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    const Entry& e = it->second;
    // What was drawn into a target cannot be uploaded again, so it stays while its engine texture
    // lives, however long unused. Other entries hold an empty weak pointer, which counts as
    // expired, and go by age alone.
    const bool targetAlive = !e.target.expired();
    if (!targetAlive && m_frame - e.lastUsed > kKeepFrames) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      if (&it->second == m_lastEntry) m_lastEntry = nullptr;
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
  // Above the limit only text from the last two frames stays. The count has already advanced, so
  // text drawn in the frame just ended has age 1.
  const uint64_t keep = m_text.size() > kTextCacheSoftLimit ? 2 : kKeepFrames;
  for (auto it = m_text.begin(); it != m_text.end();) {
    if (m_frame - it->second.lastUsed > keep) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_text.erase(it);
    } else {
      ++it;
    }
  }
}

// Call it before Present, after which SDL no longer guarantees the back buffer's contents.
bool SdlOutput::Read(Image& out) {
  SDL_SetRenderTarget(m_renderer, nullptr);
  auto [w, h] = OutputSize();
  if (w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  out.rgb.assign(size_t(w) * size_t(h) * 3, 0);
  // Rows are packed without padding, so the pitch is w * 3, matching the buffer sized above.
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), w * 3) != 0) {
    Log::Error("Render: cannot read the frame: {}", SDL_GetError());
    out = Image{};
    return false;
  }
  return true;
}

// Headless there is nothing to show: the drawing is already in the surface.
void SdlOutput::Present() {
  if (!m_headless && m_renderer) SDL_RenderPresent(m_renderer);
}

}  // namespace engine::render::detail
