// Navigation: a test stage with a wall and a gap; paths, partial paths, on-mesh tests,
// sampling and the per-scene cache.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/core/Node.h"
#include "platform/nav/Agent.h"
#include "platform/nav/NavSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::nav;

namespace {

// Ground A spans x 0..10, z 0..10 with a wall at x 4.8..5.2 from z 0 to 7; ground B
// spans x 12..20 beyond a gap. The agent's radius keeps the mesh 0.5 from every edge.
NavGeometry Stage() {
  NavGeometry g;
  g.AddGround(0, 0, 10, 10);
  g.AddBox({4.8f, 0, 0}, {5.2f, 2, 7});
  g.AddGround(12, 0, 20, 10);
  return g;
}

class NavTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mesh = CurrentNav().BuildForScene("stage", Stage(), NavSettings{});
    ASSERT_TRUE(mesh);
  }
  Agent& MakeAgent(Vec3 at) {
    Node* n = Node::Create("chara");
    n->SetPosition(at);
    return *n->Add<Agent>();
  }
  std::shared_ptr<NavMesh> mesh;
};

constexpr float kCell = 0.2f;  // voxel and simplification tolerance

TEST_F(NavTest, PathAroundTheWallHasTheExpectedCorners) {
  Agent& a = MakeAgent({2, 0, 2});
  const Vec3 target{8.123457f, 0.0f, 2.987654f};
  NavPath p = a.PlanPath(target);
  ASSERT_EQ(p.status, PathStatus::Complete);
  // Round the wall's end, a radius clear of it: Recast's erosion rounds the end, so the
  // path bends at five corners on an arc about the wall's end.
  const Vec2 expect[] = {{2, 2}, {4.3f, 7.2f}, {4.5f, 7.5f}, {5.0f, 7.6f}, {5.5f, 7.5f}, {5.8f, 7.1f}};
  ASSERT_EQ(p.corners.size(), std::size(expect) + 1);
  for (size_t i = 0; i < std::size(expect); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p.corners[i].x, expect[i].x, 0.05f);
    EXPECT_NEAR(p.corners[i].z, expect[i].y, 0.05f);
  }
  for (size_t i = 1; i + 1 < p.corners.size(); ++i) {
    // Distance from the wall's footprint x 4.8..5.2, z 0..7.
    const float dx = std::max({4.8f - p.corners[i].x, 0.0f, p.corners[i].x - 5.2f});
    const float dz = std::max(p.corners[i].z - 7.0f, 0.0f);
    EXPECT_NEAR(std::hypot(dx, dz), 0.5f, kCell);
  }
  // The end is the target itself with only its height taken from the mesh.
  EXPECT_EQ(p.corners.back().x, target.x);
  EXPECT_EQ(p.corners.back().z, target.z);
  EXPECT_NEAR(p.corners.back().y, 0.0f, 0.1f);
  EXPECT_EQ(a.node()->Position(), Vec3(2, 0, 2));  // planning never moves the node
}

// A mesh keeps the agent's last mapped start; each answer is the one a mesh that has
// answered nothing before gives.
TEST_F(NavTest, EachStartIsMappedAfreshWhenTheAgentMovesOrChangesHeight) {
  Agent& a = MakeAgent({2, 0, 2});
  struct Case {
    Vec3 at;
    float height;
    Vec3 target;
  } cases[] = {
      {{2, 0, 2}, 2, {8.1f, 0, 3}},
      {{2, 0, 2}, 2, {8.1f, 0, 3.1f}},      // the same start, another target
      {{2.01f, 0, 2}, 2, {8.1f, 0, 3.1f}},  // moved a little
      {{15, 0, 5}, 2, {18, 0, 5}},          // onto the other ground
      {{15, 0, 5}, 2, {8.1f, 0, 3}},        // from there out of reach: partial
      {{15, 2.5f, 5}, 2, {18, 0, 5}},       // above it, higher than the agent reaches
      {{15, 2.5f, 5}, 3, {18, 0, 5}},       // a taller agent stands on it
      {{15, 2.5f, 5}, 2, {18, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " h " << c.height);
    a.node()->SetPosition(c.at);
    a.SetHeight(c.height);
    auto fresh = NavMesh::Build(Stage(), NavSettings{});
    ASSERT_TRUE(fresh);
    const Vec3 ext(a.Radius(), c.height, a.Radius());
    const bool on = fresh->IsOnMesh(c.at, a.Radius(), c.height);
    const NavPath expect = on ? fresh->PlanPath(c.at, c.target, ext, a.QueryExtents()) : NavPath{};
    EXPECT_EQ(a.IsOnMesh(), on);
    const NavPath p = a.PlanPath(c.target);
    EXPECT_EQ(p.status, expect.status);
    EXPECT_EQ(p.corners, expect.corners);
    EXPECT_EQ(mesh->IsOnMesh(c.at, a.Radius(), c.height), on);
  }
}

// Path ends are mapped as Detour's own nearest-polygon search maps them, over a mesh of
// three levels (ground, a step within climbing height, a high deck), from below, on,
// just above, within climbing height and far above each, off the mesh and in the gap.
TEST_F(NavTest, PathEndsAreMappedAsDetoursSearchMapsThem) {
  NavGeometry g = Stage();
  g.AddBox({13, 0, 2}, {16, 0.3f, 4}, true);
  g.AddBox({6, 0, 8.2f}, {9.5f, 1.2f, 9.6f}, true);
  auto levels = NavMesh::Build(g, NavSettings{});
  ASSERT_TRUE(levels);
  dtNavMeshQuery* detour = dtAllocNavMeshQuery();
  ASSERT_TRUE(detour);
  ASSERT_FALSE(dtStatusFailed(detour->init(levels->DetourMesh(), 4096)));
  dtQueryFilter filter;
  filter.setIncludeFlags(1);
  filter.setExcludeFlags(0);
  const Vec3 extents[] = {{2, 4, 2}, {0.5f, 2, 0.5f}, {0.2f, 1, 0.2f}};
  const float heights[] = {-1.0f, -0.02f, 0.0f, 0.05f, 0.25f, 0.33f, 0.6f, 1.21f, 1.5f, 3.0f};
  int found = 0, over = 0;
  for (const Vec3& e : extents) {
    for (float y : heights) {
      for (float x = -2.5f; x < 22.5f; x += 0.37f) {
        for (float z = -2.5f; z < 12.5f; z += 0.41f) {
          const float c[3] = {x, y, z}, ext[3] = {e.x, e.y, e.z};
          dtPolyRef ref = 0;
          float pt[3] = {0, 0, 0};
          bool isOver = false;
          detour->findNearestPoly(c, ext, &filter, &ref, pt, &isOver);
          const auto mapped = levels->MapPoint({x, y, z}, e);
          SCOPED_TRACE(testing::Message() << x << "," << y << "," << z << " extents " << e.x);
          ASSERT_EQ(mapped.has_value(), ref != 0);
          if (!ref) continue;
          ++found;
          over += isOver;
          EXPECT_EQ(mapped->polygon, ref);
          EXPECT_EQ(mapped->point, Vec3(pt[0], pt[1], pt[2]));
          EXPECT_EQ(mapped->over, isOver);
        }
      }
    }
  }
  dtFreeNavMeshQuery(detour);
  EXPECT_GT(found, 10000);
  EXPECT_GT(over, 5000);
}

// A target out of reach ends the path at the point of the start's connected part
// nearest it: the first nearest over that part's polygons, taken one by one.
TEST_F(NavTest, PartialPathsEndAtTheFirstNearestPointOfTheStartsPart) {
  const dtNavMesh* dm = mesh->DetourMesh();
  const dtMeshTile* tile = dm->getTile(0);
  ASSERT_TRUE(tile && tile->header);
  dtNavMeshQuery* detour = dtAllocNavMeshQuery();
  ASSERT_TRUE(detour);
  ASSERT_FALSE(dtStatusFailed(detour->init(dm, 4096)));
  const Vec3 start{2, 0, 5}, se{0.5f, 2, 0.5f}, te{2, 4, 2};
  // The polygons a path from the start reaches completely.
  std::vector<dtPolyRef> part;
  for (int i = 0; i < tile->header->polyCount; ++i) {
    const dtPoly& poly = tile->polys[i];
    Vec3 centre{0.0f};
    for (int j = 0; j < poly.vertCount; ++j) centre += Vec3(tile->verts[poly.verts[j] * 3], tile->verts[poly.verts[j] * 3 + 1], tile->verts[poly.verts[j] * 3 + 2]);
    centre /= float(poly.vertCount);
    if (mesh->PlanPath(start, centre, se, te).status == PathStatus::Complete) part.push_back(dm->getPolyRefBase(tile) | dtPolyRef(i));
  }
  ASSERT_FALSE(part.empty());
  int partial = 0;
  for (float x = 10.2f; x < 20.5f; x += 0.53f) {
    for (float z = -1.0f; z < 11.0f; z += 0.61f) {
      for (float y : {0.0f, 0.7f, 2.5f}) {
        SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
        const NavPath p = mesh->PlanPath(start, {x, y, z}, se, te);
        if (p.status != PathStatus::Partial) continue;
        ++partial;
        const float t[3] = {x, y, z};
        float best = std::numeric_limits<float>::infinity(), end[3] = {0, 0, 0};
        for (dtPolyRef r : part) {
          float c[3];
          if (dtStatusFailed(detour->closestPointOnPoly(r, t, c, nullptr))) continue;
          const float d = (c[0] - x) * (c[0] - x) + (c[1] - y) * (c[1] - y) + (c[2] - z) * (c[2] - z);
          if (d < best) {
            best = d;
            std::copy(c, c + 3, end);
          }
        }
        ASSERT_FALSE(p.corners.empty());
        EXPECT_EQ(p.corners.back(), Vec3(end[0], end[1], end[2]));
      }
    }
  }
  dtFreeNavMeshQuery(detour);
  EXPECT_GT(partial, 200);
}

TEST_F(NavTest, TargetInTheGapGivesPartialPathToNearestReachablePoint) {
  Agent& a = MakeAgent({2, 0, 5});
  struct Case {
    Vec3 target;
  } cases[] = {{{11.8f, 0, 5}}, {{15, 0, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.x);
    NavPath p = a.PlanPath(c.target);
    ASSERT_EQ(p.status, PathStatus::Partial);
    ASSERT_GE(p.corners.size(), 2u);
    const Vec3 end = p.corners.back();
    EXPECT_NEAR(end.x, 9.5f, kCell);  // the reachable ground's near edge
    EXPECT_NEAR(end.z, c.target.z, kCell);
  }
}

TEST_F(NavTest, OnMeshTest) {
  struct Case {
    Vec3 at;
    bool on;
  } cases[] = {
      {{2, 0, 2}, true},     {{15, 0, 5}, true},  {{11, 0, 5}, false},  // in the gap
      {{5, 0, 3}, false},                                             // inside the wall
      {{2, 5, 2}, false},                                             // high above the ground
      {{-3, 0, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
    Agent& a = MakeAgent(c.at);
    EXPECT_EQ(a.IsOnMesh(), c.on);
    if (!c.on) {
      EXPECT_EQ(a.PlanPath({2, 0, 2}).status, PathStatus::None);
      EXPECT_TRUE(a.PlanPath({2, 0, 2}).corners.empty());
    }
  }
  Agent& a = MakeAgent({2, 0, 2});
  a.SetEnabled(false);
  EXPECT_FALSE(a.IsOnMesh());
  EXPECT_EQ(a.PlanPath({3, 0, 3}).status, PathStatus::None);
}

TEST_F(NavTest, TargetBeyondTheQueryExtentsGivesNone) {
  Agent& a = MakeAgent({2, 0, 2});
  EXPECT_EQ(a.PlanPath({50, 0, 50}).status, PathStatus::None);
  a.SetQueryExtents({0.2f, 1.0f, 0.2f});
  EXPECT_EQ(a.PlanPath({10.4f, 0, 5}).status, PathStatus::None);  // 0.9 from the mesh
  a.SetQueryExtents({1.0f, 1.0f, 1.0f});
  EXPECT_EQ(a.PlanPath({10.4f, 0, 5}).status, PathStatus::Complete);
}

TEST_F(NavTest, NearestSamplesWithinTheDistance) {
  Agent& a = MakeAgent({2, 0, 2});
  EXPECT_FALSE(a.Nearest({10.8f, 0, 5}, 1.0f));
  auto p = a.Nearest({10.8f, 0, 5}, 1.5f);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 9.5f, kCell);
  EXPECT_NEAR(p->z, 5.0f, 1e-3f);
  auto onTop = mesh->Nearest({3, 0.3f, 3}, 1.0f);
  ASSERT_TRUE(onTop);
  EXPECT_EQ(onTop->x, 3.0f);
  EXPECT_NEAR(onTop->y, 0.0f, 0.1f);
}

TEST_F(NavTest, MeshIsBuiltOncePerSceneName) {
  NavGeometry other;
  other.AddGround(100, 100, 110, 110);
  auto again = CurrentNav().BuildForScene("stage", other, NavSettings{});
  EXPECT_EQ(again, mesh);
  Agent& a = MakeAgent({2, 0, 2});
  EXPECT_TRUE(a.IsOnMesh());
  CurrentNav().Deactivate("stage");
  EXPECT_FALSE(a.IsOnMesh());
  EXPECT_EQ(CurrentNav().Cached("stage"), mesh);
  EXPECT_EQ(CurrentNav().BuildForScene("stage", other, NavSettings{}), mesh);
  EXPECT_TRUE(a.IsOnMesh());
}

TEST_F(NavTest, NothingWalkableBuildsNoMesh) {
  NavGeometry g;
  g.AddBox({0, 0, 0}, {1, 1, 1});
  EXPECT_FALSE(NavMesh::Build(g, NavSettings{}));
  EXPECT_FALSE(NavMesh::Build(NavGeometry{}, NavSettings{}));
}

}  // namespace
