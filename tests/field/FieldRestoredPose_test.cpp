// The restored-pose rule against a stand-in ramp's nav mesh: a pose on the walkable
// ground or within half a unit of it is taken, though the mesh is built shrunk by the
// character's width; farther off, above, or not a number, it is not.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "content/scenes/Scenes.h"
#include "field/core/FieldRestoredPose.h"
#include "platform/nav/NavMesh.h"

namespace {
using engine::Vec3;

// The stand-in ramp: x -8..8, z 0..8, a quarter unit up per unit of depth.
std::shared_ptr<engine::nav::NavMesh> Ramp() {
  engine::nav::NavGeometry g;
  const Vec3 a{-8, 0, 0}, b{-8, 2, 8}, c{8, 2, 8}, d{8, 0, 0};
  g.AddTriangle(a, b, c);
  g.AddTriangle(a, c, d);
  engine::nav::NavSettings s;
  s.agentRadius = content::kStandInAgentRadius;
  return engine::nav::NavMesh::Build(g, s);
}

struct Pose {
  const char* name;
  Vec3 p;
  bool taken;
};

TEST(RestoredPose, IsTakenOnOrBesideTheWalkableGroundOnly) {
  const auto mesh = Ramp();
  ASSERT_TRUE(mesh);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Pose poses[] = {
      {"in the middle", {0, 1, 4}, true},
      {"on the walkable edge, off the shrunk mesh", {-8, 1, 4}, true},
      {"0.4 beyond the edge", {-8.4f, 1, 4}, true},
      {"0.7 beyond the edge", {-8.7f, 1, 4}, false},
      {"0.4 beyond the front", {0, 0, -0.4f}, true},
      {"2 in front of it", {0, 0, -2}, false},
      {"0.4 above the ground", {0, 1.4f, 4}, true},
      {"1.5 above the ground", {0, 2.5f, 4}, false},
      {"half a unit below the ground", {-5, 0, 2}, true},
      {"far away", {100000, -5000, 1.5f}, false},
      {"1e30", {1e30f, 1e30f, 1e30f}, false},
      {"not a number", {nan, 0, 2}, false},
  };
  for (const Pose& c : poses) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fieldcore::IsRestorablePose(c.p, {mesh.get()}), c.taken);
  }
}

TEST(RestoredPose, WithoutAMeshOnlyAFinitePoseNearTheOriginIsTaken) {
  EXPECT_TRUE(fieldcore::IsRestorablePose({-5, 0.5f, 2}, {}));
  EXPECT_FALSE(fieldcore::IsRestorablePose({2000, 0, 0}, {}));
  EXPECT_FALSE(fieldcore::IsRestorablePose({0, std::numeric_limits<float>::infinity(), 0}, {}));
}

}  // namespace
