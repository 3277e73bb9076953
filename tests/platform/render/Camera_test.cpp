// Camera projection, view and the screen <-> world conversions.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/CallCost.h"
#include "platform/math/Euler.h"
#include "platform/math/Quat.h"
#include "platform/render/KeptMainCamera.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;

namespace {

class CameraMath : public wftest::RenderTest {
 protected:
  // Sets both the orthographic size and the field of view whatever the mode, so tests choose only
  // the mode and the pose. The camera is not marked main; tests of Main set that flag themselves.
  Camera* Make(bool ortho, Vec3 pos, Vec3 euler) {
    auto* n = Node::Create("cam");
    n->SetPosition(pos);
    n->SetEuler(euler);
    auto c = n->Add<Camera>();
    c->SetOrthographic(ortho);
    c->SetOrthographicSize(4.0f);
    c->SetFieldOfView(50.0f);
    return c.Get();
  }
};

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vec3 a, Vec3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraMath, ToScreenAndToWorldRoundTrip) {
  struct Case {
    bool ortho;
    Vec3 pos, euler, world;
  };
  const Case cases[] = {
      {true, {0, 0, -10}, {0, 0, 0}, {1.5f, -2.0f, 3.0f}},
      {true, {3, 1, -5}, {10, 30, 0}, {-1.0f, 2.0f, 4.0f}},
      {false, {0, 0, -10}, {0, 0, 0}, {2.0f, 1.0f, 0.0f}},
      {false, {1, 5, -8}, {25, -15, 5}, {0.5f, 0.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    Camera* cam = Make(c.ortho, c.pos, c.euler);
    // The z of a screen point carries the view distance, which ToWorld needs to find the depth
    // again: x and y alone would name a whole line of points.
    const Vec3 s = cam->ToScreen(c.world);
    ExpectNear(cam->ToWorld(s), c.world, 1e-3f);
    EXPECT_NEAR(s.z, cam->ViewDistance(c.world), 1e-4f);
    // Takes this case's camera out of the enabled ones before the next case makes its own.
    cam->node()->Activate(false);
  }
}

TEST_F(CameraMath, ScreenCentreAndOrigin) {
  Camera* cam = Make(true, {0, 0, -10}, {0, 0, 0});
  const Vec3 centre = cam->ToScreen({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, kW / 2.0f);
  EXPECT_FLOAT_EQ(centre.y, kH / 2.0f);
  EXPECT_FLOAT_EQ(centre.z, 10.0f);
  // y up: a point above the camera is above the centre; the top edge is size units up.
  EXPECT_FLOAT_EQ(cam->ToScreen({0, 4, 0}).y, float(kH));
  // Half the visible width is the size times the aspect, 4 * kW / kH, so a point that far to the
  // left lands on x = 0. On a 4:3 screen that would be about 5.33 units.
  EXPECT_NEAR(cam->ToScreen({-4.0f * kW / kH, 0, 0}).x, 0.0f, 1e-3f);
}

TEST_F(CameraMath, ProjectionTimesViewGivesClipCoordinates) {
  for (bool ortho : {true, false}) {
    Camera* cam = Make(ortho, {2, 1, -6}, {5, 20, 0});
    const Vec3 p{0.5f, -1.0f, 3.0f};
    // Read from right to left: the view takes the world point into camera space, then the
    // projection takes it to clip space.
    const Vec4 clip = cam->Projection() * cam->View() * Vec4(p, 1.0f);
    // Inside the frustum every coordinate lies within [-w, w].
    EXPECT_GT(clip.w, 0.0f);
    EXPECT_LE(std::fabs(clip.x), clip.w);
    EXPECT_LE(std::fabs(clip.y), clip.w);
    EXPECT_LE(std::fabs(clip.z), clip.w);
    const Vec3 s = cam->ToScreen(p);
    // Dividing by w gives -1..1, and half of that plus 0.5 gives 0..1 across the screen: -1
    // becomes pixel 0, and 0 becomes kW / 2. The y line needs no flip because screen y points up
    // too.
    EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * kW, s.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * kH, s.y, 1e-2f);
    // The view looks down -z: a point ahead has negative view z.
    EXPECT_LT((cam->View() * Vec4(p, 1.0f)).z, 0.0f);
    cam->node()->Activate(false);
  }
}

TEST_F(CameraMath, ScreenRayPassesThroughThePixel) {
  Camera* cam = Make(false, {0, 2, -10}, {10, 0, 0});
  const Vec2 px{100.0f, 40.0f};
  const Ray ray = cam->ScreenRay(px);
  EXPECT_NEAR(Length(ray.direction), 1.0f, 1e-5f);
  // The distance 7 is arbitrary: any point ahead on the ray must project back to the same pixel.
  const Vec3 hit = ray.At(7.0f);
  const Vec3 back = cam->ToScreen(hit);
  EXPECT_NEAR(back.x, px.x, 1e-2f);
  EXPECT_NEAR(back.y, px.y, 1e-2f);
  // An orthographic camera's rays are parallel, so even this pixel off the centre gives the
  // camera's own forward direction, +z for an unturned camera.
  Camera* ortho = Make(true, {0, 0, -10}, {0, 0, 0});
  EXPECT_NEAR(ortho->ScreenRay(px).direction.z, 1.0f, 1e-6f);
}

TEST_F(CameraMath, MainIsTheFirstEnabledMarkedCameraInFindOrder) {
  Camera* a = Make(true, {}, {});
  Camera* b = Make(true, {}, {});
  Camera* c = Make(true, {}, {});
  EXPECT_EQ(Camera::Main(), nullptr);
  b->SetMain(true);
  c->SetMain(true);
  EXPECT_EQ(Camera::Main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), c);
  // c keeps its main flag while its node is inactive, which is why activating the node at the end
  // is enough to make it main again.
  c->node()->Activate(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  a->SetMain(true);
  EXPECT_EQ(Camera::Main(), a);
  // No frame runs before the next check: a destroyed camera must drop out of Main at once.
  Destroy(a->node());
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* d = Make(true, {}, {});
  // b and c are still marked here, but b is disabled and c's node inactive, and d has no flag yet,
  // so none qualifies.
  EXPECT_EQ(Camera::Main(), nullptr);
  d->SetMain(true);
  EXPECT_EQ(Camera::Main(), d);
  c->node()->Activate(true);
  EXPECT_EQ(Camera::Main(), c);  // earlier in find order
}

// The main camera is kept between calls; a change of the find order between two marked
// cameras and a main flag cleared each show in the next call.
TEST_F(CameraMath, TheKeptMainCameraFollowsOrderCopiesAndFlags) {
  Node* parent = Node::Create("parent");
  Camera* a = Make(true, {}, {});
  Camera* b = Make(true, {}, {});
  a->node()->Reparent(parent, false);
  b->node()->Reparent(parent, false);
  a->SetMain(true);
  b->SetMain(true);
  EXPECT_EQ(Camera::Main(), a);
  EXPECT_EQ(Camera::Main(), a);
  // Both cameras are siblings under one parent, so this swaps their find order without touching a
  // flag or making a camera.
  b->node()->SetSiblingIndex(0);
  EXPECT_EQ(Camera::Main(), b);
  b->SetMain(false);
  EXPECT_EQ(Camera::Main(), a);
  a->SetMain(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// A kept main camera asks Main only after its generation moved, and each change that can
// give Main another answer moves it: flags, enabling, activity, find order, cameras made
// and gone.
TEST_F(CameraMath, AKeptMainCameraFollowsEveryChangeAndOtherwiseDoesNotAskMain) {
  KeptMainCamera kept;
  Camera* a = Make(true, {}, {});
  Camera* b = Make(true, {}, {});
  Camera* c = Make(true, {}, {});
  Camera* d = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    // A function rather than a pointer, since d is still null when the table is built. It returns
    // a captured pointer without calling Main, so it leaves the call count alone.
    std::function<Camera*()> main;
  };
  // The steps build on each other: each expected camera depends on the flags, activity and order
  // left by all the steps before it.
  const Step steps[] = {
      {"none marked", [] {}, [] { return nullptr; }},
      {"two marked", [&] {
         b->SetMain(true);
         c->SetMain(true);
       }, [&] { return b; }},
      {"the first disabled", [&] { b->SetEnabled(false); }, [&] { return c; }},
      {"its node inactive", [&] { c->node()->Activate(false); }, [] { return nullptr; }},
      {"another marked", [&] { a->SetMain(true); }, [&] { return a; }},
      {"moved after the one marked next", [&] {
         // b is still marked from the second step. As a child of b, a is now found after it,
         // though it was made first, so b wins.
         b->SetEnabled(true);
         a->node()->Reparent(b->node(), false);
       },
       [&] { return b; }},
      {"flag cleared", [&] { b->SetMain(false); }, [&] { return a; }},
      {"destroyed", [&] { Destroy(a->node()); }, [] { return nullptr; }},
      {"made and marked", [&] {
         d = Make(true, {}, {});
         d->SetMain(true);
       }, [&] { return d; }},
      {"back active, earlier in find order", [&] { c->node()->Activate(true); }, [&] { return c; }},
  };
  // This switch outlives the test, so it is turned off again after the loop. The EXPECT checks do
  // not return on failure, so a failed step still reaches that line.
  call_cost::on = true;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(kept.Get(), s.main());
    // Taken after the first Get, which may have to ask Main because of the change; only the second
    // Get is held to adding no call. The steps that expect null check that an answer of no camera
    // is kept as well.
    const uint64_t calls = call_cost::cameraMain.calls;
    EXPECT_EQ(kept.Get(), s.main());
    EXPECT_EQ(call_cost::cameraMain.calls, calls);  // nothing changed: Main is not asked
  }
  call_cost::on = false;
}

TEST_F(CameraMath, AllFollowsCamerasMadeGoneSwitchedAndMoved) {
  Camera* a = Make(true, {}, {});
  Camera* b = Make(true, {}, {});
  using List = std::vector<Camera*>;
  // The parentheses keep the preprocessor from splitting the macro's arguments at the comma inside
  // the braces.
  EXPECT_EQ(Camera::All(), (List{a, b}));
  Camera* c = Make(true, {}, {});
  EXPECT_EQ(Camera::All(), (List{a, b, c}));
  b->SetEnabled(false);
  EXPECT_EQ(Camera::All(), (List{a, c}));
  b->SetEnabled(true);
  a->node()->Activate(false);
  EXPECT_EQ(Camera::All(), (List{b, c}));
  // a returns to the front and not to the end: the list follows the tree, not the order in which
  // cameras were switched on.
  a->node()->Activate(true);
  c->node()->Reparent(a->node(), false);  // now found right after a
  EXPECT_EQ(Camera::All(), (List{a, c, b}));
  Destroy(c->node());
  EXPECT_EQ(Camera::All(), (List{a, b}));
  Node* plain = Node::Create("plain");
  auto d = plain->Add<Camera>();
  EXPECT_EQ(Camera::All(), (List{a, b, d.Get()}));
  // Destroys only the component and leaves its node in place, unlike the Destroy of c's node
  // above; the list is checked after one frame.
  Destroy(d.Get());
  RunFrames(1);
  EXPECT_EQ(Camera::All(), (List{a, b}));
}

TEST_F(CameraMath, ViewportShapesThePixelRect) {
  Camera* cam = Make(true, {0, 0, -10}, {0, 0, 0});
  // The viewport is in fractions of the screen: left edge at half the width, bottom at a quarter
  // of the height. A rect half the screen each way then has its centre at 0.75 * kW, 0.5 * kH,
  // where the point straight ahead must land.
  cam->SetViewport({0.5f, 0.25f, 0.5f, 0.5f});
  const Rect r = cam->PixelRect();
  EXPECT_FLOAT_EQ(r.x, kW * 0.5f);
  EXPECT_FLOAT_EQ(r.y, kH * 0.25f);
  const Vec3 centre = cam->ToScreen({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, r.x + r.width / 2);
  EXPECT_FLOAT_EQ(centre.y, r.y + r.height / 2);
}

}  // namespace
