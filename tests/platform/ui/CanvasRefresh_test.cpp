// A root canvas keeps its pose while what it is fitted to stays: each change of the
// camera, the screen, the fit, the plane distance or of the canvas node itself shows in
// the next frame, as if the canvas had been refitted from scratch.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/render/Camera.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using CanvasRefreshTest = wftest::UiTest;

struct CameraCanvas {
  Node* holder;
  Node* cameraNode;
  render::Camera* camera;
  Node* canvas;
};

// Pixels a 200 x 100 box at (100, 50) of the canvas is drawn at.
Rect BoxPixels(render::Camera* camera) {
  DrawList list;
  UiSystem::Current().DrawSlot(camera, 0, list);
  return list.items.size() == 1 ? list.items[0].Bounds() : Rect{};
}

void ExpectPixels(Rect got, Rect want, const char* when) {
  EXPECT_NEAR(got.x, want.x, 0.05f) << when;
  EXPECT_NEAR(got.y, want.y, 0.05f) << when;
  EXPECT_NEAR(got.width, want.width, 0.05f) << when;
  EXPECT_NEAR(got.height, want.height, 0.05f) << when;
}

TEST_F(CanvasRefreshTest, EveryInputOfACameraCanvasShowsInTheNextFrame) {
  struct Case {
    const char* what;
    bool ortho;
    std::function<void(CameraCanvas&)> change;
    Rect pixels;  // of the box after the change
  };
  const Rect same{1024, 576, 200, 100};
  const std::vector<Case> cases = {
      {"nothing", false, [](CameraCanvas&) {}, same},
      {"field of view", false, [](CameraCanvas& s) { s.camera->SetFieldOfView(30.0f); }, same},
      {"orthographic size", true, [](CameraCanvas& s) { s.camera->SetOrthographicSize(2.0f); }, same},
      {"projection switched", false, [](CameraCanvas& s) { s.camera->SetOrthographic(true); }, same},
      {"viewport", false, [](CameraCanvas& s) { s.camera->SetViewport({0.0f, 0.0f, 0.5f, 1.0f}); },
       {512, 576, 100, 50}},
      {"camera moved", false, [](CameraCanvas& s) { s.cameraNode->SetPosition({4, -3, -20}); }, same},
      {"camera turned", true, [](CameraCanvas& s) { s.cameraNode->SetEuler({0, 30, 0}); }, same},
      {"screen", false, [this](CameraCanvas&) { Screen(1024, 576); }, {512, 288, 100, 50}},
      {"design size", false, [](CameraCanvas& s) { s.canvas->Get<CanvasFit>()->SetDesign({1024, 576}); },
       {1024, 576, 400, 200}},
      {"canvas moved by hand", false, [](CameraCanvas& s) { s.canvas->SetPosition({7, 7, 7}); }, same},
      {"canvas parent scaled", false, [](CameraCanvas& s) { s.holder->SetLocalScale({2, 3, 1}); }, same},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraCanvas s;
    s.holder = Node::Create("holder");
    s.cameraNode = Node::Create("cam");
    s.cameraNode->SetPosition({1, 2, -10});
    s.camera = s.cameraNode->Add<render::Camera>().Get();
    s.camera->SetOrthographic(c.ortho);
    s.canvas = MakeCanvas("CamCanvas", 0, true, CanvasMode::Camera);
    s.canvas->Reparent(s.holder, false);
    s.canvas->Get<engine::ui::Canvas>()->SetCamera(s.camera);
    Box(s.canvas, "box", {100, 50}, {200, 100});
    RunFrames(2);
    ExpectPixels(BoxPixels(s.camera), same, "before");
    c.change(s);
    RunFrames(1);
    ExpectPixels(BoxPixels(s.camera), c.pixels, "after");
    Destroy(s.cameraNode);
    Destroy(s.holder);
    Screen(2048, 1152);
  }
}

// The plane distance leaves the pixels as they are for a perspective camera, so the
// canvas's place in the world shows it.
TEST_F(CanvasRefreshTest, APlaneDistanceSetLaterMovesTheCanvasInTheNextFrame) {
  Node* cn = Node::Create("cam");
  cn->SetPosition({1, 2, -10});
  auto cam = cn->Add<render::Camera>();
  Node* canvas = MakeCanvas("CamCanvas", 0, true, CanvasMode::Camera);
  auto* c = canvas->Get<engine::ui::Canvas>();
  c->SetCamera(cam.Get());
  RunFrames(2);
  c->SetPlaneDistance(40.0f);
  RunFrames(1);
  const Vec3 want = cn->Position() + cn->Forward() * 40.0f;
  EXPECT_NEAR(canvas->Position().x, want.x, 1e-3f);
  EXPECT_NEAR(canvas->Position().y, want.y, 1e-3f);
  EXPECT_NEAR(canvas->Position().z, want.z, 1e-3f);
}

}  // namespace
