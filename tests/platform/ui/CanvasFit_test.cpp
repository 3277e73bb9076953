// Canvas fitting: the design canvas's scale and bars on three screens, canvas units
// against screen pixels, and a re-fit when the screen changes.
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct FitCase {
  int w, h;
  float scale;
  Rect area;
  Rect bar0, bar1;
};

TEST(CanvasFit, ScaleAndBarsOfTheDesignSize) {
  const FitCase cases[] = {
      {2048, 1152, 1.0f, {0, 0, 2048, 1152}, {0, 0, 2048, 0}, {0, 1152, 2048, 0}},
      // A wide phone: bars left and right, 218 pixels each.
      {2436, 1125, 1125.0f / 1152.0f, {218, 0, 2000, 1125}, {0, 0, 218, 1125}, {2218, 0, 218, 1125}},
      // 4:3: bars at the bottom and the top, 192 pixels each.
      {2048, 1536, 1.0f, {0, 192, 2048, 1152}, {0, 0, 2048, 192}, {0, 1344, 2048, 192}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    FitResult f = FitDesign({float(c.w), float(c.h)}, kDesignSize);
    EXPECT_FLOAT_EQ(f.scale, c.scale);
    EXPECT_EQ(f.area, c.area);
    EXPECT_EQ(f.bars[0], c.bar0);
    EXPECT_EQ(f.bars[1], c.bar1);
  }
}

using CanvasFitTest = wftest::UiTest;

TEST_F(CanvasFitTest, DesignCanvasSpansTheScreenInDesignUnits) {
  Screen(2436, 1125);
  Node* canvas = MakeCanvas("Canvas", 0, true);
  auto* layout = canvas->Get<RectLayout>();
  const float scale = 1125.0f / 1152.0f;
  EXPECT_FLOAT_EQ(canvas->Get<engine::ui::Canvas>()->ScaleFactor(), scale);
  EXPECT_NEAR(layout->Width(), 2436.0f / scale, 1e-2f);
  EXPECT_NEAR(layout->Height(), 1152.0f, 1e-3f);
  // A 2048 x 1152 panel in the middle covers exactly the design area, in pixels.
  Node* panel = RectNode(canvas, "panel", {0, 0}, {2048, 1152});
  auto corners = panel->Get<RectLayout>()->WorldCorners();
  EXPECT_NEAR(corners[0].x, 218.0f, 1e-2f);
  EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
  EXPECT_NEAR(corners[2].x, 2218.0f, 1e-2f);
  EXPECT_NEAR(corners[2].y, 1125.0f, 1e-2f);
}

TEST_F(CanvasFitTest, ConstantPixelCanvasIsTheScreenAndRefitsOnResize) {
  Node* canvas = MakeCanvas("Common");
  Node* bar = RectNode(canvas, "top bar", {0, 0}, {0, 100}, {0, 1}, {1, 1}, {0.5f, 1.0f});
  auto* r = bar->Get<RectLayout>();
  EXPECT_FLOAT_EQ(r->Width(), 2048.0f);
  EXPECT_NEAR(r->WorldCorners()[1].y, 1152.0f, 1e-3f);
  Screen(2048, 1536);  // seen in the next phase 2
  EXPECT_FLOAT_EQ(canvas->Get<RectLayout>()->Height(), 1536.0f);
  EXPECT_NEAR(r->WorldCorners()[1].y, 1536.0f, 1e-3f);
  EXPECT_NEAR(r->WorldCorners()[0].y, 1436.0f, 1e-3f);
}

}  // namespace
