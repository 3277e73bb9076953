// A hand-made design canvas (2048 x 1152 fitted to a 4:3 screen) of a picture, a
// Japanese text and a button panel, drawn headless to PNG and probed.
#include <gtest/gtest.h>

#include "platform/render/Painter.h"
#include "platform/render/Sprites.h"
#include "platform/storage/Files.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;
using wftest::Near;

namespace {

class DesignCanvas : public wftest::RenderTest {};

TEST_F(DesignCanvas, PictureTextButtonAndBarsOnAFourByThreeScreen) {
  Screen::SetSize(1024, 768);
  RunFrames(1);
  // The fit the UI canvas uses: scale min(W / 2048, H / 1152), centred.
  const Vec2 screen = Screen::Size();
  const float scale = std::min(screen.x / 2048.0f, screen.y / 1152.0f);
  const Vec2 offset = (screen - Vec2(2048.0f, 1152.0f) * scale) * 0.5f;
  auto design = [&](Rect r) { return Rect{offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale}; };
  Placeholders::Declare("Sprites/Title/logo", {400, 200});
  auto logo = Sprites::Load("Sprites/Title/logo");
  const Color buttonColour{0.2f, 0.6f, 0.9f, 1.0f};
  TextStyle label;
  label.size = 48.0f * scale;
  label.hAlign = HAlign::Center;
  label.vAlign = VAlign::Middle;
  Overlays::Add(overlay_order::kUi, [&](Painter& p) {
    p.PushClip(design({0, 0, 2048, 1152}));
    p.FillRect(design({0, 0, 2048, 1152}), Color{0.95f, 0.95f, 0.9f, 1.0f});
    p.DrawSprite(*logo, design({824, 700, 400, 200}));
    p.FillRect(design({774, 200, 500, 160}), buttonColour);
    p.DrawText("はじめる", design({774, 200, 500, 160}), label);
    p.PopClip();
  });
  wftest::TempDir dir;
  bool written = false;
  Capture::Screenshot(dir.Path() / "canvas.png", [&](bool ok) { written = ok; });
  RunFrames(1);
  ASSERT_TRUE(written);
  auto bytes = files::ReadAll(dir.Path() / "canvas.png");
  ASSERT_TRUE(bytes);
  auto img = DecodeImage(*bytes);
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 1024);
  ASSERT_EQ(img->height, 768);
  // Bars above and below the 1024 x 576 canvas.
  EXPECT_EQ(img->At(512, 20), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(img->At(512, 750), (Rgba8{0, 0, 0, 255}));
  EXPECT_TRUE(Near(img->At(20, 384), ToRgba8(Color{0.95f, 0.95f, 0.9f, 1.0f})));
  // The button's colour at its corner, the text's pixels inside it.
  const Rect b = design({774, 200, 500, 160});
  EXPECT_TRUE(Near(img->At(int(b.x) + 4, int(b.y) + 4), ToRgba8(buttonColour)));
  int text = 0;
  for (int y = int(b.y); y < int(b.y + b.height); ++y)
    for (int x = int(b.x); x < int(b.x + b.width); ++x) text += img->At(x, y).r > 200 && img->At(x, y).b > 200;
  EXPECT_GT(text, 50);
  // The placeholder logo in its name's tint.
  const Rect l = design({824, 700, 400, 200});
  EXPECT_TRUE(Near(img->At(int(l.x) + 6, int(l.y) + 6), ToRgba8(Placeholders::TintOf("logo")), 6));
}

}  // namespace
