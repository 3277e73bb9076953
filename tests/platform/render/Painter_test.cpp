// The 2D drawing interface the UI builds on: order, clipping, alpha, sprites, shaders.
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Painter.h"
#include "platform/storage/Files.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;
using wftest::Near;
using wftest::Str;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

class PainterDraw : public wftest::RenderTest {};

// Lower orders draw first and equal orders draw in the order they were added. So green (5) covers
// red (1) at x = 10, and blue, added after green with the same 5, covers it from x = 50.
TEST_F(PainterDraw, OverlaysByOrderThenAddition) {
  Overlays::Add(5, [](Painter& p) { p.FillRect({0, 0, 100, 100}, Color::Green); });
  Overlays::Add(1, [](Painter& p) { p.FillRect({0, 0, 100, 100}, Color::Red); });
  Overlays::Add(5, [](Painter& p) { p.FillRect({50, 0, 50, 100}, Color::Blue); });
  // With order 9 this would be drawn last and cover the whole 320 x 180 frame, so the black pixel
  // at (200, 10) shows that Remove took it out.
  const int gone = Overlays::Add(9, [](Painter& p) { p.FillRect({0, 0, 320, 180}, Color::White); });
  Overlays::Remove(gone);
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(10, 10), kGreen));
  EXPECT_TRUE(Near(img.At(60, 10), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(img.At(200, 10), kBlack));
}

// Draws in a row each show their own tint and texture, repeated or not, whatever came
// before them.
TEST_F(PainterDraw, ConsecutiveDrawsShowTheirOwnTintAndTexture) {
  auto white = Solid("white", 4, 4, {255, 255, 255, 255});
  auto red = Solid("red", 4, 4, kRed);
  struct Cell {
    const Texture* texture;
    Color tint;
    Rgba8 expect;
  };
  // The neighbours differ in one respect at a time: nothing, tint, texture, then both. A tint
  // multiplies the texels, so red texels under a green tint give (255 * 0, 0 * 255, 0), black.
  const Cell cells[] = {{white.get(), Color::Red, kRed},    {white.get(), Color::Red, kRed},
                        {white.get(), Color::Green, kGreen}, {red.get(), Color::White, kRed},
                        {white.get(), Color::White, {255, 255, 255, 255}}, {red.get(), Color::Green, kBlack},
                        {white.get(), Color::Green, kGreen}};
  Overlays::Add(0, [&](Painter& p) {
    float x = 0.0f;
    for (const Cell& c : cells) {
      p.DrawTexture(*c.texture, {x, 0.0f, 20.0f, 20.0f}, kFullUv, c.tint);
      // An untextured fill follows each textured draw, so a texture or tint left over from the
      // draw before would show in one of the two rows.
      p.FillRect({x, 30.0f, 20.0f, 20.0f}, c.tint);
      x += 30.0f;
    }
  });
  // In the second frame the first cell is drawn after the last cell of the frame before, which
  // checks that no state carries over between frames either.
  for (int frame = 0; frame < 2; ++frame) {
    const Image img = Frame();
    for (size_t i = 0; i < std::size(cells); ++i) {
      // Cell i spans x = 30i to 30i + 20, so this is its middle: cell 6 covers 180 to 200 and is
      // read at 190.
      const int x = int(i) * 30 + 10;
      EXPECT_TRUE(Near(img.At(x, 10), cells[i].expect)) << i << " " << Str(img.At(x, 10));
      EXPECT_TRUE(Near(img.At(x, 40), ToRgba8(cells[i].tint))) << i << " " << Str(img.At(x, 40));
    }
  }
}

TEST_F(PainterDraw, CoordinatesAreBottomLeft) {
  Overlays::Add(0, [](Painter& p) { p.FillRect({0, 0, 10, 10}, Color::Red); });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(5, 5), kRed));
  // At counts y from the bottom, as the painter does, while the rgb bytes start with the top row.
  // Row 175 of the bytes is thus y = 4, inside the 10-pixel square, and y = 175 lies far above it.
  EXPECT_TRUE(Near(img.At(5, kH - 5), kBlack));
  // Row 0 of the image file is the top of the screen.
  EXPECT_EQ(img.rgb[(size_t(kH - 5) * kW + 5) * 3], 255);
}

TEST_F(PainterDraw, NestedClipsIntersectAndEmptyClipsDrawNothing) {
  Overlays::Add(0, [](Painter& p) {
    p.PushClip({0, 0, 100, 100});
    // Spans 50 to 150 on both axes, so within the outer clip only 50 to 100 is left. (75, 75) is
    // in both clips, (25, 25) only in the outer one and (120, 120) only in this one.
    p.PushClip({50, 50, 100, 100});
    p.FillRect({0, 0, 320, 180}, Color::Red);
    p.PopClip();
    p.PushClip({200, 0, 10, 10});  // outside the outer clip: nothing
    p.FillRect({0, 0, 320, 180}, Color::Green);
    p.PopClip();
    p.PopClip();
    // Three pushes and three pops leave the clip at the full screen again. This check runs inside
    // the overlay, so it takes effect only once Frame has drawn it.
    EXPECT_EQ(p.Clip().width, float(kW));
  });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(75, 75), kRed));
  EXPECT_TRUE(Near(img.At(25, 25), kBlack));
  EXPECT_TRUE(Near(img.At(120, 120), kBlack));
  EXPECT_TRUE(Near(img.At(205, 5), kBlack));
}

// White at half alpha over black gives 255 * 0.5 = 127.5, hence 128 with a tolerance for rounding.
// The second square is drawn after the pop and must be back at full strength.
TEST_F(PainterDraw, GroupAlphaMultiplies) {
  Overlays::Add(0, [](Painter& p) {
    p.PushAlpha(0.5f);
    p.FillRect({0, 0, 50, 50}, Color::White);
    p.PopAlpha();
    p.FillRect({60, 0, 50, 50}, Color::White);
  });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(25, 25), {128, 128, 128, 255}, 2)) << Str(img.At(25, 25));
  EXPECT_TRUE(Near(img.At(85, 25), {255, 255, 255, 255}));
}

TEST_F(PainterDraw, SpritesUvRectsTintAndSlicing) {
  // A 2 x 1 texture: red then green; a sprite of its right texel.
  auto tex = std::make_shared<Texture>("rg", 2, 1, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
  // A sprite's rect is in texels, whereas the uv rect given to DrawTexture is in fractions of the
  // texture: 0.5 there is the left texel, red.
  Sprite right("right", tex, Rect{1, 0, 1, 1});
  auto framed = Solid("frame", 30, 30, {255, 255, 255, 255});
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) framed->SetPixel(x, y, {0, 0, 255, 255});
  // The border of 10 on each side matches the white rim around the blue texels 10 to 19 painted
  // above.
  Sprite nine("nine", framed, Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 100.0f, Vec4(10.0f));
  Overlays::Add(0, [&](Painter& p) {
    p.DrawTexture(*tex, {0, 0, 40, 20}, Rect{0, 0, 0.5f, 1});
    p.DrawSprite(right, {50, 0, 20, 20});
    p.DrawSprite(right, {80, 0, 20, 20}, Color{0, 0.5f, 0, 1});
    // Each texel covers 20 pixels here, with the seam at x = 130; the checks at 115 and 145 stay
    // clear of it.
    p.DrawTexture(*tex, {110, 0, 40, 20}, kFullUv, Color::White);
    p.DrawSprite(right, {160, 0, 20, 20}, Color::White, nullptr, true);
    p.DrawSliced(nine, {200, 60, 100, 100});
  });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(20, 10), kRed));
  EXPECT_TRUE(Near(img.At(60, 10), kGreen));
  EXPECT_TRUE(Near(img.At(90, 10), {0, 128, 0, 255}, 2));
  EXPECT_TRUE(Near(img.At(115, 10), kRed));
  EXPECT_TRUE(Near(img.At(145, 10), kGreen));
  // Slicing keeps the 10-pixel white border and stretches the blue centre.
  EXPECT_TRUE(Near(img.At(205, 110), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(img.At(250, 110), {0, 0, 255, 255}));
  // This point tells slicing from plain stretching: it lies 25 pixels in from the left and bottom
  // edges. Stretched, the rim would be 100 * 10 / 30 = 33 pixels wide and the point white.
  EXPECT_TRUE(Near(img.At(225, 85), {0, 0, 255, 255}));
}

TEST_F(PainterDraw, RotatedQuadAndTriangles) {
  Overlays::Add(0, [](Painter& p) {
    // The corners lie 40 pixels from the centre (100, 60). The point (65, 25) is inside their
    // bounding box but 35 + 35 = 70 away along the axes, so a quad drawn as an upright rectangle
    // would fail there.
    p.DrawQuad(nullptr, {Vec2{100, 20}, Vec2{140, 60}, Vec2{100, 100}, Vec2{60, 60}}, QuadOf(kFullUv), Color::Red);
    const Vertex2D tri[3] = {{{200, 20}, {}, Color::Green}, {{260, 20}, {}, Color::Green}, {{230, 80}, {}, Color::Green}};
    p.DrawTriangles(nullptr, tri);
  });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(100, 60), kRed));
  EXPECT_TRUE(Near(img.At(65, 25), kBlack));  // outside the diamond
  EXPECT_TRUE(Near(img.At(230, 40), kGreen));
  // Also inside the bounding box only: at y = 75 the triangle has narrowed to x = 227.5 to 232.5.
  EXPECT_TRUE(Near(img.At(205, 75), kBlack));
}

TEST_F(PainterDraw, SealPeelClipsAlongTheDiagonal) {
  auto tex = Solid("seal", 16, 16, {0, 0, 255, 255});
  auto peel = Material::Create("peel", shaders::kSealPeel);
  peel->SetFloat("_Flip", 0.0f);
  peel->SetFloat("_Dir", 1.0f);
  auto paste = Material::Create("paste", shaders::kSealPaste);
  paste->SetFloat("_Flip", 0.0f);
  paste->SetFloat("_Dir", -1.0f);
  Overlays::Add(0, [&](Painter& p) {
    p.DrawTexture(*tex, {0, 0, 100, 100}, kFullUv, Color::White, peel.get());
    p.DrawTexture(*tex, {150, 0, 100, 100}, kFullUv, Color::White, paste.get());
  });
  const Image img = Frame();
  const Rgba8 blue{0, 0, 255, 255};
  EXPECT_TRUE(Near(img.At(80, 80), blue));   // u + v - 1 > 0: kept
  EXPECT_TRUE(Near(img.At(20, 20), kBlack));  // below the line: peeled off
  EXPECT_TRUE(Near(img.At(170, 80), blue));   // u - v < 0 kept with _Dir < 0
  EXPECT_TRUE(Near(img.At(230, 20), kBlack));
}

TEST_F(PainterDraw, OutlineGlowAndUnknownShaderWarnsOnce) {
  auto tex = Solid("pic", 10, 10, {255, 0, 0, 255});
  auto glow = Material::Create("glow", shaders::kOutlineGlow);
  glow->SetFloat("_OutLineSize", 1.0f);  // one texel = 4 pixels at this size
  glow->SetColor("_OutLineColor", Color::Green);
  auto odd = Material::Create("odd", "Custom/Thing");
  Overlays::Add(0, [&](Painter& p) {
    p.DrawTexture(*tex, {20, 20, 40, 40}, kFullUv, Color::White, glow.get());
    p.DrawTexture(*tex, {100, 20, 40, 40}, kFullUv, Color::White, odd.get());
  });
  Image img = Frame();
  // A second frame draws the unknown shader again, so a warning given at each draw would be
  // counted twice below.
  img = Frame();
  EXPECT_TRUE(Near(img.At(40, 40), kRed));
  // The picture starts at x = 20, so 18 is within the 4-pixel glow outside its edge and 14 is
  // beyond it.
  EXPECT_TRUE(Near(img.At(18, 40), kGreen)) << Str(img.At(18, 40));
  EXPECT_TRUE(Near(img.At(14, 40), kBlack));
  // A material with an unknown shader still draws its texture plainly.
  EXPECT_TRUE(Near(img.At(120, 40), kRed));
  int warnings = 0;
  for (auto& l : LogLines()) warnings += l.find("Custom/Thing") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(PainterDraw, TexturePixelChangesAreUploadedAgain) {
  auto tex = Solid("live", 4, 4, {255, 0, 0, 255});
  Overlays::Add(0, [&](Painter& p) { p.DrawTexture(*tex, {0, 0, 40, 40}); });
  EXPECT_TRUE(Near(Frame().At(20, 20), kRed));
  // The first frame has already drawn the red pixels, so the change must reach a texture in use.
  // 64 bytes are 4 x 4 texels of 4 channels, all opaque white.
  tex->SetPixels(std::vector<uint8_t>(64, 255));
  EXPECT_TRUE(Near(Frame().At(20, 20), {255, 255, 255, 255}));
}

TEST_F(PainterDraw, CaptureRunsAfterRenderAndScreenshotWritesPng) {
  wftest::TempDir dir;
  bool written = false;
  Capture::Screenshot(dir.Path() / "shot.png", [&](bool ok) { written = ok; });
  // Screenshot only files a request: the picture is taken, and the callback run, during the next
  // frame.
  EXPECT_FALSE(written);
  RunFrames(1);
  EXPECT_TRUE(written);
  auto bytes = files::ReadAll(dir.Path() / "shot.png");
  ASSERT_TRUE(bytes);
  auto img = DecodeImage(*bytes);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, kW);
  // Unlike the request above this needs no further frame: the file is there when the call returns.
  EXPECT_TRUE(Capture::ScreenshotNow(dir.Path() / "now.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "now.png"));
}

}  // namespace
