// A hand-built scene of a camera and sprite views drawn headless, checked at probes.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Painter.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;
using wftest::Near;
using wftest::Str;

namespace {

// Draws small scenes without a window and checks single pixels of the captured picture against
// expected colours. A test builds cameras and views on nodes, calls Frame() to draw and capture
// one image, then reads it either at a world point passed through a camera or at a fixed pixel
// counted from the bottom left. Since an image shows the tree as it was when captured, changes to
// the scene must come before the Frame() call that should show them. Further tests cover which
// frames are drawn at all, when a new screen size takes effect, and how a node's position maps to
// the screen.
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kClear{20, 40, 60, 255};

class SceneRender : public wftest::RenderTest {};

TEST_F(SceneRender, SpriteWhereExpectedClearColourElsewhere) {
  Camera* cam = MakeCamera(ToColor(kClear));
  MakeSprite("red", kRed, {-2.0f, 0.0f, 0.0f});
  MakeSprite("green", kGreen, {2.0f, 1.0f, 0.0f});
  const Image img = Frame();
  // The size is asserted before any probe, because a picture of another size would make the pixel
  // positions below meaningless.
  ASSERT_EQ(img.width, kW);
  ASSERT_EQ(img.height, kH);
  EXPECT_TRUE(Near(At(img, *cam, {-2.0f, 0.0f, 0.0f}), kRed)) << Str(At(img, *cam, {-2.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(At(img, *cam, {2.0f, 1.0f, 0.0f}), kGreen));
  // A sprite is one unit wide: just outside its half-width is the clear colour.
  EXPECT_TRUE(Near(At(img, *cam, {-2.0f + 0.6f, 0.0f, 0.0f}), kClear));
  // Two opposite corners, a few pixels in, show that the clear colour covers the picture and not
  // just the area around the sprites.
  EXPECT_TRUE(Near(img.At(2, 2), kClear));
  EXPECT_TRUE(Near(img.At(kW - 3, kH - 3), kClear));
}

// In each column the creation order or the depth alone would give a different winner or no winner,
// so each rule is tested against the next weaker one.
TEST_F(SceneRender, DrawingOrderSortingThenDistanceThenHierarchy) {
  Camera* cam = MakeCamera(ToColor(kClear));
  // Column 1: a higher sorting order wins although it lies further away.
  MakeSprite("far-high", kRed, {-3.0f, 0.0f, 5.0f}, 1);
  // Green is both nearer and later in the hierarchy, so red can only end up on top through its
  // sorting order of 1 against 0.
  MakeSprite("near-low", kGreen, {-3.0f, 0.0f, 0.0f}, 0);
  // Column 2: same order, the nearer one is drawn last.
  MakeSprite("near", kBlue, {0.0f, 0.0f, -1.0f});
  // The far sprite is created last, so hierarchy order alone would leave red on top; blue wins
  // because z = -1 is nearer to the camera than z = 1.
  MakeSprite("far", kRed, {0.0f, 0.0f, 1.0f});
  // Column 3: a tie goes to the later node in pre-order.
  MakeSprite("first", kRed, {3.0f, 0.0f, 0.0f});
  MakeSprite("second", kGreen, {3.0f, 0.0f, 0.0f});
  const Image img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-3.0f, 0.0f, 0.0f}), kRed));
  EXPECT_TRUE(Near(At(img, *cam, {0.0f, 0.0f, 0.0f}), kBlue));
  EXPECT_TRUE(Near(At(img, *cam, {3.0f, 0.0f, 0.0f}), kGreen));
}

// Covers three separate ways to keep a sprite out of the picture: switching off the view,
// deactivating its node, and masking out its layer for this camera.
TEST_F(SceneRender, DisabledAndInactiveViewsAndCulledLayersAreNotDrawn) {
  Camera* cam = MakeCamera(ToColor(kClear));
  MakeSprite("off", kRed, {-3.0f, 0.0f, 0.0f})->SetEnabled(false);
  MakeSprite("hidden", kRed, {0.0f, 0.0f, 0.0f})->node()->Activate(false);
  auto* culled = MakeSprite("culled", kRed, {3.0f, 0.0f, 0.0f});
  culled->node()->SetLayer(5);
  // The mask has one bit per layer. Clearing bit 5 alone drops the layer just given to the third
  // sprite and leaves the other layers visible.
  cam->SetCullingMask(~(1u << 5));
  const Image img = Frame();
  for (float x : {-3.0f, 0.0f, 3.0f}) EXPECT_TRUE(Near(At(img, *cam, {x, 0.0f, 0.0f}), kClear)) << x;
}

TEST_F(SceneRender, TintFlipAndDrawnSize) {
  Camera* cam = MakeCamera(ToColor(kClear));
  auto* v = MakeSprite("white", {255, 255, 255, 255}, {0.0f, 0.0f, 0.0f});
  // The tint multiplies the picture's colour: white times blue gives blue, so the probe shows the
  // tint itself.
  v->SetColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
  v->SetSize({3.0f, 1.0f});
  const Image img = Frame();
  // A drawn width of 3 reaches 1.5 to each side, so 1.3 is inside and 1.7 outside. At the usual
  // width of one unit the sprite would already end at 0.5.
  EXPECT_TRUE(Near(At(img, *cam, {1.3f, 0.0f, 0.0f}), kBlue));
  EXPECT_TRUE(Near(At(img, *cam, {1.7f, 0.0f, 0.0f}), kClear));
  EXPECT_FLOAT_EQ(v->WorldBounds().Size().x, 3.0f);
}

TEST_F(SceneRender, CamerasByDepthEachClearingItsViewport) {
  Camera* back = MakeCamera(ToColor(kClear), 0.0f);
  Camera* front = MakeCamera(ToColor(kBlue), 1.0f, false);
  // The viewport is given in fractions of the screen, here the right half. The front camera has
  // the higher depth, so it clears after the back one and must leave the left half alone.
  front->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(10, 90), kClear));
  EXPECT_TRUE(Near(img.At(kW - 10, 90), kBlue));
  // Being drawn last does not make a camera the main one; that is still the back camera.
  EXPECT_EQ(Camera::Main(), back);
}

TEST_F(SceneRender, GreyScaleMaterialAndPerViewCopy) {
  Camera* cam = MakeCamera(ToColor(kClear));
  auto shared = Material::Create("grey", shaders::kGreyScale);
  auto* a = MakeSprite("a", kRed, {-2.0f, 0.0f, 0.0f});
  auto* b = MakeSprite("b", kRed, {2.0f, 0.0f, 0.0f});
  a->SetMaterial(shared);
  b->SetMaterial(shared);
  // Reading b's material gives b its own copy; a keeps the shared one.
  auto own = b->GetMaterial();
  EXPECT_NE(own, shared);
  // A second read must return the same copy. If each call made a new one, changes made through an
  // earlier result would be lost.
  EXPECT_EQ(b->GetMaterial(), own);
  EXPECT_EQ(a->SharedMaterial(), shared);
  // Only b's copy goes back to the default shader. If the copy were still tied to the shared
  // material, a would lose its grey as well.
  own->SetShader(std::string(shaders::kDefault));
  const Image img = Frame();
  // Grey is weighted by brightness: pure red gives about 0.299 * 255 = 76 in each channel, where a
  // plain average would give 85.
  EXPECT_TRUE(Near(At(img, *cam, {-2.0f, 0.0f, 0.0f}), {76, 76, 76, 255})) << Str(At(img, *cam, {-2.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(At(img, *cam, {2.0f, 0.0f, 0.0f}), kRed));
}

// The camera stands at z = -10 and looks towards +z. The box is one unit wide around the origin,
// so its nearest face lies at z = -0.5, which is where the centre probe is taken.
TEST_F(SceneRender, PerspectiveBoxMeshIsDrawnAtItsProjection) {
  auto* n = Node::Create("Camera");
  n->SetPosition({0.0f, 0.0f, -10.0f});
  auto cam = n->Add<Camera>();
  cam->SetClearColor(ToColor(kClear));
  auto* box = Node::Create("box");
  auto mesh = box->Add<MeshView>();
  mesh->SetColor(ToColor(kGreen));
  const Image img = Frame();
  const Rgba8 centre = At(img, *cam, {0.0f, 0.0f, -0.5f});
  // Loose bounds leave room for shading to change the green, yet still rule out the background,
  // whose green is 40 and whose red is exactly 20.
  EXPECT_GT(centre.g, 100) << Str(centre);
  EXPECT_LT(centre.r, 20);
  EXPECT_TRUE(Near(At(img, *cam, {3.0f, 0.0f, 0.0f}), kClear));
  EXPECT_FLOAT_EQ(mesh->WorldBounds().Size().x, 1.0f);
}

// The counter goes 0, 1, 1: three frames without a request draw nothing, the capture draws one,
// and the request is used up, so the two frames after it draw nothing again.
TEST_F(SceneRender, HeadlessDrawsOnlyWhenACaptureIsPending) {
  MakeCamera(ToColor(kClear));
  RunFrames(3);
  EXPECT_EQ(RenderSystem::Get().FramesDrawn(), 0u);
  Frame();
  EXPECT_EQ(RenderSystem::Get().FramesDrawn(), 1u);
  RunFrames(2);
  EXPECT_EQ(RenderSystem::Get().FramesDrawn(), 1u);
}

TEST_F(SceneRender, ScreenSizeChangeIsSeenInTheNextFrame) {
  Screen::SetSize(200, 100);
  // The new size is held back until a frame runs, so code running before that still sees the old
  // width.
  EXPECT_EQ(Screen::Width(), kW);
  RunFrames(1);
  EXPECT_EQ(Screen::Width(), 200);
  EXPECT_EQ(Screen::Height(), 100);
  const Image img = Frame();
  EXPECT_EQ(img.width, 200);
  EXPECT_EQ(img.height, 100);
}

TEST_F(SceneRender, CameraDrawsIntoRenderTargetShownByAnOverlay) {
  Camera* cam = MakeCamera(ToColor(kBlue));
  auto target = Texture::CreateRenderTarget("mini", 64, 64);
  // From here on this camera fills the 64 x 64 texture instead of the screen, which is why a
  // second camera is made to clear the screen itself.
  cam->SetRenderTarget(target);
  MakeCamera(ToColor(kClear), -1.0f, false);
  // The overlay covers x 100 to 164 and y 50 to 114, so the probe at (130, 80) falls inside and
  // (20, 20) outside. The callback refers to the local target, which must therefore outlive the
  // frame.
  Overlays::Add(0, [&](Painter& p) { p.DrawTexture(*target, Rect{100.0f, 50.0f, 64.0f, 64.0f}); });
  const Image img = Frame();
  EXPECT_TRUE(Near(img.At(130, 80), kBlue)) << Str(img.At(130, 80));
  EXPECT_TRUE(Near(img.At(20, 20), kClear));
}

TEST_F(SceneRender, NodeScreenPointThroughTheMainCamera) {
  Camera* cam = MakeCamera(ToColor(kClear));
  auto* n = Node::Create("target");
  n->SetPosition({1.0f, -2.0f, 0.0f});
  auto p = NodeScreenPoint(n);
  ASSERT_TRUE(p);
  const Vec3 s = cam->ToScreen(n->Position());
  EXPECT_FLOAT_EQ(p->x, s.x);
  EXPECT_FLOAT_EQ(p->y, s.y);
  // With its only camera no longer main, there is nothing to project through and the result is
  // empty rather than a stale point.
  cam->SetMain(false);
  EXPECT_FALSE(NodeScreenPoint(n));
}

// Frames keep what they found of the trees; every change between frames shows in the next.
TEST_F(SceneRender, TreeChangesBetweenFramesShowInTheNextFrame) {
  Camera* cam = MakeCamera(ToColor(kClear));
  SpriteView* red = MakeSprite("red", kRed, {-3.0f, 0.0f, 0.0f});
  Image img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-3.0f, 0.0f, 0.0f}), kRed));

  // One view is added and another node deactivated between the same two frames, so both an
  // appearance and a disappearance must be picked up at once.
  SpriteView* green = MakeSprite("green", kGreen, {0.0f, 0.0f, 0.0f});
  red->node()->Activate(false);
  img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {0.0f, 0.0f, 0.0f}), kGreen));
  EXPECT_TRUE(Near(At(img, *cam, {-3.0f, 0.0f, 0.0f}), kClear));

  // The reverse step: a node that was left out comes back, while a view is switched off on a node
  // that stays active.
  red->node()->Activate(true);
  green->SetEnabled(false);
  img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-3.0f, 0.0f, 0.0f}), kRed));
  EXPECT_TRUE(Near(At(img, *cam, {0.0f, 0.0f, 0.0f}), kClear));

  Destroy(red->node());
  // Cameras are followed too: the new one takes the right half in the next frame, while the probe
  // at x = -3 stays in the half of the first camera.
  Camera* front = MakeCamera(ToColor(kBlue), 1.0f, false);
  front->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
  img = Frame();
  EXPECT_TRUE(Near(At(img, *cam, {-3.0f, 0.0f, 0.0f}), kClear));
  EXPECT_TRUE(Near(img.At(kW - 3, kH / 2), kBlue));

  // With the front camera disabled, the right half must fall back to the first camera's clear
  // colour and not keep the blue of the last frame.
  front->SetEnabled(false);
  img = Frame();
  EXPECT_TRUE(Near(img.At(kW - 3, kH / 2), kClear));
}

}  // namespace
