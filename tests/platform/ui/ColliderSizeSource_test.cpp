// 2D boxes added without a size take the drawn size of the node's sprite view or rect;
// a box given a size, or on a node with neither, keeps its own.
#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/RectLayout.h"
#include "tests/platform/ui/UiTest.h"

namespace engine::ui {
namespace {
using physics2d::BoxCollider2D;

class ColliderSizeSourceTest : public wftest::UiTest {};

TEST_F(ColliderSizeSourceTest, AddedBoxesTakeTheSpriteViewsOrTheRectsSize) {
  struct Row {
    const char* what;
    bool sprite, rect, ownSize;
    Vec2 expected;
  };
  const Row rows[] = {
      {"sprite view", true, false, false, {2.0f, 0.5f}},
      {"rect", false, true, false, {120.0f, 40.0f}},
      {"neither", false, false, false, {1.0f, 1.0f}},
      {"a size of its own", true, false, true, {3.0f, 3.0f}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Node* n = Node::Create(r.what);
    n->Activate(false);
    if (r.sprite) n->Add<render::SpriteView>()->SetSize({2.0f, 0.5f});
    if (r.rect) n->Add<RectLayout>()->SetSize({120.0f, 40.0f});
    auto box = n->Add<BoxCollider2D>();
    if (r.ownSize) box->SetSize({3.0f, 3.0f});
    n->Activate(true);
    EXPECT_EQ(box->Size(), r.expected);
  }
}

TEST_F(ColliderSizeSourceTest, AResetBetweenRunsKeepsTheInstalledSource) {
  BoxCollider2D::SetSizeSource(nullptr);
  Statics::ResetAll();
  Node* n = Node::Create("sprite");
  n->Add<render::SpriteView>()->SetSize({0.4f, 0.6f});
  EXPECT_EQ(n->Add<BoxCollider2D>()->Size(), Vec2(0.4f, 0.6f));
}

}  // namespace
}  // namespace engine::ui
