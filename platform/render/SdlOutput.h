#pragma once
// The SDL side of drawing: a window with SDL's renderer, or SDL's software renderer
// over an offscreen surface; and the caches of backend textures made from engine
// textures and text. Internal to the render module.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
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
  const TextTexture* Text(int pixelSize, const std::string& text);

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
  std::map<std::pair<uint64_t, int>, Entry> m_textures;
  std::unordered_map<std::string, TextTexture> m_text;  // key: size '\n' text
  uint64_t m_frame = 0;
  std::vector<SDL_Vertex> m_vertexScratch;
  std::vector<int> m_indexScratch;
  std::vector<Rect> m_clipScratch;
  std::vector<float> m_alphaScratch;
};

}  // namespace engine::render::detail
