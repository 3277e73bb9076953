// What a bound clip keeps of its curves' keys: found again after each change of them,
// and the values it takes from them are the bits a sample gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/CurveSpan.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::anim;

namespace {
uint32_t Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
}  // namespace

// A curve taken as one value gives those bits at every time between and around its keys:
// times in steps, each key's neighbours and the floats just below the end of each span.
TEST(TrackFacts, AFixedCurveGivesItsValueAtEveryTime) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    Curve curve;
    bool fixed;
  };
  const std::vector<Case> cases = {
      {"no keys", Curve(), true},
      {"one key", Curve::Constant(-0.0f), true},
      {"flat zero", Curve::Linear(0.0f, 0.0f, 1.0f, 0.0f), true},
      {"flat one", Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f), true},
      {"eased one, off zero", Curve::EaseInOut(0.3f, 1.0f, 2.7f, 1.0f), true},
      {"three flat ones", Curve({{0, 1, 0, 0}, {0.1f, 1, 0, 0}, {7, 1, 0, 0}}), true},
      {"steps of one value", Curve({{0, 2.5f, 0, inf}, {1, 2.5f, inf, 3}, {2, 2.5f, 3, 0}}), false},
      {"steps only", Curve({{0, 2.5f, 0, inf}, {1, 2.5f, inf, inf}, {2, 2.5f, inf, 0}}), true},
      {"flat other value", Curve::Linear(0.0f, 1.1f, 1.0f, 1.1f), false},
      {"flat minus zero", Curve({{0, -0.0f, 0, 0}, {1, -0.0f, 0, 0}}), false},
      {"two values", Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f), false},
      {"span too long", Curve({{-3e38f, 0, 0, 0}, {3e38f, 0, 0, 0}}), false},
  };
  for (const auto& c : cases) {
    float value = 0.0f;
    ASSERT_EQ(span::Fixed(c.curve, value), c.fixed) << c.what;
    if (!c.fixed) continue;
    std::vector<float> times;
    for (int i = -100; i <= 8000; ++i) times.push_back(float(i) / 1000.0f);
    for (const Key& k : c.curve.Keys()) {
      float t = k.time;
      for (int i = 0; i < 2000; ++i) t = std::nextafter(t, -inf);
      for (int i = 0; i < 4000; ++i, t = std::nextafter(t, inf)) times.push_back(t);
    }
    for (float t : times) ASSERT_EQ(Bits(c.curve.Evaluate(t)), Bits(value)) << c.what << " t=" << t;
  }
}

using TrackFactsApply = wftest::EngineTest;

// Each way of changing a bound track's keys between two poses shows in the next one, as a
// clip posing by its paths shows it; so does a node moved by someone else in between. A
// case's changes are made one by one with two poses after each.
TEST_F(TrackFactsApply, EachChangeOfTheKeysShowsInTheNextPose) {
  // Changes the clip, or both nodes alike.
  using Change = std::function<void(Clip& clip, std::vector<Node*> nodes)>;
  struct Case {
    const char* what;
    Channel channel;
    std::vector<Change> changes;
  };
  auto y = [](Clip& c) -> Curve& { return c.transforms[0].curve.y; };
  const std::vector<Case> cases = {
      {"a key added", Channel::Scale, {[&](Clip& c, std::vector<Node*>) { y(c).AddKey({0.5f, 3.0f, 0, 0}); }}},
      {"a key replaced", Channel::Position,
       {[](Clip& c, std::vector<Node*>) { c.transforms[0].curve.x.AddKey({1.0f, 2.0f, 0, 0}); }}},
      {"a curve assigned", Channel::Rotation,
       {[](Clip& c, std::vector<Node*>) { c.transforms[0].curve.z = Curve::Linear(0.0f, 10.0f, 1.0f, 50.0f); }}},
      {"a curve copied in", Channel::Scale,
       {[](Clip& c, std::vector<Node*>) {
         const Curve other = Curve::Linear(0.0f, 1.0f, 1.0f, 4.0f);
         c.transforms[0].curve.x = other;
       }}},
      {"a curve moved in", Channel::Position,
       {[](Clip& c, std::vector<Node*>) { c.transforms[0].curve.z = Curve::Linear(0.0f, 2.0f, 1.0f, 6.0f); }}},
      {"keys of 1, then the curve moved out", Channel::Scale,
       {[&](Clip& c, std::vector<Node*>) { y(c) = Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f); },
        [&](Clip& c, std::vector<Node*>) { Curve taken = std::move(y(c)); }}},
      {"keys of 1, then moved away by assignment", Channel::Scale,
       {[&](Clip& c, std::vector<Node*>) { y(c) = Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f); },
        [&](Clip& c, std::vector<Node*>) {
          Curve sink;
          sink = std::move(y(c));
        }}},
      {"keys of 1, then moved onto", Channel::Scale,
       {[&](Clip& c, std::vector<Node*>) { y(c) = Curve::Linear(0.0f, 1.0f, 1.0f, 1.0f); },
        [&](Clip& c, std::vector<Node*>) {
          Curve other = Curve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
          y(c) = std::move(other);
        }}},
      {"y given x's keys, then x changed", Channel::Scale,
       {[&](Clip& c, std::vector<Node*>) { y(c) = c.transforms[0].curve.x; },
        [](Clip& c, std::vector<Node*>) { c.transforms[0].curve.x.AddKey({0.5f, 1.0f, 0, 0}); }}},
      {"the track turned into another channel", Channel::Scale,
       {[](Clip& c, std::vector<Node*>) { c.transforms[0].channel = Channel::Position; }}},
      {"the node moved by someone else", Channel::Position,
       {[](Clip&, std::vector<Node*> ns) {
         for (Node* n : ns) n->SetLocalPosition({5.0f, 5.0f, 5.0f});
       }}},
      {"the node scaled by someone else", Channel::Scale,
       {[](Clip&, std::vector<Node*> ns) {
         for (Node* n : ns) n->SetLocalScale(Vec3(9.0f));
       }}},
      {"the node turned by someone else", Channel::Rotation,
       {[](Clip&, std::vector<Node*> ns) {
         for (Node* n : ns) n->SetLocalRotation(Quat(0.0f, 1.0f, 0.0f, 0.0f));
       }}},
  };
  const Curve3 still = Curve3::Linear(0.0f, Vec3(0.0f), 1.0f, Vec3(0.0f));
  for (const auto& c : cases) {
    Clip clip("still", 1.0f, true);
    clip.transforms.push_back({"Arm", c.channel, still});
    Node* root = Node::Create("root");
    Node* arm = Node::Create("Arm", root);
    Node* twinRoot = Node::Create("twin");
    Node* twin = Node::Create("Arm", twinRoot);
    ClipBinding binding;
    clip.Apply(root, 0.25f, 1.0f, binding);
    clip.Apply(twinRoot, 0.25f);
    for (size_t step = 0; step < c.changes.size(); ++step) {
      c.changes[step](clip, {arm, twin});
      for (float t : {0.5f, 0.75f}) {
        clip.Apply(root, t, 1.0f, binding);
        clip.Apply(twinRoot, t);
        for (int a = 0; a < 3; ++a) {
          ASSERT_EQ(Bits(arm->LocalPosition()[a]), Bits(twin->LocalPosition()[a])) << c.what << " t=" << t;
          ASSERT_EQ(Bits(arm->LocalScale()[a]), Bits(twin->LocalScale()[a])) << c.what << " t=" << t;
        }
        for (int a = 0; a < 4; ++a) {
          ASSERT_EQ(Bits(arm->LocalRotation()[a]), Bits(twin->LocalRotation()[a])) << c.what << " t=" << t;
        }
      }
    }
    Destroy(root);
    Destroy(twinRoot);
  }
}

// A turn whose x and y angles are fixed is made from the kept yaw and pitch and the roll of
// the time: the bits of a turn posed by path, at many rolls, and again after x or y are
// given other fixed values.
TEST_F(TrackFactsApply, ATurnOfFixedYawAndPitchGivesTheBitsOfAPoseByPath) {
  struct Case {
    const char* what;
    float x, y;    // the fixed angles
    float x2, y2;  // and what they become
  };
  const std::vector<Case> cases = {
      {"none", 0.0f, 0.0f, 30.0f, 0.0f},
      {"pitch and yaw", 12.5f, -45.0f, 12.5f, 200.0f},
      {"at the poles", 90.0f, 180.0f, -90.0f, -180.0f},
      {"odd values", 0.1f, 359.9f, 1e-7f, -0.0f},
  };
  for (const auto& c : cases) {
    Clip clip("turn", 1.0f, true);
    Curve3 turn{Curve::Constant(c.x), Curve::Constant(c.y), Curve::EaseInOut(0.0f, -720.0f, 1.0f, 725.5f)};
    clip.transforms.push_back({"Arm", Channel::Rotation, turn});
    Node* root = Node::Create("root");
    Node* arm = Node::Create("Arm", root);
    Node* twinRoot = Node::Create("twin");
    Node* twin = Node::Create("Arm", twinRoot);
    ClipBinding binding;
    auto poseAt = [&](float t) {
      clip.Apply(root, t, 1.0f, binding);
      clip.Apply(twinRoot, t);
      for (int a = 0; a < 4; ++a) {
        ASSERT_EQ(Bits(arm->LocalRotation()[a]), Bits(twin->LocalRotation()[a])) << c.what << " t=" << t;
      }
    };
    for (int i = 0; i <= 3000; ++i) poseAt(float(i) / 3000.0f);
    clip.transforms[0].curve.x = Curve::Constant(c.x2);
    for (int i = 0; i <= 300; ++i) poseAt(float(i) / 300.0f);
    clip.transforms[0].curve.y = Curve::Constant(c.y2);
    for (int i = 0; i <= 300; ++i) poseAt(float(i) / 300.0f);
    Destroy(root);
    Destroy(twinRoot);
  }
}
