// A canvas with an image, a Japanese text and a button, drawn headless on a 4:3 screen
// and read back from the PNG: probe pixels for the bars, the image, the button and the
// text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class CanvasSceneTest : public wftest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(render::Backend::Open(true, 2048, 1536));
    RunFrames(1);
  }

  // The next frame through a PNG file and back.
  render::Image Shot() {
    auto path = std::filesystem::path(DataDir()) / "canvas.png";
    bool written = false;
    render::Capture::Screenshot(path, [&](bool ok) { written = ok; });
    RunFrames(1);
    EXPECT_TRUE(written);
    if (const char* keep = std::getenv("WF_KEEP_SHOT")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    auto bytes = files::ReadAll(path);
    if (!bytes) return {};
    auto img = render::DecodeImage(*bytes);
    return img ? *img : render::Image{};
  }

  // Pixels darker than the background inside a screen rect.
  static int DarkPixels(const render::Image& img, engine::Rect r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        Rgba8 c = img.At(x, y);
        if (c.r + c.g + c.b < 300) ++n;
      }
    }
    return n;
  }

  static void ExpectColor(const render::Image& img, Vec2 at, Rgba8 want, const char* what) {
    Rgba8 got = img.At(int(at.x), int(at.y));
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
  }
};

TEST_F(CanvasSceneTest, ImageJapaneseTextAndButtonOnA4To3Screen) {
  ASSERT_TRUE(render::Fonts::Available()) << "the Noto CJK font is needed";
  Node* canvas = MakeCanvas("Canvas", 0, true);
  canvas->Get<CanvasFit>()->SetLetterbox(true);
  Node* back = Box(canvas, "back", {0, 0}, {0, 0}, ToColor(Rgba8{230, 230, 230, 255}));
  back->Get<RectLayout>()->SetAnchors({0, 0}, {1, 1});

  std::vector<uint8_t> green(16 * 16 * 4);
  for (size_t i = 0; i < green.size(); i += 4) {
    green[i + 1] = 200;
    green[i + 3] = 255;
  }
  auto tex = std::make_shared<render::Texture>("green", 16, 16, green);
  Box(canvas, "picture", {-600, 0}, {300, 300})->Get<engine::ui::Image>()->SetSprite(render::Sprite::Whole("green", tex));

  Node* title = RectNode(canvas, "title", {0, 300}, {1000, 160});
  auto text = title->Add<engine::ui::Text>();
  text->SetText("こんにちは、世界");
  text->SetSize(96);
  text->SetAlign(TextAlign::MiddleCenter);
  text->SetColor(Color::Black);

  Node* button = Box(canvas, "button", {500, -200}, {400, 160}, ToColor(Rgba8{200, 40, 40, 255}));
  auto b = button->Add<Button>();
  Node* label = RectNode(button, "label", {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto labelText = label->Add<engine::ui::Text>();
  labelText->SetText("はじめる");
  labelText->SetSize(64);
  labelText->SetAlign(TextAlign::MiddleCenter);

  render::Image img = Shot();
  ASSERT_FALSE(img.Empty());
  ASSERT_EQ(img.width, 2048);
  ASSERT_EQ(img.height, 1536);
  // The design area is 2048 x 1152 in the middle; black bars of 192 pixels above and below.
  ExpectColor(img, {1024, 20}, {0, 0, 0, 255}, "bottom bar");
  ExpectColor(img, {1024, 1520}, {0, 0, 0, 255}, "top bar");
  ExpectColor(img, {20, 191}, {0, 0, 0, 255}, "bottom bar's edge");
  ExpectColor(img, {20, 193}, {230, 230, 230, 255}, "background above the bar");
  ExpectColor(img, {1024 - 600, 768}, {0, 200, 0, 255}, "image");
  ExpectColor(img, {1524 - 170, 568 + 60}, {200, 40, 40, 255}, "button");
  // The Japanese text leaves dark glyph pixels in its box and none beside it.
  EXPECT_GT(DarkPixels(img, {1024 - 400, 1068 - 60, 800, 120}), 2000);
  EXPECT_EQ(DarkPixels(img, {1024 - 400, 1068 - 200, 800, 60}), 0);
  // The label is white on the button: lighter than the button's red in its middle.
  int light = 0;
  for (int x = 1524 - 100; x < 1524 + 100; ++x) light += img.At(x, 568).g > 150 ? 1 : 0;
  EXPECT_GT(light, 5);

  b->SetInteractable(false);  // drawn in the disabled tint
  img = Shot();
  ExpectColor(img, {1524 - 170, 568 + 60},
              {uint8_t(std::lround(200 * 0.39 + 230 * 0.5)), uint8_t(std::lround(40 * 0.39 + 230 * 0.5)),
               uint8_t(std::lround(40 * 0.39 + 230 * 0.5)), 255},
              "disabled button");
}

}  // namespace
