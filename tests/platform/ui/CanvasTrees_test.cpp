// The UI keeps its layout, draw units, hit plans and group chains while trees outside its
// canvases change (a pickup made in the field, an effect gone), and every change in a
// canvas's tree or above it shows at once: in the hits, the groups and the rects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/GroupAlpha.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using Names = std::vector<std::string>;

namespace {

constexpr Vec2 kCentre{1024, 576};

struct Trees {
  Node* holder;  // a plain root above canvas A
  Node* a;       // canvas, order 0
  Node* a1;
  Node* a2;
  Node* b;  // canvas, order 1
  Node* c;  // canvas, order 0, a later root than the holder
  Node* field;  // a plain root with a rect that no canvas holds
  Node* loose;
  Node* rock;
};

struct Case {
  const char* name;
  std::function<void(Trees&, const std::function<void()>& frame)> change;
  Names hits;                // at the centre, front-most first
  bool interactable = true;  // a1's groups
  bool laysOut = true;       // whether the next layout call makes a pass over the trees
  std::function<void(Trees&)> check = nullptr;  // after the frame
};

const Names kAsBuilt{"b1", "c1", "a2", "a1"};

Node* RectNodeIn(Node* parent, const std::string& name) {
  Node* n = Node::Create(name, parent);
  n->Add<RectLayout>();
  return n;
}

const Case kCases[] = {
    {"NewRootOutside", [](Trees&, auto&) { Node::Create("pickup"); }, kAsBuilt, true, false},
    {"ChildAddedOutside", [](Trees& t, auto&) { Node::Create("fx", t.field); }, kAsBuilt, true, false},
    {"NodeOutsideDestroyed",
     [](Trees& t, auto& frame) {
       Destroy(t.rock);
       frame();
     },
     kAsBuilt, true, false},
    {"ChildOfTheHolderAdded", [](Trees& t, auto&) { Node::Create("fx", t.holder); }, kAsBuilt, true, false},
    {"ReparentedAcrossCanvases", [](Trees& t, auto&) { t.a1->Reparent(t.b, false); }, {"a1", "b1", "c1", "a2"}},
    {"MovedIntoACanvas", [](Trees& t, auto&) { t.loose->Reparent(t.a, false); }, {"b1", "c1", "loose", "a2", "a1"}},
    {"MovedOutOfEveryCanvas", [](Trees& t, auto&) { t.a2->Reparent(t.field, false); }, {"b1", "c1", "a1"}},
    {"ImageDisabled", [](Trees& t, auto&) { t.a2->Get<Image>()->SetEnabled(false); }, {"b1", "c1", "a1"}},
    {"ImageEnabledAgain",
     [](Trees& t, auto& frame) {
       t.a2->Get<Image>()->SetEnabled(false);
       frame();
       t.a2->Get<Image>()->SetEnabled(true);
     },
     kAsBuilt},
    {"Deactivated", [](Trees& t, auto&) { t.a2->Activate(false); }, {"b1", "c1", "a1"}},
    {"HolderDeactivated", [](Trees& t, auto&) { t.holder->Activate(false); }, {"b1", "c1"}},
    {"Destroyed", [](Trees& t, auto&) { Destroy(t.a2); }, {"b1", "c1", "a1"}},
    {"DestroyedAndGone",
     [](Trees& t, auto& frame) {
       Destroy(t.a2);
       frame();
     },
     {"b1", "c1", "a1"}},
    {"SiblingOrder", [](Trees& t, auto&) { t.a1->SetSiblingIndex(5); }, {"b1", "c1", "a1", "a2"}},
    {"RootOrder", [](Trees& t, auto&) { t.holder->Reparent(nullptr); }, {"b1", "a2", "a1", "c1"}},
    {"CanvasNestedInAnother", [](Trees& t, auto&) { t.c->Reparent(t.b, false); }, {"c1", "b1", "a2", "a1"}},
    {"CanvasAddedAboveACanvas",
     [](Trees& t, auto&) { t.holder->Add<Canvas>()->SetSortingOrder(2); },
     {"a2", "a1", "b1", "c1"}},
    {"FitAddedToACanvas",
     [](Trees& t, auto&) { t.c->Add<CanvasFit>()->SetDesign({1024, 576}); },
     kAsBuilt, true, true, [](Trees& t) { EXPECT_FLOAT_EQ(t.c->Get<Canvas>()->ScaleFactor(), 2.0f); }},
    {"FitRemovedFromACanvas",
     [](Trees& t, auto& frame) {
       auto fit = t.c->Add<CanvasFit>();
       fit->SetDesign({1024, 576});
       frame();
       Destroy(fit.Get());
     },
     kAsBuilt, true, true, [](Trees& t) { EXPECT_FLOAT_EQ(t.c->Get<Canvas>()->ScaleFactor(), 1.0f); }},
    {"CanvasDisabled", [](Trees& t, auto&) { t.b->Get<Canvas>()->SetEnabled(false); }, {"c1", "a2", "a1"}},
    {"CanvasDestroyed", [](Trees& t, auto&) { Destroy(t.b->Get<Canvas>()); }, {"c1", "a2", "a1"}},
    {"GroupAddedAboveTheCanvas",
     [](Trees& t, auto&) {
       auto g = t.holder->Add<GroupAlpha>();
       g->SetInteractable(false);
       g->SetBlocksHits(false);
     },
     {"b1", "c1"}, false},
    {"GroupDisabled",
     [](Trees& t, auto& frame) {
       auto g = t.holder->Add<GroupAlpha>();
       g->SetInteractable(false);
       g->SetBlocksHits(false);
       frame();
       g->SetEnabled(false);
     },
     kAsBuilt},
    {"GroupDestroyed",
     [](Trees& t, auto& frame) {
       auto g = t.a1->Add<GroupAlpha>();
       g->SetInteractable(false);
       frame();
       Destroy(g.Get());
       frame();
     },
     kAsBuilt},
    {"GroupOnTheNodeMovedAway",
     [](Trees& t, auto& frame) {
       Node* group = RectNodeIn(t.a, "group");
       group->Add<GroupAlpha>()->SetInteractable(false);
       t.a1->Reparent(group, false);
       frame();
       t.a1->Reparent(t.a, false);
     },
     {"b1", "c1", "a1", "a2"}},
};

class CanvasTreesTest : public wftest::UiTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CanvasTreesTest, ChangesOutsideKeepTheUiAndChangesInItShowAtOnce) {
  Trees t;
  t.holder = Node::Create("holder");
  t.a = MakeCanvas("A", 0);
  t.a->Reparent(t.holder, false);
  t.a1 = Box(t.a, "a1", {0, 0}, {400, 400});
  t.a2 = Box(t.a, "a2", {100, 0}, {400, 400});
  t.b = MakeCanvas("B", 1);
  Box(t.b, "b1", {0, 0}, {200, 200});
  t.c = MakeCanvas("C", 0);
  Box(t.c, "c1", {0, 0}, {100, 100});
  t.field = Node::Create("field");
  t.loose = Box(t.field, "loose", {0, 0}, {300, 300});
  t.rock = Node::Create("rock");
  RunFrames(2);
  // Every cache warm: the plans (hits), the chains (groups) and the layout (frames).
  ASSERT_EQ(HitNames(kCentre), kAsBuilt);
  ASSERT_TRUE(GroupStateOf(t.a1).interactable);
  const uint64_t passes = UiSystem::LayoutPasses();

  const Case& k = GetParam();
  k.change(t, [this] { RunFrames(1); });
  EXPECT_EQ(HitNames(kCentre), k.hits) << "at once";
  EXPECT_EQ(GroupStateOf(t.a1).interactable, k.interactable) << "at once";
  RunFrames(1);
  EXPECT_EQ(HitNames(kCentre), k.hits) << "a frame later";
  EXPECT_EQ(GroupStateOf(t.a1).interactable, k.interactable) << "a frame later";
  EXPECT_EQ(UiSystem::LayoutPasses() > passes, k.laysOut);
  if (k.check) k.check(t);
  if (t.loose->IsDescendantOf(t.a)) {
    // Laid out in its new canvas: centred on it at its own size.
    const std::optional<Vec2> centre = NodeScreenCenter(t.loose);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, kCentre.x, 1e-3f);
    EXPECT_NEAR(centre->y, kCentre.y, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, CanvasTreesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera canvas's camera lives outside every canvas tree: when it goes, the canvas falls
// back to the screen, in its place and its drawing slot, though no canvas tree changed.
using CanvasCameraTest = wftest::UiTest;

TEST_F(CanvasCameraTest, ACameraCanvasWhoseCameraIsGoneFallsBackToTheScreen) {
  MakeCanvas("screen", 1);
  Node* cameraNode = Node::Create("cam");
  cameraNode->SetPosition({1, 2, -10});
  auto camera = cameraNode->Add<render::Camera>();
  Node* canvas = MakeCanvas("camCanvas", 1, true, CanvasMode::Camera);
  canvas->Get<Canvas>()->SetCamera(camera.Get());
  RunFrames(2);
  ASSERT_EQ(UiSystem::Current().OverlayCount(), 2u);  // the screen's and the camera's, at order 1
  Destroy(cameraNode);
  RunFrames(1);
  EXPECT_EQ(UiSystem::Current().OverlayCount(), 1u);
  EXPECT_NEAR(canvas->Position().x, kCentre.x, 1e-3f);
  EXPECT_NEAR(canvas->Position().y, kCentre.y, 1e-3f);
  EXPECT_NEAR(canvas->Position().z, 0.0f, 1e-3f);
}

}  // namespace
