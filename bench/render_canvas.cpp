// A canvas-like frame of 500 textured quads and 100 text runs on the offscreen renderer:
// through the render module (overlay, Painter, cached text) against the same SDL calls
// issued directly. BM_CanvasRatio reports api_over_direct (target: at most 2).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlOutput.h"
#include "platform/render/Text.h"

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kW = 1280, kH = 720;
constexpr int kQuads = 500, kTexts = 100;
constexpr float kTextSize = 24.0f;

struct Item {
  Rect dst;
  Rect uv;
  Color tint;
};

struct Canvas {
  std::shared_ptr<Texture> atlas;
  std::vector<Item> quads;
  std::vector<std::string> texts;
  std::vector<Vec2> textAt;

  Canvas() {
    // A 256 x 256 atlas of 4 x 4 tiles of 64 pixels.
    std::vector<uint8_t> px(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        // Rows are 256 pixels of 4 bytes, so pixel (1, 2) starts at byte (2 * 256 + 1) * 4 = 2052.
        uint8_t* p = px.data() + (size_t(y) * 256 + size_t(x)) * 4;
        p[0] = uint8_t(x);
        p[1] = uint8_t(y);
        p[2] = uint8_t((x / 64 + y / 64) * 32);
        p[3] = (x % 64 < 4 || y % 64 < 4) ? 128 : 255;
      }
    atlas = std::make_shared<Texture>("atlas", 256, 256, std::move(px));
    for (int i = 0; i < kQuads; ++i) {
      const int tile = i % 16;
      const Rect uv{float(tile % 4) * 0.25f, float(tile / 4) * 0.25f, 0.25f, 0.25f};
      // The remainders keep each 64-unit quad inside the canvas: quad 17 shows tile 1 at x = 901
      // and y = 1649 % 656 = 337.
      const Rect dst{float((i * 53) % (kW - 64)), float((i * 97) % (kH - 64)), 64.0f, 64.0f};
      quads.push_back({dst, uv, Color{1.0f, 1.0f - float(i % 5) * 0.1f, 1.0f, 1.0f}});
    }
    for (int i = 0; i < kTexts; ++i) {
      texts.push_back(fmt::format("Item {} スコア {}", i, i * 37));
      textAt.push_back({float((i * 131) % (kW - 300)), float((i * 29) % (kH - 40))});
    }
  }
};

void Silence() {
  Log::SetEcho(false);
}

// Through the engine: a frame step whose phase 13 draws one overlay.
struct ApiFrame {
  // Declared first, so the engine is constructed before the canvas makes its texture and destroyed
  // after it.
  Engine engine;
  Canvas canvas;
  TextStyle style;
  ApiFrame() {
    RenderSystem::Get().Open(true, kW, kH, "bench");
    RenderSystem::Get().SetAlwaysDraw(true);
    style.size = kTextSize;
    // The callback reads the canvas and style through this, so the object has to stay at one
    // address while frames can run it.
    Overlays::Add(0, [this](Painter& p) {
      for (const Item& q : canvas.quads) p.DrawTexture(*canvas.atlas, q.dst, q.uv, q.tint);
      for (size_t i = 0; i < canvas.texts.size(); ++i) {
        p.DrawText(canvas.texts[i], Rect{canvas.textAt[i].x, canvas.textAt[i].y, 300.0f, 40.0f}, style);
      }
    });
    // One frame is drawn here, ahead of any timed loop, so first-draw work such as filling the
    // text cache stays out of the figures.
    Run();
  }
  void Run() {
    engine.Step(1.0f / 30);
    // SDL may hold draw calls in a queue; the flush makes those left run inside the timed call.
    SDL_RenderFlush(RenderSystem::Get().Output()->Renderer());
  }
};

// The same SDL calls by hand: one texture, text textures made beforehand.
struct DirectFrame {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* atlas = nullptr;
  std::vector<SDL_Texture*> text;
  std::vector<SDL_FRect> textDst;
  std::vector<SDL_Rect> src;
  std::vector<SDL_FRect> dst;
  std::vector<SDL_Color> tint;
  TTF_Font* font = nullptr;

  explicit DirectFrame(const Canvas& c) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_UpdateTexture(atlas, nullptr, c.atlas->Pixels().data(), 256 * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    for (const Item& q : c.quads) {
      // The module's rectangles measure y from the bottom and SDL's from the top, so both are
      // flipped: uv y 0 with height 0.25 gives source row 192, and a quad at y 0 gives 720 - 0 -
      // 64 = 656.
      src.push_back({int(q.uv.x * 256), int((1.0f - q.uv.y - q.uv.height) * 256), 64, 64});
      dst.push_back({q.dst.x, float(kH) - q.dst.y - q.dst.height, q.dst.width, q.dst.height});
      const Rgba8 t = ToRgba8(q.tint);
      tint.push_back({t.r, t.g, t.b, t.a});
    }
    // Nothing in this struct starts SDL_ttf, so an ApiFrame has to be alive before it is built.
    font = TTF_OpenFontIndex(Fonts::Path().c_str(), Fonts::PixelSize(kTextSize), 0);
    for (size_t i = 0; i < c.texts.size(); ++i) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, c.texts[i].c_str(), SDL_Color{255, 255, 255, 255});
      text.push_back(SDL_CreateTextureFromSurface(renderer, s));
      // The text keeps its own pixel size, unstretched, with its top left at that of the
      // 40-unit-high text box: y 0 lands on 680.
      textDst.push_back({c.textAt[i].x, float(kH) - c.textAt[i].y - 40.0f, float(s->w), float(s->h)});
      SDL_FreeSurface(s);
    }
  }
  ~DirectFrame() {
    // Textures belong to the renderer and go before it; the renderer draws into the surface, which
    // goes after it.
    for (auto* t : text) SDL_DestroyTexture(t);
    SDL_DestroyTexture(atlas);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (font) TTF_CloseFont(font);
  }
  void Run() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < dst.size(); ++i) {
      // The modulation is state of the one shared atlas, so it is set again before each copy;
      // otherwise a quad would take the tint of the one before.
      SDL_SetTextureColorMod(atlas, tint[i].r, tint[i].g, tint[i].b);
      SDL_SetTextureAlphaMod(atlas, tint[i].a);
      SDL_RenderCopyExF(renderer, atlas, &src[i], &dst[i], 0.0, nullptr, SDL_FLIP_NONE);
    }
    for (size_t i = 0; i < text.size(); ++i) {
      SDL_SetTextureColorMod(text[i], 255, 255, 255);
      SDL_SetTextureAlphaMod(text[i], 255);
      SDL_RenderCopyF(renderer, text[i], nullptr, &textDst[i]);
    }
    SDL_RenderFlush(renderer);
  }
};

void BM_CanvasThroughApi(benchmark::State& state) {
  Silence();
  ApiFrame api;
  for (auto _ : state) api.Run();
}
BENCHMARK(BM_CanvasThroughApi)->Unit(benchmark::kMillisecond);

void BM_CanvasDirectSdl(benchmark::State& state) {
  Silence();
  ApiFrame api;  // for the font and the canvas data
  DirectFrame direct(api.canvas);
  for (auto _ : state) direct.Run();
}
BENCHMARK(BM_CanvasDirectSdl)->Unit(benchmark::kMillisecond);

void BM_CanvasRatio(benchmark::State& state) {
  Silence();
  ApiFrame api;
  DirectFrame direct(api.canvas);
  using Clock = std::chrono::steady_clock;
  Clock::duration apiTime{}, directTime{};
  // Both frames run in each iteration, so the benchmark's own time covers the pair, and a slow
  // spell of the machine tends to touch both sides.
  for (auto _ : state) {
    auto t0 = Clock::now();
    api.Run();
    auto t1 = Clock::now();
    direct.Run();
    auto t2 = Clock::now();
    apiTime += t1 - t0;
    directTime += t2 - t1;
  }
  // The ratio is of summed times, so longer frames weigh more: 300 ms against 200 ms gives 1.5.
  // With no measured direct time it is 0.0.
  state.counters["api_over_direct"] =
      directTime.count() > 0 ? double(apiTime.count()) / double(directTime.count()) : 0.0;
}
BENCHMARK(BM_CanvasRatio)->Unit(benchmark::kMillisecond);

}  // namespace
