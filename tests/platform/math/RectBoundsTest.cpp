/*
 * Checks the 2D rectangle and the 3D box, whose conventions differ. Rect is given as a corner and
 * a size, and leaves out its far edges. Box3 is built from a centre and a full size, keeps half
 * sizes, and counts its faces as inside. Code that moves between the two has to allow for this at
 * the boundaries.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"

namespace engine {
namespace {

using testutil::Near;

TEST(Rect, CornersAndCentre) {
  const Rect r{10, 20, 100, 50};
  EXPECT_TRUE(Near(r.Min(), {10, 20}));
  EXPECT_TRUE(Near(r.Max(), {110, 70}));
  EXPECT_TRUE(Near(r.Center(), {60, 45}));
  EXPECT_EQ(Rect::FromMinMax({10, 20}, {110, 70}), r);
}

// With the far edges left out, rectangles laid side by side never both claim a point on the shared
// edge. {5, 5} fails because its y equals the height.
TEST(Rect, ContainsIsHalfOpen) {
  const Rect r{0, 0, 10, 5};
  struct Case {
    Vec2 p;
    bool in;
  } cases[] = {{{0, 0}, true}, {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{5, 5}, false}, {{-0.01f, 2}, false}, {{5, 2.5f}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.in) << c.p.x << " " << c.p.y;
}

TEST(Rect, OverlapsNeedsSharedInterior) {
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // edge to edge
  EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));    // inside
}

TEST(Box3, MinMaxSizeFromCentreAndExtents) {
  // The constructor halves the size: {4, 6, 8} becomes extents {2, 3, 4}, so the lowest x is 1 - 2
  // = -1.
  const Box3 b({1, 2, 3}, {4, 6, 8});
  EXPECT_TRUE(Near(b.extents, {2, 3, 4}));
  EXPECT_TRUE(Near(b.Min(), {-1, -1, -1}));
  EXPECT_TRUE(Near(b.Max(), {3, 5, 7}));
  EXPECT_TRUE(Near(b.Size(), {4, 6, 8}));
  const Box3 c = Box3::FromMinMax({-1, -1, -1}, {3, 5, 7});
  EXPECT_TRUE(Near(c.center, b.center));
  EXPECT_TRUE(Near(c.extents, b.extents));
}

TEST(Box3, EncapsulateGrowsToHoldPointsAndBoxes) {
  Box3 b({0, 0, 0}, {0, 0, 0});
  b.Encapsulate(Vec3(2, -1, 0));
  b.Encapsulate(Vec3(-1, 3, 4));
  EXPECT_TRUE(Near(b.Min(), {-1, -1, 0}));
  EXPECT_TRUE(Near(b.Max(), {2, 3, 4}));
  // This box spans 9..11 in x and -1..1 in y and z, so only the highest x and the lowest z move.
  b.Encapsulate(Box3({10, 0, 0}, {2, 2, 2}));
  EXPECT_TRUE(Near(b.Min(), {-1, -1, -1}));
  EXPECT_TRUE(Near(b.Max(), {11, 3, 4}));
  b.Encapsulate(Box3({0, 1, 1}, {1, 1, 1}));  // already inside: unchanged
  EXPECT_TRUE(Near(b.Max(), {11, 3, 4}));
}

TEST(Box3, ContainsAndIntersectsIncludeFaces) {
  const Box3 b = Box3::FromMinMax({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({2, 1, 1}));
  EXPECT_TRUE(b.Contains({0, 0, 0}));
  EXPECT_FALSE(b.Contains({2.001f, 1, 1}));
  EXPECT_FALSE(b.Contains({1, -0.1f, 1}));
  EXPECT_TRUE(b.Intersects(Box3::FromMinMax({2, 0, 0}, {3, 1, 1})));  // touching face
  EXPECT_TRUE(b.Intersects(Box3::FromMinMax({0.5f, 0.5f, 0.5f}, {1, 1, 1})));
  EXPECT_FALSE(b.Intersects(Box3::FromMinMax({0, 2.5f, 0}, {1, 3, 1})));
  EXPECT_FALSE(b.Intersects(Box3::FromMinMax({0, 0, -3}, {1, 1, -0.1f})));
  // Each axis is clamped by itself: 5 drops to 2, 1 stays, and -3 rises to 0.
  EXPECT_TRUE(Near(b.ClosestPoint({5, 1, -3}), {2, 1, 0}));
}

TEST(Box3, ExpandGrowsTheSize) {
  Box3 b({0, 0, 0}, {2, 2, 2});
  // The amount is added to the whole size, half on each side: 2 + 1 = 3.
  b.Expand(1);
  EXPECT_TRUE(Near(b.Size(), {3, 3, 3}));
}

}  // namespace
}  // namespace engine
