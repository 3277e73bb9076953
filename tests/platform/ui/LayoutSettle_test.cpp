// The layout call settles: once a call changed nothing, later calls look again only when
// something they read changed. Nodes moving outside every canvas (a field's 3D models),
// or inside one where no layout reads them, leave it settled; every change a layout reads
// makes the next frame look again and shows there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Grid.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using LayoutSettleTest = wftest::UiTest;

struct Scene {
  Node* holder;  // the overlay canvas's parent
  Node* canvas;
  Node* panel;
  Node* corner;  // bottom-left of the panel
  Node* cell;    // of a grid
  Node* cameraNode;
  Node* cameraCanvas;
  Node* loose;  // a rect outside every canvas
  Node* rock;   // a plain node outside every canvas
};

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// Moves a node every frame, as an animated model does.
class Mover : public Component {
 public:
  void OnFrame() override { node()->SetLocalPosition(node()->LocalPosition() + Vec3(0.5f, 0.0f, 0.0f)); }
};

TEST_F(LayoutSettleTest, EachChangeALayoutReadsMakesTheNextFrameLookAgain) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool looks;
    std::function<void(Scene&)> check;  // after the frame
  };
  const Vec3 centre{1024, 576, 0};
  auto none = [](Scene&) {};
  const std::vector<Case> cases = {
      {"nothing", none, false, none},
      {"a node outside every canvas moved", [](Scene& s) { s.rock->SetPosition({9, 9, 9}); }, false, none},
      {"a rect outside every canvas moved", [](Scene& s) { s.loose->SetLocalPosition({4, 4, 4}); }, false, none},
      {"a node in a canvas moved where no layout reads it",
       [](Scene& s) { s.panel->SetLocalPosition({5, 6, 0}); }, false,
       [](Scene& s) { ExpectNear(s.panel->LocalPosition(), {5, 6, 0}, "kept where it was put"); }},
      {"a grid cell moved by hand", [](Scene& s) { s.cell->SetLocalPosition({1, 2, 0}); }, true,
       [](Scene& s) { ExpectNear(s.cell->LocalPosition(), {-175, 75, 0}, "put back by the grid"); }},
      {"the canvas moved by hand", [](Scene& s) { s.canvas->SetPosition({7, 7, 7}); }, true,
       [centre](Scene& s) { ExpectNear(s.canvas->Position(), centre, "placed again"); }},
      {"the canvas's parent moved", [](Scene& s) { s.holder->SetPosition({3, 3, 3}); }, true,
       [centre](Scene& s) { ExpectNear(s.canvas->Position(), centre, "placed again"); }},
      {"the camera of a camera canvas moved", [](Scene& s) { s.cameraNode->SetPosition({4, -3, -20}); }, true,
       [](Scene& s) {
         const Vec3 want = s.cameraNode->Position() + s.cameraNode->Forward() * Canvas::kDefaultPlaneDistance;
         ExpectNear(s.cameraCanvas->Position(), want, "in front of the camera");
       }},
      {"a rect resized", [](Scene& s) { s.panel->Get<RectLayout>()->SetSizeDelta({800, 400}); }, true,
       [](Scene& s) { ExpectNear(s.corner->LocalPosition(), {-390, -180, 0}, "the corner follows"); }},
      {"a rect reparented into the canvas", [](Scene& s) { s.loose->Reparent(s.canvas, false); }, true, none},
      {"a rect reparented out of the canvas", [](Scene& s) { s.panel->Reparent(nullptr, false); }, true, none},
      {"a rect deactivated", [](Scene& s) { s.panel->Activate(false); }, true, none},
      {"the canvas disabled", [](Scene& s) { s.canvas->Get<Canvas>()->SetEnabled(false); }, true, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    s.holder = Node::Create("holder");
    s.canvas = MakeCanvas("canvas", 0, true);
    s.canvas->Reparent(s.holder, false);
    s.panel = Box(s.canvas, "panel", {0, 0}, {400, 200});
    s.corner = RectNode(s.panel, "corner", {10, 20}, {100, 50}, {0, 0}, {0, 0}, {0, 0});
    Node* grid = RectNode(s.canvas, "grid", {0, 0}, {400, 200});
    grid->Add<Grid>()->SetCellSize({50, 50});
    s.cell = RectNode(grid, "cell", {0, 0}, {10, 10});
    s.cameraNode = Node::Create("cam");
    s.cameraNode->SetPosition({1, 2, -10});
    auto camera = s.cameraNode->Add<render::Camera>();
    s.cameraCanvas = MakeCanvas("camCanvas", 1, true, CanvasMode::Camera);
    s.cameraCanvas->Get<Canvas>()->SetCamera(camera.Get());
    s.loose = RectNode(nullptr, "loose", {0, 0}, {10, 10});
    s.rock = Node::Create("rock");
    RunFrames(3);
    ExpectNear(s.corner->LocalPosition(), {-190, -80, 0}, "before");
    const uint64_t before = UiSystem::UnsettledCalls();
    c.change(s);
    RunFrames(1);
    EXPECT_EQ(UiSystem::UnsettledCalls() > before, c.looks);
    c.check(s);
    const uint64_t after = UiSystem::UnsettledCalls();
    RunFrames(2);
    EXPECT_EQ(UiSystem::UnsettledCalls(), after) << "settled again";
    for (Node* n : {s.holder, s.panel, s.cameraNode, s.cameraCanvas, s.loose, s.rock}) Destroy(n);
    RunFrames(1);
  }
}

// Models moving every frame outside the canvases leave the layout settled, frame after
// frame, while a canvas moved among them is still placed again in the next frame.
TEST_F(LayoutSettleTest, NodesMovingEveryFrameOutsideTheCanvasesLeaveItSettled) {
  Node* canvas = MakeCanvas("canvas", 0, true);
  Box(canvas, "panel", {0, 0}, {400, 200});
  for (int i = 0; i < 3; ++i) Node::Create("model")->Add<Mover>();
  RunFrames(3);
  const uint64_t settled = UiSystem::UnsettledCalls();
  RunFrames(10);
  EXPECT_EQ(UiSystem::UnsettledCalls(), settled);
  canvas->SetPosition({7, 7, 7});
  RunFrames(1);
  ExpectNear(canvas->Position(), {1024, 576, 0}, "placed again");
}

}  // namespace
