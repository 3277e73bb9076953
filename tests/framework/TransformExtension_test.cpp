// The transform shortcuts: one coordinate set or added, or all three, per property.
#include "framework/TransformExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Node;
using engine::Vec3;
using TE = TransformExtension;

struct Property {
  const char* name;
  std::function<Vec3(Node*)> get;
  std::function<void(Node*, Vec3)> set;
  // The eight shortcuts: set all, set x/y/z, add all, add x/y/z.
  void (*setAll)(Node*, float, float, float);
  // Indexed by axis, 0 to 2 for x, y and z, the same index the tests use on Vec3.
  void (*setOne[3])(Node*, float);
  void (*addAll)(Node*, float, float, float);
  void (*addOne[3])(Node*, float);
};

// The rows are filled by position, in the order of the fields above. setAll and addAll have the
// same type, as do setOne and addOne, so a swapped pair still compiles and is only noticed when
// the test runs.
const Property kProperties[] = {
    {"Position", [](Node* n) { return n->Position(); }, [](Node* n, Vec3 v) { n->SetPosition(v); }, TE::SetPosition,
     {TE::SetPositionX, TE::SetPositionY, TE::SetPositionZ}, TE::AddPosition,
     {TE::AddPositionX, TE::AddPositionY, TE::AddPositionZ}},
    {"LocalPosition", [](Node* n) { return n->LocalPosition(); }, [](Node* n, Vec3 v) { n->SetLocalPosition(v); },
     TE::SetLocalPosition, {TE::SetLocalPositionX, TE::SetLocalPositionY, TE::SetLocalPositionZ},
     TE::AddLocalPosition, {TE::AddLocalPositionX, TE::AddLocalPositionY, TE::AddLocalPositionZ}},
    {"LocalScale", [](Node* n) { return n->LocalScale(); }, [](Node* n, Vec3 v) { n->SetLocalScale(v); },
     TE::SetLocalScale, {TE::SetLocalScaleX, TE::SetLocalScaleY, TE::SetLocalScaleZ}, TE::AddLocalScale,
     {TE::AddLocalScaleX, TE::AddLocalScaleY, TE::AddLocalScaleZ}},
    {"EulerAngles", [](Node* n) { return n->Euler(); }, [](Node* n, Vec3 v) { n->SetEuler(v); }, TE::SetEulerAngles,
     {TE::SetEulerAnglesX, TE::SetEulerAnglesY, TE::SetEulerAnglesZ}, TE::AddEulerAngles,
     {TE::AddEulerAnglesX, TE::AddEulerAnglesY, TE::AddEulerAnglesZ}},
    {"LocalEulerAngles", [](Node* n) { return n->LocalEuler(); }, [](Node* n, Vec3 v) { n->SetLocalEuler(v); },
     TE::SetLocalEulerAngles, {TE::SetLocalEulerAnglesX, TE::SetLocalEulerAnglesY, TE::SetLocalEulerAnglesZ},
     TE::AddLocalEulerAngles, {TE::AddLocalEulerAnglesX, TE::AddLocalEulerAnglesY, TE::AddLocalEulerAnglesZ}},
};

void ExpectNear(Vec3 a, Vec3 b) {
  // Angles pass through a rotation and come back with rounding errors, hence a tolerance instead
  // of equality. The message names the coordinate that differs.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-3f) << "axis " << i;
}

class TransformExtensionTest : public wftest::EngineTest {};

}  // namespace

TEST_F(TransformExtensionTest, ExamplesFromUse) {
  Node* n = Node::Create("n");
  n->SetLocalScale({2, 3, 4});
  TE::SetLocalScaleX(n, 0.5f);
  EXPECT_EQ(n->LocalScale(), Vec3(0.5f, 3, 4));
  n->SetPosition({1, 1, 1});
  TE::AddPositionY(n, 1);
  EXPECT_EQ(n->Position(), Vec3(1, 2, 1));
  // The scratch vector is static and shared by the shortcuts, so it holds the result of the latest
  // call only until another one builds its value.
  EXPECT_EQ(TE::vector3, Vec3(1, 2, 1));  // built in the scratch vector
  TE::AddPosition(nullptr, 1, 1, 1);      // no transform: nothing
}

TEST_F(TransformExtensionTest, EveryShortcutChangesOnlyItsCoordinates) {
  // Angles chosen below 90 degrees so that reading them back gives the same triple.
  const Vec3 start(10, 20, 30);
  for (const Property& p : kProperties) {
    SCOPED_TRACE(p.name);
    Node* parent = Node::Create("parent");
    // The offset makes world and local position differ: at world x = 10 the child's local x is 5.
    // A position shortcut that worked in the wrong space would miss its expected value.
    parent->SetPosition({5, 0, 0});
    Node* n = Node::Create("n", parent);
    for (int axis = 0; axis < 3; ++axis) {
      // Set again before each shortcut, so that a change on one axis does not carry over to the
      // next check.
      p.set(n, start);
      p.setOne[axis](n, 40);
      Vec3 want = start;
      // For y this expects (10, 40, 30): the two other coordinates must keep their start values.
      want[axis] = 40;
      ExpectNear(p.get(n), want);

      p.set(n, start);
      p.addOne[axis](n, 5);
      want = start;
      // For y this expects (10, 25, 30), the start value plus 5 on that axis alone.
      want[axis] += 5;
      ExpectNear(p.get(n), want);
    }
    p.set(n, start);
    p.setAll(n, 1, 2, 3);
    ExpectNear(p.get(n), Vec3(1, 2, 3));
    // Adds to the (1, 2, 3) just set, with a different amount per axis, so mixed-up arguments
    // would not give (2, 4, 6).
    p.addAll(n, 1, 2, 3);
    ExpectNear(p.get(n), Vec3(2, 4, 6));
  }
}
