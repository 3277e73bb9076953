// The pointer raycast: front-most first across overlay canvases, sorting orders,
// siblings, nested canvases, groups, clip rects, and the cameras' canvases, 2D and 3D
// colliders.
#include <gtest/gtest.h>

#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/GroupAlpha.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using Names = std::vector<std::string>;

namespace {

using RaycastTest = wftest::UiTest;

// Checks which nodes PointerRouter::HitAll reports at a screen point and in what order, by
// comparing the names from HitNames with lists written out by hand. The first fixture builds
// overlay canvases only; CameraRaycastTest adds cameras and colliders, and one of its tests sends
// taps and a drag through the input module to see which node gets the events. Changes of sorting
// order, parent, camera depth or raycast flags are read back with no frame run in between, so they
// have to count at once. kCentre is the middle of the 2048 x 1152 screen that UiTest sets.
constexpr Vec2 kCentre{1024, 576};

TEST_F(RaycastTest, OverlayOrderAcrossCanvasesSiblingsGroupsAndClips) {
  Node* back = MakeCanvas("Back", 0);
  // Around the centre back_a covers x from -200 to 200 and back_b from -100 to 300. Both are hit
  // at 0, the later sibling first, and only back_b at 250.
  Box(back, "back_a", {0, 0}, {400, 400});
  Box(back, "back_b", {100, 0}, {400, 400});
  // A nested canvas sorting by its own order, drawn in the back canvas's tree.
  Node* popup = Box(Box(back, "popup_parent", {-600, 0}, {10, 10}), "popup", {600, 0}, {100, 100});
  // The offsets -600 and 600 cancel, so the popup sits at the centre. Its own order 10 puts it
  // ahead of Front's 5, although the canvas it hangs under has order 0.
  auto nested = popup->Add<engine::ui::Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);

  Node* front = MakeCanvas("Front", 5);
  Box(front, "front", {0, 0}, {200, 200});
  // This box and the next two are later siblings that cover "front" completely, so each would be
  // listed before it if its switch did not take it out of the hits.
  Box(front, "deco", {0, 0}, {300, 300})->Get<engine::ui::Image>()->SetHitTarget(false);
  Box(front, "hidden", {0, 0}, {300, 300})->Activate(false);
  Box(front, "off", {0, 0}, {300, 300})->Get<engine::ui::Image>()->SetEnabled(false);

  Node* mid = MakeCanvas("Mid", 2);
  // The ghost reaches 500 pixels each way and lies under the probes at 0 and 250; its absence from
  // both lists shows that the group's flag covers the nodes below it.
  mid->Add<GroupAlpha>()->SetBlocksHits(false);
  Box(mid, "ghost", {0, 0}, {1000, 1000});

  Node* low = MakeCanvas("Low", 1);
  low->Add<GroupAlpha>()->SetAlpha(0.0f);  // invisible but still hit
  Box(low, "veil", {0, 0}, {2000, 1100});

  Node* clipped = MakeCanvas("Clipped", 3);
  Node* mask = RectNode(clipped, "mask", {600, 0}, {100, 100});
  mask->Add<ClipRect>();
  // The box spans x from -100 to 1300, but the mask leaves only 550 to 650. It is therefore
  // missing at 0 and 250 and hit at 600.
  Box(mask, "inside", {0, 0}, {1400, 100});
  RunFrames(1);

  struct Probe {
    Vec2 at;
    Names hits;
  };
  // The last probe is 560 above the centre, just past the veil's half height of 550, so nothing at
  // all is hit there.
  const Probe probes[] = {
      {kCentre, {"popup", "front", "veil", "back_b", "back_a"}},
      {kCentre + Vec2(600, 0), {"inside", "veil"}},
      {kCentre + Vec2(250, 0), {"veil", "back_b"}},
      {kCentre + Vec2(0, 560), {}},
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(testing::Message() << p.at.x << "," << p.at.y);
    EXPECT_EQ(HitNames(p.at), p.hits);
  }

  // Orders and siblings change at run time.
  front->Get<engine::ui::Canvas>()->SetSortingOrder(-1);
  // Index 5 is past the end of the three children, which makes back_a the last sibling and so the
  // one in front of back_b.
  back->FindPath("back_a")->SetSiblingIndex(5);
  EXPECT_EQ(HitNames(kCentre), (Names{"popup", "veil", "back_a", "back_b", "front"}));
  // A UI node without a canvas above it is neither drawn nor hit.
  back->FindPath("back_a")->Reparent(nullptr, true);
  EXPECT_EQ(HitNames(kCentre), (Names{"popup", "veil", "back_b", "front"}));
}

TEST_F(RaycastTest, HitsCarryTheWorldPointAndTheCanvas) {
  Node* canvas = MakeCanvas("Design", 0, true);
  Screen(2048, 1536);
  Box(canvas, "panel", {0, 0}, {400, 400});
  auto hits = PointerRouter::HitAll({1024 + 100, 768 + 50});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].source, HitSource::Ui);
  EXPECT_EQ(hits[0].canvas.Get(), canvas->Get<engine::ui::Canvas>());
  EXPECT_NEAR(hits[0].worldPoint.x, 1124.0f, 1e-3f);  // overlay world units are pixels
  EXPECT_NEAR(hits[0].worldPoint.y, 818.0f, 1e-3f);
  EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
}

// Scenes seen through a camera. With 11.52 units over 1152 pixels, 100 pixels on the screen are
// one world unit, which turns the probe offsets into collider positions.
class CameraRaycastTest : public wftest::UiTest {
 protected:
  // An orthographic camera facing +z that shows 11.52 units over the screen's height.
  render::Camera* MakeCamera(const char* name, float depth) {
    Node* n = Node::Create(name);
    n->SetPosition({0, 0, -10});
    auto cam = n->Add<render::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.76f);
    cam->SetDepth(depth);
    cam->SetRaycasts2D(true);
    cam->SetRaycasts3D(true);
    return cam.Get();
  }
  // The collider is what the ray meets, while the SpriteView on the same node supplies the sorting
  // order that ranks the hit.
  Node* Sprite2D(const char* name, Vec3 pos, int order = 0, int layer = 0) {
    Node* n = Node::Create(name);
    n->SetPosition(pos);
    n->SetLayer(layer);
    n->Add<physics2d::BoxCollider2D>()->SetSize({1, 1});
    n->Add<render::SpriteView>()->SetSortingOrder(order);
    return n;
  }
  Node* Cube(const char* name, Vec3 pos, bool trigger = false) {
    Node* n = Node::Create(name);
    n->SetPosition(pos);
    auto box = n->Add<physics3d::BoxCollider3D>();
    box->SetTrigger(trigger);
    return n;
  }
};

// The hud comes first despite its order of -5, because overlays precede whatever a camera shows.
// Among the sprites a higher sorting order wins over distance, so sprite_top at z 2 leads; equal
// orders go by nearness.
TEST_F(CameraRaycastTest, OverlayThenPerCameraCanvasesThen2DThen3D) {
  render::Camera* cam = MakeCamera("cam", 0);
  Node* hud = MakeCanvas("Hud", -5);
  Box(hud, "hud", {0, 0}, {100, 100});
  Node* camCanvas = MakeCanvas("CamCanvas", 0, false, CanvasMode::Camera);
  camCanvas->Get<engine::ui::Canvas>()->SetCamera(cam);
  Box(camCanvas, "cam_ui", {0, 0}, {100, 100});
  Sprite2D("sprite_far", {0, 0, 1});
  Sprite2D("sprite_near", {0, 0, 0});
  Sprite2D("sprite_top", {0, 0, 2}, 5);
  // At z -1 this is the sprite nearest to the camera and would precede sprite_near, but the mask
  // below leaves out its layer 5.
  Sprite2D("sprite_hidden", {0, 0, -1}, 0, 5);
  cam->SetRaycastMask(~(1u << 5));
  Cube("cube_far", {0, 0, 8});
  Cube("cube_near", {0, 0, 5}, true);  // triggers count
  Sprite2D("sprite_aside", {3, 0, 0});
  RunFrames(1);

  EXPECT_EQ(HitNames(kCentre),
            (Names{"hud", "cam_ui", "sprite_top", "sprite_near", "sprite_far", "cube_near", "cube_far"}));
  // 300 pixels are 3 units, the x of sprite_aside, and beyond the half unit that the centred
  // colliders reach.
  EXPECT_EQ(HitNames(kCentre + Vec2(300, 0)), (Names{"sprite_aside"}));

  auto hits = PointerRouter::HitAll(kCentre);
  EXPECT_EQ(hits[1].camera.Get(), cam);
  EXPECT_EQ(hits[2].source, HitSource::Collider2D);
  EXPECT_EQ(hits[5].source, HitSource::Collider3D);
  EXPECT_NEAR(hits[5].worldPoint.z, 4.5f, 1e-3f);  // the cube's near face
  EXPECT_LT(hits[5].distance, hits[6].distance);

  // Without the raycaster flags a camera still hits its canvases, nothing else.
  cam->SetRaycasts2D(false);
  cam->SetRaycasts3D(false);
  EXPECT_EQ(HitNames(kCentre), (Names{"hud", "cam_ui"}));
}

TEST_F(CameraRaycastTest, EventsGoToTheFrontMostOfUi2DAnd3D) {
  MakeCamera("cam", 0);
  Node* sprite = Sprite2D("sprite", {0, 0, 0});
  Record(sprite);
  Record(Cube("cube", {0, 0, 5}));
  RunFrames(1);
  Tap(kCentre);
  EXPECT_EQ(Events(), (Names{"sprite:Enter", "sprite:Down", "sprite:Up", "sprite:Click", "sprite:Exit"}));

  // An overlay in front takes it all.
  Events().clear();
  Node* hud = MakeCanvas("Hud");
  Record(Box(hud, "panel", {0, 0}, {300, 300}));
  Tap(kCentre);
  EXPECT_EQ(Events(), (Names{"panel:Enter", "panel:Down", "panel:Up", "panel:Click", "panel:Exit"}));

  // With the sprite and the overlay gone, a drag that ends on the cube still clicks it.
  Events().clear();
  Destroy(hud);
  Destroy(sprite);
  RunFrames(1);
  Press(kCentre);
  // The drag ends 0.3 units right and 0.2 up, within the cube's half width of 0.5, so the pointer
  // never leaves it and no second Enter is expected.
  Move(kCentre + Vec2(20, 10));
  Move(kCentre + Vec2(30, 20));
  Release(kCentre + Vec2(30, 20));
  EXPECT_EQ(Events(), (Names{"cube:Enter", "cube:Down", "cube:Up", "cube:Click", "cube:Exit"}));
}

// Each camera tests one kind of collider only, so the order shows the cameras' ranking: the cube
// comes first through the camera of depth 1, although the sprite is nearer and 2D otherwise
// precedes 3D.
TEST_F(CameraRaycastTest, CamerasInDescendingDepth) {
  render::Camera* back = MakeCamera("back", 0);
  render::Camera* front = MakeCamera("front", 1);
  back->SetRaycasts3D(false);
  front->SetRaycasts2D(false);
  Sprite2D("sprite", {0, 0, 0});
  Cube("cube", {0, 0, 5});
  RunFrames(1);
  EXPECT_EQ(HitNames(kCentre), (Names{"cube", "sprite"}));
  front->SetDepth(-1);
  EXPECT_EQ(HitNames(kCentre), (Names{"sprite", "cube"}));
}

}  // namespace
