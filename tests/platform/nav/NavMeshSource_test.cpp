// A scene's navigation geometry becomes its mesh when the scene activates.
#include "platform/nav/NavMeshSource.h"

#include <gtest/gtest.h>

#include "platform/nav/NavSystem.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

using NavSourceTest = wftest::EngineTest;

TEST_F(NavSourceTest, NavMeshIsBuiltWhenItsSceneActivatesAndLeavesUseOnUnload) {
  Content::Scene("stage_nav", [](SceneBuilder& b) {
    b.Root("Nav").Add<nav::NavMeshSource>([](nav::NavMeshSource& s) { s.geometry.AddGround(0, 0, 10, 10); });
  });
  Scenes::Load("stage_nav");
  // Loading alone activates nothing; the mesh appears once frames have run.
  EXPECT_TRUE(nav::CurrentNav().ActiveMeshes().empty());
  RunFrames(2);
  ASSERT_EQ(nav::CurrentNav().ActiveMeshes().size(), 1u);
  auto cached = nav::CurrentNav().Cached("stage_nav");
  ASSERT_TRUE(cached);
  // The ground spans 0..10 in x and z, so its middle lies well clear of the margin the mesh keeps
  // from every edge.
  EXPECT_TRUE(cached->IsOnMesh({5, 0, 5}, 0.3f, 2.0f));
  Scenes::Unload("stage_nav");
  RunFrames(2);
  EXPECT_TRUE(nav::CurrentNav().ActiveMeshes().empty());
  // Comparing the handles shows that the very same mesh survives the unload, not an equal one
  // built again.
  EXPECT_EQ(nav::CurrentNav().Cached("stage_nav"), cached);  // kept for the next load
  Content::Clear();
}
