// A mesh keeps its projected triangles between draws: each change of what they are made
// of, between two frames, shows in the next frame's pixels.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;
using namespace engine::render;
using wftest::Str;

namespace {

constexpr Rgba8 kClear{20, 40, 60, 255};

bool Reddish(Rgba8 c) { return c.r > 120 && c.g < 40 && c.b < 40; }
bool Greenish(Rgba8 c) { return c.g > 120 && c.r < 40 && c.b < 40; }
bool Cleared(Rgba8 c) { return wftest::Near(c, kClear); }

// A red box and a red quad side by side in front of the camera, which looks along +z
// from z = -10 (1 unit = 18 pixels).
struct Stage {
  Camera* cam = nullptr;
  Node* holder = nullptr;
  MeshView* box = nullptr;   // at x = -2 under holder
  MeshView* quad = nullptr;  // at x = 2
};

struct Change {
  const char* name;
  std::function<void(Stage&)> make;
  // What the next frame shows there.
  std::function<bool(Rgba8)> expect;
  Vec3 at;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class KeptTriangles : public wftest::RenderTest, public ::testing::WithParamInterface<Change> {
 protected:
  Stage Build() {
    Stage s;
    s.cam = MakeCamera(ToColor(kClear));
    s.holder = Node::Create("holder");
    auto* bn = Node::Create("box", s.holder);
    bn->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    s.box = bn->Add<MeshView>().Get();
    s.box->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    auto* qn = Node::Create("quad");
    qn->SetPosition({2.0f, 0.0f, 0.0f});
    s.quad = qn->Add<MeshView>().Get();
    s.quad->SetQuad(Vec2(1.0f));
    s.quad->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    return s;
  }
  Rgba8 At(const Image& img, const Stage& s, Vec3 world) { return RenderTest::At(img, *s.cam, world); }
};

TEST_P(KeptTriangles, ShowsInTheNextFrame) {
  Stage s = Build();
  const Change& c = GetParam();
  for (int frame = 0; frame < 2; ++frame) {
    const Image img = Frame();
    ASSERT_TRUE(Reddish(At(img, s, {-2.0f, 0.0f, 0.0f}))) << Str(At(img, s, {-2.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(Reddish(At(img, s, {2.0f, 0.0f, 0.0f})));
    ASSERT_TRUE(Cleared(At(img, s, c.at)) || Reddish(At(img, s, c.at)));
  }
  c.make(s);
  const Image img = Frame();
  EXPECT_TRUE(c.expect(At(img, s, c.at))) << Str(At(img, s, c.at));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptTriangles,
    ::testing::Values(
        Change{"NodeMoves", [](Stage& s) { s.quad->node()->SetPosition({2.0f, 2.0f, 0.0f}); }, Cleared, {2.0f, 0.0f, 0.0f}},
        Change{"ParentMoves", [](Stage& s) { s.holder->SetPosition({0.0f, 2.0f, 0.0f}); }, Reddish, {-2.0f, 2.0f, 0.0f}},
        // The quad seen lower and, zoomed, wider: where it was seen it shows no more.
        Change{"CameraMoves", [](Stage& s) { s.cam->node()->SetPosition({0.0f, 2.0f, -10.0f}); }, Reddish,
               {2.0f, -0.4f, 0.0f}},
        Change{"CameraZooms", [](Stage& s) { s.cam->SetOrthographicSize(2.5f); }, Reddish, {1.6f, 0.0f, 0.0f}},
        Change{"BoxGrows", [](Stage& s) { s.box->SetBox(Vec3(3.0f)); }, Reddish, {-0.7f, 0.0f, 0.0f}},
        Change{"BoxBecomesAQuad", [](Stage& s) { s.box->SetQuad({4.0f, 1.0f}); }, Reddish, {-0.3f, 0.0f, 0.0f}},
        Change{"QuadBecomesTriangles",
               [](Stage& s) {
                 MeshData m;
                 m.positions = {{0.0f, -0.5f, 0.0f}, {2.0f, -0.5f, 0.0f}, {1.0f, 0.5f, 0.0f}};
                 m.indices = {0, 1, 2};
                 s.quad->SetTriangles(m);
               },
               Reddish, {3.6f, -0.4f, 0.0f}},
        Change{"ColourChanges", [](Stage& s) { s.quad->SetColor(Color{0.0f, 1.0f, 0.0f, 1.0f}); }, Greenish,
               {2.0f, 0.0f, 0.0f}},
        Change{"MaterialColourChanges",
               [](Stage& s) {
                 auto m = Material::Create("green");
                 m->SetColor("_Color", Color{0.0f, 1.0f, 0.0f, 1.0f});
                 s.box->SetColor(Color::White);
                 s.box->SetMaterial(m);
               },
               Greenish, {-2.0f, 0.0f, 0.0f}},
        Change{"BoxTurns",
               [](Stage& s) {
                 // Turned an eighth round the view axis the box shows as a diamond, taller.
                 s.box->node()->SetLocalEuler({0.0f, 0.0f, 45.0f});
               },
               Reddish, {-2.0f, 0.6f, 0.0f}}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Each camera projects the meshes its own way: a second camera beside the first, drawing
// into the right half, shows them where it sees them.
TEST_F(KeptTriangles, ASecondCameraProjectsItsOwn) {
  Stage s = Build();
  s.cam->SetViewport({0.0f, 0.0f, 0.5f, 1.0f});
  Camera* right = MakeCamera(ToColor(kClear), 1.0f, false);
  right->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
  right->node()->SetPosition({2.0f, 0.0f, -10.0f});
  for (int frame = 0; frame < 3; ++frame) {
    const Image img = Frame();
    EXPECT_TRUE(Reddish(RenderTest::At(img, *s.cam, {-2.0f, 0.0f, 0.0f})))
        << Str(RenderTest::At(img, *s.cam, {-2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Reddish(RenderTest::At(img, *right, {2.0f, 0.0f, 0.0f})))
        << Str(RenderTest::At(img, *right, {2.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Cleared(RenderTest::At(img, *right, {3.2f, 0.0f, 0.0f})));
  }
}

}  // namespace
