// The windowed output, on SDL's dummy video driver unless another one is asked for
// (SDL_VIDEODRIVER=x11 under Xvfb shows a real window).
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/render/Painter.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

class WindowOutput : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
};

TEST_F(WindowOutput, DrawsAndCapturesTheWindow) {
  ASSERT_TRUE(Backend::Open(false, 240, 160, "test")) << (LogLines().empty() ? "" : LogLines().back());
  EXPECT_FALSE(Backend::IsHeadless());
  EXPECT_EQ(Screen::Width(), 240);
  EXPECT_EQ(Screen::Height(), 160);
  Overlays::Add(0, [](Painter& p) { p.FillRect({0, 0, 120, 160}, Color::Red); });
  RunFrames(2);  // windowed frames draw without a capture
  EXPECT_EQ(RenderSystem::Get().FramesDrawn(), 2u);
  Image img;
  Capture::Request([&](const Image& i) { img = i; });
  RunFrames(1);
  ASSERT_EQ(img.width, 240);
  EXPECT_EQ(img.At(10, 10), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(img.At(200, 10), (Rgba8{0, 0, 0, 255}));
  Backend::Close();
  EXPECT_FALSE(Backend::IsOpen());
}

}  // namespace
