// A frame of a design canvas with 500 images and 100 texts on the offscreen renderer,
// against the same draw calls issued straight to SDL on the same renderer.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/FontCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlOutput.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace engine;

// The cells count y upwards from the bottom edge, and BM_SdlDirect subtracts them from kH to get
// SDL's downward y, so kH must stay the height the backend was opened with.
constexpr int kW = 2048, kH = 1152;
// Image i takes texture i % 5, so two images drawn in a row never share a texture.
constexpr int kImages = 500, kTexts = 100, kTextures = 5;
constexpr float kTextSize = 24.0f;

// Builds one opaque 64 x 64 RGBA tile. The channel sums fit a byte for the indices in use: i = 4
// gives 160, 80, 170. From i = 7 on they would wrap, as 200 - 210 is -10, stored as 246.
std::shared_ptr<render::Texture> Solid(int i) {
  std::vector<uint8_t> px(64 * 64 * 4);
  for (size_t p = 0; p < px.size(); p += 4) {
    px[p] = uint8_t(40 * i);
    px[p + 1] = uint8_t(200 - 30 * i);
    px[p + 2] = uint8_t(90 + 20 * i);
    px[p + 3] = 255;
  }
  return std::make_shared<render::Texture>("tile" + std::to_string(i), 64, 64, px);
}

std::string Label(int i) { return "Label " + std::to_string(i) + " ラベル"; }

// Cells of a 25 x 20 grid for the images and a 10 x 10 grid for the texts.
Rect ImageCell(int i) { return {float(i % 25) * 80.0f + 8.0f, float(i / 25) * 56.0f + 8.0f, 64.0f, 44.0f}; }
// The remainder picks the column and the integer quotient the row: text 37 is column 7, row 3, so
// x = 1420 and y = 360.
Rect TextCell(int i) { return {float(i % 10) * 200.0f + 20.0f, float(i / 10) * 110.0f + 30.0f, 180.0f, 40.0f}; }

// The engine member exists before the constructor body opens the backend, and one step runs before
// a benchmark uses either. Each benchmark declares its Headless first, so it is destroyed after
// the sprites and lists that follow it.
struct Headless {
  Engine engine;
  Headless() {
    Log::SetEcho(false);
    render::Backend::Open(true, kW, kH);
    engine.Step(1.0f / 30);
  }
};

// Images are added before texts, the order in which BM_SdlDirect draws them too. The vector must
// hold at least kTextures sprites, since it is indexed by i % kTextures.
void BuildCanvas(std::vector<std::shared_ptr<render::Sprite>>& sprites) {
  Node* root = Node::Create("Canvas");
  root->Add<ui::CanvasFit>()->SetDesign(ui::kDesignSize);
  root->Add<ui::Canvas>();
  auto place = [&](const char* name, Rect cell) {
    Node* n = Node::Create(name, root);
    auto r = n->Add<ui::RectLayout>();
    // With anchors and pivot at zero, the cell's position and size go in unchanged.
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetSizeDelta(cell.Size());
    r->SetAnchoredPosition(cell.Position());
    return n;
  };
  for (int i = 0; i < kImages; ++i) {
    auto img = place("image", ImageCell(i))->Add<ui::Image>();
    img->SetSprite(sprites[size_t(i % kTextures)]);
    // BM_SdlDirect matches this alpha with 230, which is 0.9 * 255 = 229.5 rounded up.
    img->SetColor(Color{1, 1, 1, 0.9f});
  }
  for (int i = 0; i < kTexts; ++i) {
    auto t = place("text", TextCell(i))->Add<ui::Text>();
    t->SetText(Label(i));
    t->SetSize(kTextSize);
    t->SetColor(Color::Black);
    t->SetAlign(ui::TextAlign::MiddleLeft);
  }
}

// The whole frame through the engine: layout, UI dispatch, drawing.
void BM_UiCanvasFrame(benchmark::State& state) {
  Headless h;
  std::vector<std::shared_ptr<render::Sprite>> sprites;
  for (int i = 0; i < kTextures; ++i) sprites.push_back(render::Sprite::Whole("tile", Solid(i)));
  BuildCanvas(sprites);
  render::RenderSystem::Get().SetAlwaysDraw(true);
  for (int i = 0; i < 3; ++i) h.engine.Step(1.0f / 30);  // warm the texture and text caches
  for (auto _ : state) h.engine.Step(1.0f / 30);
  // One iteration counts 600 items in all three benchmarks, so their item rates compare directly.
  state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(BM_UiCanvasFrame)->Unit(benchmark::kMicrosecond);

// The UI's own share of that frame: the walk over the canvas into a draw list.
void BM_UiCanvasDrawList(benchmark::State& state) {
  Headless h;
  std::vector<std::shared_ptr<render::Sprite>> sprites;
  for (int i = 0; i < kTextures; ++i) sprites.push_back(render::Sprite::Whole("tile", Solid(i)));
  BuildCanvas(sprites);
  h.engine.Step(1.0f / 30);
  // front() needs a non-empty list, so the canvas is built and stepped once before it is fetched.
  ui::Canvas* canvas = ui::UiSystem::Current().DrawUnits().front();
  ui::DrawList list;
  for (auto _ : state) {
    // Without this, each pass would append another canvas worth of items to the last one's.
    list.Clear();
    ui::DrawUnit(*canvas, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(BM_UiCanvasDrawList)->Unit(benchmark::kMicrosecond);

// The same draw calls straight to SDL: clear, 500 tinted copies, 100 text copies.
void BM_SdlDirect(benchmark::State& state) {
  Headless h;
  SDL_Renderer* r = render::RenderSystem::Get().Output()->Renderer();
  std::vector<SDL_Texture*> tiles;
  for (int i = 0; i < kTextures; ++i) {
    auto t = Solid(i);
    // The surface borrows the pixels of t instead of copying them, so t has to live until the
    // texture is created. The pitch is 64 * 4 = 256 bytes a row.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t->Pixels().data()), 64, 64, 32,
                                                        64 * 4, SDL_PIXELFORMAT_RGBA32);
    tiles.push_back(SDL_CreateTextureFromSurface(r, s));
    SDL_SetTextureBlendMode(tiles.back(), SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  const int px = render::Fonts::PixelSize(kTextSize);
  TTF_Font* font = render::detail::FontAt(px);
  std::vector<SDL_Texture*> texts;
  std::vector<SDL_FRect> textDst;
  for (int i = 0; i < kTexts; ++i) {
    // The glyphs are rendered white because the colour mod multiplies: black applied in the loop
    // then gives black text.
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, Label(i).c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // A label that can't be rendered is left out of both vectors, so texts[i] and textDst[i] still
    // belong together.
    if (!s) continue;
    texts.push_back(SDL_CreateTextureFromSurface(r, s));
    Rect c = TextCell(i);
    // Centres the text vertically in its cell and flips y. Cell 0 has its centre at 30 + 20 = 50,
    // so a surface 30 high gets its top at 1152 - 65 = 1087.
    textDst.push_back({c.x, float(kH) - (c.y + c.height * 0.5f + float(s->h) * 0.5f), float(s->w), float(s->h)});
    SDL_FreeSurface(s);
  }
  for (auto _ : state) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kImages; ++i) {
      SDL_Texture* t = tiles[size_t(i % kTextures)];
      Rect c = ImageCell(i);
      const SDL_Rect src{0, 0, 64, 64};
      // The cell's upper edge becomes the top in SDL: image 0 spans y 8 to 52, so its top is 1152
      // - 52 = 1100.
      const SDL_FRect dst{c.x, float(kH) - (c.y + c.height), c.width, c.height};
      // Colour and alpha mods are state of the texture, not of the draw call, so they are set
      // before every copy.
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 230);
      SDL_RenderCopyExF(r, t, &src, &dst, 0.0, nullptr, SDL_FLIP_NONE);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      SDL_SetTextureColorMod(texts[i], 0, 0, 0);
      SDL_SetTextureAlphaMod(texts[i], 255);
      SDL_RenderCopyF(r, texts[i], nullptr, &textDst[i]);
    }
    benchmark::ClobberMemory();
  }
  // The textures belong to the renderer held by h, so they are destroyed while h is still alive.
  for (auto* t : tiles) SDL_DestroyTexture(t);
  for (auto* t : texts) SDL_DestroyTexture(t);
  state.SetItemsProcessed(state.iterations() * (kImages + kTexts));
}
BENCHMARK(BM_SdlDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
