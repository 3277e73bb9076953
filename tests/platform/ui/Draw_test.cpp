// What a canvas draws, without a backend: hierarchy order, group alpha, state tints,
// clip rects, sliced images and the letterbox bars of a design canvas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A half-alpha panel with one box inside, a clipping mask holding a box larger than
// itself, and a last box: the tree both draw tests start from.
struct PanelTree {
  Node* canvas;
  Node* panel;
  Node* inner;
  Node* mask;
};

class DrawTest : public wftest::UiTest {
 protected:
  // The flag picks the mask's parent. Under the panel, the clipped box also falls under the
  // group's alpha; under the canvas it stays outside the group and is still drawn when the panel
  // leaves the canvas's draw. The panel is centred on the canvas, so the mask lands at the same
  // place either way.
  PanelTree MakePanelTree(const std::string& innerName, bool maskInPanel, Color panelColor = Color::White) {
    PanelTree t{};
    t.canvas = MakeCanvas("Canvas");
    t.panel = Box(t.canvas, "panel", {0, 0}, {800, 600}, panelColor);
    t.panel->Add<GroupAlpha>()->SetAlpha(0.5f);
    t.inner = Box(t.panel, innerName, {0, 0}, {200, 100});
    t.mask = RectNode(maskInPanel ? t.panel : t.canvas, "mask", {300, 0}, {100, 100});
    t.mask->Add<ClipRect>();
    Box(t.mask, "clipped", {0, 0}, {400, 400});
    Box(t.canvas, "last", {0, 0}, {10, 10});
    return t;
  }
};

std::vector<std::string> Sources(const DrawList& list) {
  std::vector<std::string> out;
  for (auto& i : list.items) out.push_back(i.source ? i.source->Name() : "?");
  return out;
}

TEST_F(DrawTest, PreOrderWithGroupAlphaTintsAndClips) {
  const PanelTree t = MakePanelTree("button", true, Color{1, 0, 0, 1});
  Node* canvas = t.canvas;
  t.inner->Add<Button>()->SetInteractable(false);
  RunFrames(1);

  DrawList list;
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  // Parents come before their children, and siblings keep the order in which they were made. The
  // mask is missing because it holds no image: it adds a clip, not an item.
  EXPECT_EQ(Sources(list), (std::vector<std::string>{"panel", "button", "clipped", "last"}));
  EXPECT_FLOAT_EQ(list.items[0].tint.a, 0.5f);
  EXPECT_EQ(list.items[0].tint.r, 1.0f);
  // Non-interactable: the disabled tint, under the group's alpha.
  EXPECT_FLOAT_EQ(list.items[1].tint.r, 0.78f);
  // A disabled tint alpha of 0.5 times the group's 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(list.items[1].tint.a, 0.25f);
  // Items name their clip by index into the list's clips, so the index is asserted before clips[0]
  // is read. The mask's centre is at 1024 + 300 = 1324 and its half size is 50, so its left edge
  // is 1274 = 1024 + 250.
  ASSERT_EQ(list.items[2].clip, 0);
  EXPECT_EQ(list.clips[0], (engine::Rect{1024 + 250, 576 - 50, 100, 100}));
  // -1 stands for no clip: the last box follows the mask in the order but isn't below it, so the
  // clip must not carry over.
  EXPECT_EQ(list.items[3].clip, -1);
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(list.items[1].corners[0], Vec2(924, 526));
  EXPECT_EQ(list.items[1].corners[2], Vec2(1124, 626));
}

TEST_F(DrawTest, SlicedImageKeepsItsBorder) {
  Node* canvas = MakeCanvas("Canvas");
  auto tex = std::make_shared<render::Texture>("frame", 30, 30);
  auto sprite = std::make_shared<render::Sprite>("frame", tex, engine::Rect{0, 0, 30, 30}, Vec2(0.5f),
                                                 render::Sprite::kPixelsPerUnit, Vec4(10, 10, 10, 10));
  auto img = Box(canvas, "frame", {0, 0}, {300, 100})->Get<engine::ui::Image>();
  img->SetSprite(sprite);
  img->SetKind(ImageKind::Sliced);
  DrawList list;
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  ASSERT_EQ(list.items.size(), 9u);
  EXPECT_EQ(list.items[0].Bounds(), (engine::Rect{874, 526, 10, 10}));  // a corner keeps 10 px
  // The 300 by 100 image loses 10 px on each side, so the middle is 280 by 80 and starts at 874 +
  // 10 and 526 + 10. Its uv starts at the border, 10 / 30.
  EXPECT_EQ(list.items[4].Bounds(), (engine::Rect{884, 536, 280, 80}));  // the centre stretches
  EXPECT_NEAR(list.items[4].uv.x, 1.0f / 3.0f, 1e-6f);
}

TEST_F(DrawTest, LetterboxBarsCoverTheScreenOutsideTheDesignArea) {
  Screen(2048, 1536);
  Node* canvas = MakeCanvas("Canvas", 0, true);
  canvas->Get<CanvasFit>()->SetLetterbox(true);
  // Zero size with anchors at opposite corners makes the box take the whole canvas rect, which
  // shows below that the canvas spans the full screen and not just the design area.
  Box(canvas, "back", {0, 0}, {0, 0})->Get<RectLayout>()->SetAnchors({0, 0}, {1, 1});
  DrawList list;
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].Bounds(), (engine::Rect{0, 0, 2048, 1536}));  // the stretched back
  // The bars follow the canvas's own content in the list. 1536 - 2 * 192 leaves 1152 px for the
  // design area, and the upper bar starts at 1536 - 192 = 1344.
  EXPECT_EQ(list.items[1].Bounds(), (engine::Rect{0, 0, 2048, 192}));
  EXPECT_EQ(list.items[2].Bounds(), (engine::Rect{0, 1344, 2048, 192}));
  EXPECT_EQ(list.items[1].tint, Color::Black);
}

TEST_F(DrawTest, TextMeasuresWithoutTagsWrapsAndKeepsItsLayout) {
  if (!render::Fonts::Available()) GTEST_SKIP() << "no font";
  Node* canvas = MakeCanvas("Canvas");
  auto text = RectNode(canvas, "text", {0, 0}, {300, 200})->Add<engine::ui::Text>();
  text->SetText("<color=#FF5800>take over</color> id 12345");
  auto plain = RectNode(canvas, "plain", {0, 0}, {300, 200})->Add<engine::ui::Text>();
  plain->SetText("take over id 12345");
  EXPECT_GT(text->PreferredWidth(), 100.0f);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), plain->PreferredWidth());
  plain->SetEnabled(false);

  DrawList list;
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  ASSERT_EQ(list.items.size(), 1u);
  auto layout = list.items[0].layout;
  ASSERT_TRUE(layout);
  ASSERT_GE(layout->lines.size(), 1u);
  EXPECT_EQ(layout->lines[0].spans[0].color, (Color{1.0f, 0x58 / 255.0f, 0.0f, 1.0f}));
  text->SetWrap(false);
  // 80 px is less than the preferred width, checked above to be over 100, so the text can't fit on
  // one line. It stays on one with wrap off and breaks once wrap is on.
  text->Layout()->SetWidth(80);
  list.Clear();
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  EXPECT_EQ(list.items[0].layout->lines.size(), 1u);
  text->SetWrap(true);
  list.Clear();
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  EXPECT_GT(list.items[0].layout->lines.size(), 1u);
  auto wrapped = list.items[0].layout;
  list.Clear();
  DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
  EXPECT_EQ(list.items[0].layout, wrapped);  // nothing changed: the same layout
}

// The walk keeps what it found on the trees until they change: each change between two
// draws (values, activity, components, shape, a canvas's settings) shows in the next.
TEST_F(DrawTest, ChangesBetweenDrawsShowInTheNextDraw) {
  struct Case {
    const char* what;
    std::function<void(Node* canvas, Node* panel, Node* mask)> change;
    std::vector<std::string> sources;
    float panelAlpha;
    int lastClip;  // clip index of the last item
  };
  // Each row starts from a fresh tree with the mask beside the panel, so the unchanged order is
  // panel, inner, clipped, last, and the only clip is the mask's, index 0. That is why "last" gets
  // clip 0 when moved under the mask, but 1 when it brings a clip of its own.
  const std::vector<Case> cases = {
      {"nothing", [](Node*, Node*, Node*) {}, {"panel", "inner", "clipped", "last"}, 0.5f, -1},
      {"group alpha", [](Node*, Node* panel, Node*) { panel->Get<GroupAlpha>()->SetAlpha(0.25f); },
       {"panel", "inner", "clipped", "last"}, 0.25f, -1},
      {"group disabled", [](Node*, Node* panel, Node*) { panel->Get<GroupAlpha>()->SetEnabled(false); },
       {"panel", "inner", "clipped", "last"}, 1.0f, -1},
      {"node deactivated", [](Node*, Node* panel, Node*) { panel->FindPath("inner")->Activate(false); },
       {"panel", "clipped", "last"}, 0.5f, -1},
      {"image disabled", [](Node*, Node* panel, Node*) { panel->Get<engine::ui::Image>()->SetEnabled(false); },
       {"inner", "clipped", "last"}, 0.5f, -1},
      {"child added", [this](Node*, Node* panel, Node*) { Box(panel, "added", {0, 0}, {5, 5}); },
       {"panel", "inner", "added", "clipped", "last"}, 0.5f, -1},
      {"node moved under the mask",
       [](Node* canvas, Node*, Node* mask) { canvas->FindPath("last")->Reparent(mask); },
       {"panel", "inner", "clipped", "last"}, 0.5f, 0},
      {"clip added", [](Node* canvas, Node*, Node*) { canvas->FindPath("last")->Add<ClipRect>(); },
       {"panel", "inner", "clipped", "last"}, 0.5f, 1},
      {"clip removed", [](Node*, Node*, Node* mask) { mask->Get<ClipRect>()->SetEnabled(false); },
       {"panel", "inner", "clipped", "last"}, 0.5f, -1},
      {"nested unit", [](Node*, Node* panel, Node*) {
         auto* c = panel->Add<engine::ui::Canvas>().Get();
         // Overriding the sorting makes the panel a draw unit of its own, so the panel and its
         // inner box leave this canvas's draw. The mask isn't under the panel and stays.
         c->SetOverrideSorting(true);
       },
       {"clipped", "last"}, 0.5f, -1},
      {"node destroyed", [](Node*, Node* panel, Node*) { Destroy(panel->FindPath("inner")); },
       {"panel", "clipped", "last"}, 0.5f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PanelTree t = MakePanelTree("inner", false);
    Node* canvas = t.canvas;
    RunFrames(1);
    DrawList list;
    // This first draw fills what the walk keeps; without it the change would meet nothing stale,
    // and the row would prove nothing.
    DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
    ASSERT_EQ(list.items.size(), 4u);
    c.change(canvas, t.panel, t.mask);
    list.Clear();
    DrawUnit(*canvas->Get<engine::ui::Canvas>(), list);
    EXPECT_EQ(Sources(list), c.sources);
    ASSERT_FALSE(list.items.empty());
    // Two rows, the disabled image and the nested unit, have no panel to draw, so their panelAlpha
    // isn't looked at.
    if (list.items.front().source->Name() == "panel") {
      EXPECT_FLOAT_EQ(list.items.front().tint.a, c.panelAlpha);
    }
    EXPECT_EQ(list.items.back().clip, c.lastClip);
    Destroy(canvas);
    RunFrames(1);
  }
}

TEST_F(DrawTest, CameraCanvasSitsInFrontOfItsCameraInPixels) {
  struct Cam {
    bool ortho;
    Vec3 pos;
  };
  for (Cam setup : {Cam{true, {3, 2, -10}}, Cam{false, {0, 1, -5}}}) {
    SCOPED_TRACE(setup.ortho ? "orthographic" : "perspective");
    Node* cn = Node::Create("cam");
    cn->SetPosition(setup.pos);
    auto cam = cn->Add<render::Camera>();
    cam->SetOrthographic(setup.ortho);
    Node* canvas = MakeCanvas("CamCanvas", 0, true, CanvasMode::Camera);
    canvas->Get<engine::ui::Canvas>()->SetCamera(cam.Get());
    Box(canvas, "box", {100, 50}, {200, 100});
    DrawList list;
    UiSystem::Current().DrawSlot(cam.Get(), 0, list);
    ASSERT_EQ(list.items.size(), 1u);
    engine::Rect b = list.items[0].Bounds();
    // The box is centred at 1024 + 100 and is 200 wide, so its left edge is at 1024. The values
    // pass through the camera's projection in floats, hence the tolerance.
    EXPECT_NEAR(b.x, 1024 + 100 - 100, 0.05f);
    EXPECT_NEAR(b.y, 576 + 50 - 50, 0.05f);
    EXPECT_NEAR(b.width, 200, 0.05f);
    EXPECT_NEAR(b.height, 100, 0.05f);
    // The box covers x 1024 to 1224 and y 576 to 676, so the point is 4 px above its lower edge: a
    // hit area sitting more than that too high would miss it.
    EXPECT_EQ(PointerRouter::HitFirst({1100, 580}).node.Get(), canvas->FindPath("box"));
    Destroy(cn);
    Destroy(canvas);
    RunFrames(1);
  }
}

}  // namespace
