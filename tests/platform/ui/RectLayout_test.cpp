// Rect layout: where anchors, pivot, size delta and anchored position put a rect, the
// corner order, and what a change of the parent's rect keeps.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/Grid.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectVec(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

class RectLayoutTest : public wftest::UiTest {
 protected:
  // A 400 x 200 parent centred on the origin, as a canvas would be.
  Node* Parent() {
    Node* p = Node::Create("parent");
    auto r = p->Add<RectLayout>();
    r->SetAnchors(Vec2(0.0f), Vec2(0.0f));
    r->SetSizeDelta({400, 200});
    p->SetLocalPosition({0, 0, 0});
    return p;
  }
};

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, pos;
  Vec2 local;    // the node's local position
  Rect rect;     // in its own space
  Vec2 corner0;  // bottom-left in world
  Vec2 corner2;  // top-right in world
};

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheRect) {
  const LayoutCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20},
       {10, 20}, {-50, -25, 100, 50}, {-40, -5}, {60, 45}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20},
       {-190, -80}, {0, 0, 100, 50}, {-190, -80}, {-90, -30}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0},
       {0, 0}, {-190, -95, 380, 190}, {-190, -95}, {190, 95}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10},
       {0, 90}, {-200, -60, 400, 60}, {-200, 30}, {200, 90}},
      {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {50, 50}, {-5, 0},
       {195, 0}, {-50, -25, 50, 50}, {145, -25}, {195, 25}},
  };
  Node* parent = Parent();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = RectNode(parent, c.name, c.pos, c.sizeDelta, c.anchorMin, c.anchorMax, c.pivot);
    auto* r = n->Get<RectLayout>();
    ExpectVec(Vec2(n->LocalPosition()), c.local, "local position");
    ExpectVec(r->AnchoredPosition(), c.pos, "anchored position");
    Rect got = r->LocalRect();
    ExpectVec(got.Min(), c.rect.Min(), "rect min");
    ExpectVec(got.Size(), c.rect.Size(), "rect size");
    auto w = r->WorldCorners();
    ExpectVec(Vec2(w[0]), c.corner0, "bottom-left");
    ExpectVec(Vec2(w[1]), {c.corner0.x, c.corner2.y}, "top-left");
    ExpectVec(Vec2(w[2]), c.corner2, "top-right");
    ExpectVec(Vec2(w[3]), {c.corner2.x, c.corner0.y}, "bottom-right");
  }
}

TEST_F(RectLayoutTest, ParentResizeKeepsAnchoredPositionsAndStretches) {
  Node* parent = Parent();
  Node* corner = RectNode(parent, "corner", {10, 20}, {100, 50}, {0, 0}, {0, 0}, {0, 0});
  Node* fill = RectNode(parent, "fill", {0, 0}, {-20, -10}, {0, 0}, {1, 1});
  parent->Get<RectLayout>()->SetSizeDelta({800, 400});
  auto* c = corner->Get<RectLayout>();
  ExpectVec(c->AnchoredPosition(), {10, 20}, "kept");
  ExpectVec(Vec2(c->WorldCorners()[0]), {-390, -180}, "moved with the corner");
  ExpectVec(fill->Get<RectLayout>()->Size(), {780, 390}, "stretched");
}

TEST_F(RectLayoutTest, SettersKeepTheAnchoredPosition) {
  Node* parent = Parent();
  Node* n = RectNode(parent, "n", {10, 20}, {100, 50});
  auto* r = n->Get<RectLayout>();
  r->SetPivot({0, 0});
  ExpectVec(r->AnchoredPosition(), {10, 20}, "after pivot");
  ExpectVec(Vec2(r->WorldCorners()[0]), {10, 20}, "rect moved to the pivot");
  r->SetAnchors({0, 0}, {0, 0});
  ExpectVec(r->AnchoredPosition(), {10, 20}, "after anchors");
  ExpectVec(Vec2(n->LocalPosition()), {-190, -80}, "node moved to the new anchor");
  // A local position written directly reads back as an anchored one.
  n->SetLocalPosition({-100, -100, 0});
  ExpectVec(r->AnchoredPosition(), {100, 0}, "from the local position");
}

TEST_F(RectLayoutTest, SetSizeWorksAgainstStretchedAnchors) {
  Node* parent = Parent();
  auto* r = RectNode(parent, "n", {0, 0}, {0, 0}, {0, 0}, {1, 1})->Get<RectLayout>();
  r->SetSize({100, 100});
  ExpectVec(r->SizeDelta(), {-300, -100}, "size delta");
  r->SetWidth(50);
  ExpectVec(r->Size(), {50, 100}, "size");
}

TEST_F(RectLayoutTest, ReparentKeepsTheAnchoredPositionAgainstTheNewParent) {
  Node* a = Parent();
  Node* b = Parent();
  b->Get<RectLayout>()->SetSizeDelta({1000, 1000});
  b->SetLocalPosition({5000, 0, 0});
  Node* n = RectNode(a, "n", {10, 20}, {100, 50}, {1, 1}, {1, 1});
  n->Reparent(b, false);
  auto* r = n->Get<RectLayout>();
  ExpectVec(r->AnchoredPosition(), {10, 20}, "anchored");
  ExpectVec(Vec2(r->WorldCorners()[2]), {5000 + 500 + 60, 500 + 45}, "at the new corner");
}

// The frame's pass over the trees is skipped while nothing it reads changed; a change of
// a rect, of activity or of the tree still reaches the nodes below on the next frame,
// and a grid still puts back a child moved by hand.
TEST_F(RectLayoutTest, TheFramePassFollowsChangesOnly) {
  Node* canvas = MakeCanvas("canvas");
  Node* panel = RectNode(canvas, "panel", {0, 0}, {400, 200});
  Node* corner = RectNode(panel, "corner", {10, 20}, {100, 50}, {0, 0}, {0, 0}, {0, 0});
  RunFrames(2);
  const uint64_t idle = UiSystem::LayoutPasses();
  RunFrames(5);
  EXPECT_EQ(UiSystem::LayoutPasses(), idle);

  // Local positions are read as they stand: no reader syncs them first.
  panel->Get<RectLayout>()->SetSizeDelta({800, 400});
  RunFrames(1);
  ExpectVec(Vec2(corner->LocalPosition()), {-390, -180}, "moved by the pass after a resize");

  panel->Activate(false);
  RunFrames(1);
  panel->Get<RectLayout>()->SetSizeDelta({400, 200});
  panel->Activate(true);
  RunFrames(1);
  ExpectVec(Vec2(corner->LocalPosition()), {-190, -80}, "moved once active again");

  Node* grid = RectNode(canvas, "grid", {0, 0}, {400, 200});
  grid->Add<Grid>()->SetCellSize({50, 50});
  Node* cell = RectNode(grid, "cell", {0, 0}, {10, 10});
  RunFrames(2);
  const Vec3 placed = cell->LocalPosition();
  const uint64_t settled = UiSystem::LayoutPasses();
  cell->SetLocalPosition({1, 2, 0});
  RunFrames(1);
  EXPECT_EQ(UiSystem::LayoutPasses(), settled);
  ExpectVec(Vec2(cell->LocalPosition()), Vec2(placed), "put back by the grid");
}

// A layout call finds nothing to do while nothing it reads has changed since one that
// changed nothing; each grid setting made after such a call places the cells in the
// next frame.
TEST_F(RectLayoutTest, EachGridSettingShowsInTheNextFrameAfterTheLayoutSettled) {
  struct Case {
    const char* what;
    std::function<void(Grid&)> change;
    Vec2 second;  // local position of the second cell after the change
  };
  const std::vector<Case> cases = {
      {"nothing", [](Grid&) {}, {-125, 75}},
      {"cell size", [](Grid& g) { g.SetCellSize({80, 40}); }, {-80, 80}},
      {"spacing", [](Grid& g) { g.SetSpacing({10, 0}); }, {-115, 75}},
      {"padding", [](Grid& g) { g.SetPadding({20, 30}); }, {-105, 45}},
      {"columns", [](Grid& g) { g.SetColumns(1); }, {-175, 25}},
  };
  Node* canvas = MakeCanvas("canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* holder = RectNode(canvas, "grid", {0, 0}, {400, 200});
    auto grid = holder->Add<Grid>();
    grid->SetCellSize({50, 50});
    RectNode(holder, "first", {0, 0}, {10, 10});
    Node* second = RectNode(holder, "second", {0, 0}, {10, 10});
    RunFrames(3);
    ExpectVec(Vec2(second->LocalPosition()), {-125, 75}, "before");
    c.change(*grid);
    RunFrames(1);
    ExpectVec(Vec2(second->LocalPosition()), c.second, "after");
    Destroy(holder);
    RunFrames(1);
  }
}

}  // namespace

namespace {

// A rect keeps the layout of its parent node while no tree changes; a new parent, a
// layout added to the parent or one taken away shows in the next read.
TEST_F(RectLayoutTest, TheParentsLayoutIsFoundAgainAfterATreeChange) {
  struct Case {
    const char* what;
    std::function<void(Node* child, Node* parent, Node* bare)> change;
    Vec2 size;  // of the stretched child
  };
  const std::vector<Case> cases = {
      {"nothing", [](Node*, Node*, Node*) {}, {390, 190}},
      {"reparented under a bigger rect",
       [this](Node* child, Node*, Node*) {
         Node* big = Parent();
         big->Get<RectLayout>()->SetSizeDelta({1000, 800});
         child->Reparent(big, false);
       },
       {990, 790}},
      {"reparented under a node without a rect", [](Node* child, Node*, Node* bare) { child->Reparent(bare, false); },
       {-10, -10}},
      {"the parent's rect removed", [](Node*, Node* parent, Node*) { Destroy(parent->Get<RectLayout>()); },
       {-10, -10}},
      {"a rect added to a bare parent",
       [](Node* child, Node*, Node* bare) {
         child->Reparent(bare, false);
         (void)child->Get<RectLayout>()->Size();
         auto r = bare->Add<RectLayout>();
         r->SetSizeDelta({60, 40});
       },
       {50, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* parent = Parent();
    Node* bare = Node::Create("bare");
    Node* child = RectNode(parent, "child", {0, 0}, {-10, -10}, {0, 0}, {1, 1});
    RunFrames(1);
    ExpectVec(child->Get<RectLayout>()->Size(), {390, 190}, "before");
    c.change(child, parent, bare);
    ExpectVec(child->Get<RectLayout>()->Size(), c.size, "read at once");
    RunFrames(1);
    ExpectVec(child->Get<RectLayout>()->Size(), c.size, "in the next frame");
    Destroy(parent);
    Destroy(bare);
    RunFrames(1);
  }
}

}  // namespace
