// Rays that pass a collider's edge by a few thousandths of a unit: the four rays of the
// ray-cast benchmark's scene on which the 3D world and Bullet's own ray test disagree.
// Worked out by hand (each ray runs along +z, so a box is missed when the ray's x or y
// lies outside its half size, a capsule when the ray's distance from its axis segment is
// over the radius), every one of them misses: Bullet's convex ray casts (either kind)
// accept a ray that passes within their tolerance, the world's exact tests do not. Moved 0.006 towards the collider,
// each ray hits where the same working says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/platform/physics3d/Physics3DTest.h"

using namespace engine;
using namespace engine::physics3d;

namespace {

enum class Kind { Box, Capsule };

struct Row {
  const char* name;
  Kind kind;
  Vec3 pos, size;  // sized as the benchmark sizes them
  Vec3 origin;
  double missedBy;  // how far outside the collider the ray passes
};

// Values exactly as the benchmark's seeded scene gives them.
const Row kRows[] = {
    {"Ray25BoxX", Kind::Box, {-16.0885067f, 1.35870552f, -8.05682278f}, {1.10195518f, 1.12606764f, 0.877536654f},
     {-16.6418743f, 1.55144882f, -100.0f}, 0.0023900},
    {"Ray35CapsuleSide", Kind::Capsule, {18.4012527f, 4.54540157f, -2.90238571f}, {1.44816828f, 1.20948482f, 1.83053732f},
     {17.9640961f, 4.64906025f, -100.0f}, 0.0027066},
    {"Ray78BoxX", Kind::Box, {-19.7142696f, 1.78425765f, -3.18972778f}, {0.966402709f, 1.08733153f, 1.89730787f},
     {-19.226265f, 1.39550984f, -100.0f}, 0.0048034},
    {"Ray84BoxY", Kind::Box, {-5.58492565f, 4.83409929f, -8.34641933f}, {0.662746072f, 1.4806571f, 0.302694708f},
     {-5.29529572f, 4.09335804f, -100.0f}, 0.0004127},
};

class GrazingRays : public wftest::Physics3DTest, public ::testing::WithParamInterface<Row> {
 protected:
  void Build(const Row& r) {
    if (r.kind == Kind::Box) {
      Box("c", r.pos, r.size);
    } else {
      Capsule("c", r.pos, r.size.x * 0.3f, r.size.y * 2.0f);
    }
  }
  // How far outside the collider a ray along +z from o passes (negative: it goes
  // through), and where it enters when it does.
  static double Outside(const Row& r, Vec3 o) {
    const double dx = std::fabs(double(o.x) - r.pos.x), dy = std::fabs(double(o.y) - r.pos.y);
    if (r.kind == Kind::Box) return std::max(dx - double(r.size.x * 0.5f), dy - double(r.size.y * 0.5f));
    const double radius = r.size.x * 0.3f, half = std::max(0.0, double(r.size.y * 2.0f) * 0.5 - radius);
    return std::hypot(dx, std::max(0.0, dy - half)) - radius;
  }
  static double Entry(const Row& r, Vec3 o) {
    if (r.kind == Kind::Box) return double(r.pos.z) - double(r.size.z * 0.5f) - o.z;
    const double radius = r.size.x * 0.3f, half = std::max(0.0, double(r.size.y * 2.0f) * 0.5 - radius);
    const double dx = double(o.x) - r.pos.x, ey = std::max(0.0, std::fabs(double(o.y) - r.pos.y) - half);
    return double(r.pos.z) - std::sqrt(radius * radius - dx * dx - ey * ey) - o.z;
  }
};

TEST_P(GrazingRays, MissTheColliderTheyPass) {
  const Row& r = GetParam();
  ASSERT_NEAR(Outside(r, r.origin), r.missedBy, 1e-6);
  Build(r);
  EXPECT_TRUE(World().CastRayAll(r.origin, {0, 0, 1}).empty());
  EXPECT_FALSE(World().CastRay(r.origin, {0, 0, 1}));
}

TEST_P(GrazingRays, HitWhereTheWorkingSaysOnceMovedInside) {
  const Row& r = GetParam();
  Vec3 o = r.origin;
  o.x += r.pos.x > o.x ? 0.006f : -0.006f;
  o.y += r.pos.y > o.y ? 0.006f : -0.006f;
  ASSERT_LT(Outside(r, o), 0.0);
  Build(r);
  const auto hits = World().CastRayAll(o, {0, 0, 1});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, Entry(r, o), 1e-4);
  const auto first = World().CastRay(o, {0, 0, 1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->distance, hits[0].distance);
}

INSTANTIATE_TEST_SUITE_P(BenchScene, GrazingRays, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
