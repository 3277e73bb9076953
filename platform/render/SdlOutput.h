#pragma once
// The SDL side of drawing: a window with SDL's renderer, or SDL's software renderer
// over an offscreen surface; and the caches of backend textures made from engine
// textures and text. Internal to the render module.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace engine::render::detail {

enum Variant : int { kPlain = 0, kGrey = 1, kSilhouette = 2 };

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  uint64_t lastUsed = 0;
};

class SdlOutput {
 public:
  // Null (and the reason in *error) when SDL cannot give a renderer.
  static std::unique_ptr<SdlOutput> Open(bool headless, int width, int height, const std::string& title, bool vsync,
                                         std::string* error);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  bool Headless() const { return m_headless; }
  SDL_Renderer* Renderer() const { return m_renderer; }
  SDL_Window* Window() const { return m_window; }
  // Drawable size in pixels, as it is now.
  std::pair<int, int> OutputSize() const;
  // Headless: a new surface of that size (backend textures are made again);
  // windowed: the window is resized.
  bool Resize(int width, int height);

  // Backend texture of an engine texture (uploaded again when its pixels changed);
  // null for an empty texture, and in a window's frame for one whose pixels are still
  // being drawn elsewhere (uploaded once ready; a captured frame waits for them).
  // Render targets give their target texture.
  SDL_Texture* Get(const Texture& t, int variant = kPlain);
  void WaitForPixels(bool wait) { m_waitForPixels = wait; }
  SDL_Texture* Target(const std::shared_ptr<Texture>& t);
  // White text of one line at that pixel size; null when it cannot be drawn.
  const TextTexture* Text(int pixelSize, std::string_view text);

  // Frees what was not used for a while.
  void EndFrame();
  // The whole screen (current render target reset to it) as RGB24.
  bool Read(Image& out);
  void Present();
  uint64_t Frame() const { return m_frame; }
  // Buffers a draw fills and hands to SDL at once, kept so that drawing allocates nothing.
  std::vector<SDL_Vertex>& VertexScratch() { return m_vertexScratch; }
  std::vector<int>& IndexScratch() { return m_indexScratch; }
  std::vector<Rect>& ClipScratch() { return m_clipScratch; }
  std::vector<float>& AlphaScratch() { return m_alphaScratch; }

 private:
  SdlOutput() = default;
  void DropCaches();
  bool MakeHeadless(int width, int height, std::string* error);

  // Found by hash, without a key built per draw.
  struct TextureKey {
    uint64_t id;
    int variant;
    bool operator==(const TextureKey&) const = default;
  };
  struct TextureKeyHash {
    size_t operator()(const TextureKey& k) const noexcept {
      return std::hash<uint64_t>{}(k.id * 4 + uint64_t(unsigned(k.variant)));
    }
  };
  struct TextKey {
    int size;
    std::string text;
  };
  struct TextLookup {
    int size;
    std::string_view text;
  };
  struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(const TextLookup& k) const noexcept {
      return std::hash<std::string_view>{}(k.text) ^ (size_t(unsigned(k.size)) * 0x9e3779b97f4a7c15ull);
    }
    size_t operator()(const TextKey& k) const noexcept { return (*this)(TextLookup{k.size, k.text}); }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextLookup View(const TextKey& k) { return {k.size, k.text}; }
    static TextLookup View(const TextLookup& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const noexcept {
      return View(a).size == View(b).size && View(a).text == View(b).text;
    }
  };

  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    std::weak_ptr<Texture> target;  // render targets live as long as their texture
    int width = 0, height = 0;
  };

  bool m_headless = true;
  bool m_waitForPixels = true;
  bool m_videoInit = false;
  SDL_Window* m_window = nullptr;
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::unordered_map<TextureKey, Entry, TextureKeyHash> m_textures;
  // The entry the last Get found (draws often repeat a texture); forgotten when entries go.
  TextureKey m_lastKey{0, -1};
  Entry* m_lastEntry = nullptr;
  std::unordered_map<TextKey, TextTexture, TextKeyHash, TextKeyEqual> m_text;
  uint64_t m_frame = 0;
  std::vector<SDL_Vertex> m_vertexScratch;
  std::vector<int> m_indexScratch;
  std::vector<Rect> m_clipScratch;
  std::vector<float> m_alphaScratch;
};

}  // namespace engine::render::detail
