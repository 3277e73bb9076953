// Curves evaluated from code, and clips posing a subtree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Curve.h"
#include "platform/anim/CurveSpan.h"
#include "platform/anim/Paint.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::anim;

// Each row builds one curve and samples it once. An empty curve gives 0, and a time outside the
// keys gives the value of the nearest end key: the line from (1, 10) to (2, 20) gives 10 at time 0
// and 20 at time 9.
TEST(Curve, EvaluatesHermiteKeysAndClampsOutside) {
  struct Case {
    const char* what;
    Curve curve;
    float t;
    float expected;
  };
  // A key lists time, value, in-tangent and out-tangent. An infinite tangent turns the segment
  // into a step: with keys at 0 and 1 the value is still 1 at 0.99 and becomes 5 exactly at time
  // 1.
  const float inf = std::numeric_limits<float>::infinity();
  // The ease row at a quarter follows 3t² - 2t³: 3 * 0.0625 - 2 * 0.015625 = 0.15625, which a
  // straight line (0.25) would miss. At the middle both give 0.5, so that row alone would not tell
  // them apart.
  const std::vector<Case> cases = {
      {"empty", Curve(), 3.0f, 0.0f},
      {"constant", Curve::Constant(2.5f), -4.0f, 2.5f},
      {"linear middle", Curve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"linear before", Curve::Linear(1, 10, 2, 20), 0.0f, 10.0f},
      {"linear after", Curve::Linear(1, 10, 2, 20), 9.0f, 20.0f},
      {"ease middle", Curve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease quarter", Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"step holds", Curve({{0, 1, 0, inf}, {1, 5, inf, 0}}), 0.99f, 1.0f},
      {"step reaches", Curve({{0, 1, 0, inf}, {1, 5, inf, 0}}), 1.0f, 5.0f},
      {"three keys", Curve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, -1, -1}}), 1.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-6f) << c.what;
}

// Evaluate's second argument is a hint at the segment to look in first. It may change how the
// segment is found but not the result, even when it is stale or names no segment at all.
TEST(Curve, AKeptSegmentGivesTheBitsOfTheSearchWhateverItHolds) {
  const Curve c({Key{0.0f, 1.0f, 0.0f, 2.0f}, Key{0.25f, -3.0f, 1.0f, 1.0f}, Key{0.5f, 4.0f, 0.0f, 0.0f},
                 Key{1.0f, 0.5f, std::numeric_limits<float>::infinity(), 0.0f}, Key{2.0f, 2.0f, -1.0f, 0.0f}});
  // Comparing bits is stricter than comparing floats: 0.0f == -0.0f holds although their bits
  // differ, and a NaN is unequal to itself even with the same bits. memcpy reads the
  // representation without breaking the aliasing rules.
  auto bits = [](float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  unsigned walked = 0;  // kept from sample to sample, as a binding keeps it
  // The times run from -0.2 to 2.2, past both ends of the keys. Steps of 1/40 also land exactly on
  // the keys: i = 10 is 0.25, 20 is 0.5, 40 is 1 and 80 is 2.
  for (int i = -8; i <= 88; ++i) {
    const float t = float(i) / 40.0f;
    // Five keys make four segments, 0 to 3, so 4, 5, 99 and ~0u are out of range and must still
    // give the right value. The loop variable is a copy, so one hint does not leak into the next
    // round.
    for (unsigned kept : {0u, 1u, 2u, 3u, 4u, 5u, 99u, ~0u}) {
      EXPECT_EQ(bits(c.Evaluate(t, kept)), bits(c.Evaluate(t))) << "t=" << t << " kept " << kept;
    }
    EXPECT_EQ(bits(c.Evaluate(t, walked)), bits(c.Evaluate(t))) << "t=" << t;
  }
  // Backwards too, and onto the keys themselves.
  for (int i = 88; i >= -8; --i) {
    // walked still holds what the forward pass left, so this pass starts from the far end and
    // moves to earlier segments, where a hint that could only advance would fail.
    const float t = float(i) / 40.0f;
    EXPECT_EQ(bits(c.Evaluate(t, walked)), bits(c.Evaluate(t))) << "t=" << t;
  }
}

// The pose loop samples a track's three curves together by what it found of their keys:
// the bits of three separate samples, whatever mix of keys, steps and empty curves they
// hold, the same or not, of one value or not.
TEST(Curve, ThreeCurvesSampledTogetherGiveTheBitsOfEachAlone) {
  const float inf = std::numeric_limits<float>::infinity();
  // The mix covers an empty curve, a negative zero, which differs from zero in its sign bit alone,
  // lines whose keys share one value, a line that starts late and ends early, and steps. A
  // shortcut taken for one kind must not change the bits of its neighbours.
  const std::vector<Curve> curves = {
      Curve(),
      Curve::Constant(-0.0f),
      Curve::Linear(0.0f, 0.0f, 1.0f, 0.0f),
      Curve::Linear(0.0f, 1.0f, 2.0f, 1.0f),
      Curve::Linear(0.0f, 0.5f, 2.0f, 0.5f),
      Curve::Linear(0.1f, -2.0f, 0.9f, 3.0f),
      Curve::EaseInOut(0.0f, 1.0f, 2.0f, -1.0f),
      Curve({{0, 1, 0, inf}, {1, 5, inf, 0}}),
      Curve({Key{0.0f, 1.0f, 0.0f, 2.0f}, Key{0.25f, -3.0f, 1.0f, 1.0f}, Key{0.5f, 4.0f, 0.0f, 0.0f},
             Key{1.0f, 0.5f, inf, 0.0f}, Key{2.0f, 2.0f, -1.0f, 0.0f}}),
  };
  auto bits = [](float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  for (size_t i = 0; i < curves.size(); ++i) {
    for (size_t j = 0; j < curves.size(); ++j) {
      // x and y run through every pair of the nine curves and z follows from both, for example i =
      // 2 and j = 8 give 10 % 9 = 1, the negative zero.
      const Curve3 c{curves[i], curves[j], curves[(i + j) % curves.size()]};
      // Both ways of sampling start from equal hints but keep their own, so neither can help or
      // spoil the other. No curve here has a segment 7 or ~0u, so two of the three start out of
      // range.
      unsigned alone[3] = {7u, 0u, ~0u}, together[3] = {7u, 0u, ~0u};
      TrackFacts facts;
      // The facts are found once for the three curves and then serve all the times below, which
      // holds because the keys do not change in between.
      span::FindFacts(c, facts);
      for (int k = -8; k <= 184; ++k) {
        // k climbs to t = 2.2 at 88 and then folds back: k = 184 gives 176 - 184 = -8, so t = -0.2
        // again. The hints are thus used in both directions.
        const float t = float(k < 88 ? k : 176 - k) / 40.0f;  // forwards, then back
        const Vec3 want = c.Evaluate(t, alone);
        const Vec3 got = span::Together(c, t, together, facts);
        // ASSERT leaves the test at the first difference. With 81 mixes of 193 samples each, one
        // fault could otherwise fill the log.
        ASSERT_EQ(bits(got.x), bits(want.x)) << i << " " << j << " t=" << t;
        ASSERT_EQ(bits(got.y), bits(want.y)) << i << " " << j << " t=" << t;
        ASSERT_EQ(bits(got.z), bits(want.z)) << i << " " << j << " t=" << t;
      }
    }
  }
}

// Keys are added out of order, and a second key at time 1 takes the place of the first. Four
// additions therefore leave three keys, with 11 and not 10 in the middle.
TEST(Curve, KeysStayInTimeOrder) {
  Curve c;
  c.AddKey({2, 20});
  c.AddKey({0, 0});
  c.AddKey({1, 10});
  c.AddKey({1, 11});  // replaces the key at 1
  // The size is asserted because the next line indexes the list.
  ASSERT_EQ(c.Keys().size(), 3u);
  EXPECT_EQ(c.Keys()[1].value, 11.0f);
  EXPECT_EQ(c.StartTime(), 0.0f);
  EXPECT_EQ(c.EndTime(), 2.0f);
  const auto v = Curve3::Linear(0, {0, 0, 0}, 1, {2, 4, 6}).Evaluate(0.5f);
  EXPECT_EQ(v, Vec3(1, 2, 3));
}

// A curve made from a list holds the keys that adding them one by one leaves, to the bit,
// whatever their order: in order, out of it, at one time twice, around zero and NaN.
TEST(Curve, AListOfKeysGivesWhatAddingThemOneByOneGives) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The zero lists hold times that compare equal but differ in their sign bit, so which one is
  // left shows in the bits. A NaN compares false with any time, so ordering alone gives it no
  // place, and both ways of building must still agree on where it goes.
  const std::vector<std::vector<Key>> lists = {
      {},
      {{0.5f, 1, 2, 3}},
      {{0, 0, 1, 1}, {1, 2, 3, 4}, {2.5f, -1, 0, inf}},
      {{1, 10}, {0, 0}, {2, 20}},
      {{0, 0}, {1, 10}, {1, 11}, {2, 20}},
      {{-0.0f, 1}, {0.0f, 2}, {1, 3}},
      {{0.0f, 1}, {-0.0f, 2}},
      {{-inf, 1}, {0, 2}, {inf, 3}},
      {{nan, 1}},
      {{0, 1}, {nan, 2}, {1, 3}},
  };
  // Views the keys as four 32-bit words each, which relies on Key being four floats without
  // padding. An empty list skips memcpy, since its data pointer may be null and memcpy does not
  // allow that even for zero bytes.
  auto bits = [](const std::vector<Key>& keys) {
    std::vector<uint32_t> out(keys.size() * 4);
    if (!keys.empty()) std::memcpy(out.data(), keys.data(), out.size() * sizeof(uint32_t));
    return out;
  };
  for (size_t i = 0; i < lists.size(); ++i) {
    // AddKey is the reference here, so the lists need no expected keys written beside them.
    Curve added;
    for (const Key& k : lists[i]) added.AddKey(k);
    const Curve made(lists[i]);
    EXPECT_EQ(bits(made.Keys()), bits(added.Keys())) << "list " << i;
  }
}

namespace {
// Keeps what a clip applies in plain fields for the tests to read. The colour starts white, so a
// track that should touch alpha alone can be seen to leave red at 1.
struct Swatch : Component, Paintable {
  std::string sprite;
  Color color = Color::White;
  void ApplySprite(std::string_view s) override { sprite = s; }
  Color PaintColor() const override { return color; }
  void ApplyColor(const Color& c) override { color = c; }
};
}  // namespace

using ClipApply = wftest::EngineTest;

TEST_F(ClipApply, PosesPathsBelowTheRoot) {
  Node* root = Node::Create("root");
  Node* arm = Node::Create("Arm", root);
  Node* hand = Node::Create("Hand", arm);
  Node* fx = Node::Create("fx", root);
  auto* swatch = hand->Add<Swatch>().Get();
  // Paths are node names joined by slashes, starting below the node given to Apply, and the empty
  // path is that node itself. The Active keys are given out of time order on purpose: the state at
  // 0.25 must come from the key at 0.
  auto clip = ClipBuilder(1.0f, false)
                  .Position("Arm", Curve3::Linear(0, {0, 0, 0}, 1, {0, 2, 0}))
                  .Rotation("Arm/Hand", Curve3::Constant({0, 0, 90}))
                  .Scale("", Curve3::Constant({2, 2, 2}))
                  .Active("fx", {{0.5f, true}, {0.0f, false}})
                  .Sprite("Arm/Hand", {{0.0f, "spr_a"}, {0.5f, "spr_b"}})
                  .Alpha("Arm/Hand", Curve::Linear(0, 1, 1, 0))
                  .Build("pose");
  // At 0.25 the arm is a quarter of the way to y = 2, so 0.5, and alpha has fallen from 1 to 0.75.
  // The sprite does not blend: the key at 0 holds until the one at 0.5.
  clip->Apply(root, 0.25f);
  EXPECT_NEAR(arm->LocalPosition().y, 0.5f, 1e-6f);
  EXPECT_NEAR(hand->LocalEuler().z, 90.0f, 1e-3f);
  EXPECT_EQ(root->LocalScale(), Vec3(2.0f));
  EXPECT_FALSE(fx->IsOwnActive());
  EXPECT_EQ(swatch->sprite, "spr_a");
  EXPECT_NEAR(swatch->color.a, 0.75f, 1e-6f);
  EXPECT_EQ(swatch->color.r, 1.0f) << "an alpha key keeps the colour";
  clip->Apply(root, 0.75f);
  EXPECT_TRUE(fx->IsOwnActive());
  EXPECT_EQ(swatch->sprite, "spr_b");
  // Half weight moves half of the way.
  arm->SetLocalPosition({0, 0, 0});
  // The weight blends from the node's present pose, which is why the arm is first put back to 0:
  // halfway from 0 to 2 is 1. Left at the 1.5 of the previous Apply, it would end at 1.75.
  clip->Apply(root, 1.0f, 0.5f);
  EXPECT_NEAR(arm->LocalPosition().y, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(clip->LocalTime(3.0f), 1.0f) << "a clip that does not loop holds its end";
  EXPECT_FLOAT_EQ(ClipBuilder(1.0f, true).Build("l")->LocalTime(2.25f), 0.25f);
}

// A looping clip's time is the remainder of the time since it started, to the bit, however
// many loops lie behind it: times grown frame by frame as a state's are, the largest float
// below each multiple of the length and the multiples themselves.
TEST(ClipLocalTime, IsTheExactRemainderAfterAnyNumberOfLoops) {
  auto bits = [](float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  // Lengths such as 0.2 and 1/3 have no exact float, so a method that rounds at each loop drifts
  // away. 3e38 is near the largest float, so its multiples from 2 up overflow to infinity.
  for (float length : {0.2f, 1.0f / 3.0f, 0.8f, 1.0f, 2.0f, 2.15f, 7.0f, 3e38f}) {
    auto clip = ClipBuilder(length, true).Build("loop");
    std::vector<float> times;
    // Adding dt 20000 times gathers the same rounding error as a running state does, which k * dt
    // would not.
    for (float t = 0.0f, dt = 1.0f / 30.0f; times.size() < 20000; t += dt) times.push_back(t);
    // fmod keeps the sign of a zero, so the result here must be -0.0 as well, and the bit
    // comparison sees it.
    times.push_back(-0.0f);
    for (float n : {1.0f, 2.0f, 3.0f, 5.0f, 1000.0f, 123457.0f, 16777216.0f, 536870912.0f, 1e12f}) {
      const float at = n * length;
      // Where at has overflowed, the neighbour towards zero is the largest finite float, and at
      // itself stays infinite.
      times.insert(times.end(), {at, std::nextafter(at, 0.0f), std::nextafter(at, 2.0f * at)});
    }
    for (float t : times) {
      // fmod is exact, with no rounding, so it can serve as the reference. For an infinite time it
      // gives NaN, which a float comparison could not match.
      const float want = std::fmod(t, length);
      ASSERT_EQ(bits(clip->LocalTime(t)), bits(want)) << "length " << length << " at " << t;
    }
  }
}

TEST_F(ClipApply, OtherDrawingComponentsAreReachedThroughTheAdapter) {
  std::string last;
  // The node below has no Paintable, so its sprite key goes to this installed function instead.
  // Returning true reports the node as handled, and the other two functions are left null.
  Paint::Install({[&](Node* n, std::string_view s) {
                    last = n->Name() + ":" + std::string(s);
                    return true;
                  },
                  nullptr, nullptr});
  Node* n = Node::Create("img");
  ClipBuilder(1.0f, false).Sprite("", {{0.0f, "spr_x"}}).Build("s")->Apply(n, 0.0f);
  EXPECT_EQ(last, "img:spr_x");
  // The installed function refers to the local string by reference, so it must be taken out before
  // the test returns.
  Paint::Install({});
}

// A clip's sprite and colour keys read back through the node's drawing component.
template <typename View>
void ExpectSpriteAndColourKeys(Node* n, View* view) {
  auto clip = ClipBuilder(1.0f, false)
                  .Sprite("", {{0.0f, "Sprites/spr_anim_a"}, {0.5f, "Sprites/spr_anim_b"}})
                  .Tint("", ColorCurve::Linear(0, Color::White, 1, Color::Black))
                  .Build("icon");
  clip->Apply(n, 0.25f);
  // Both keys must load a real sprite. If the first came back empty, the comparison of an
  // unchanged sprite below would pass without showing anything.
  ASSERT_TRUE(view->GetSprite());
  const auto first = view->GetSprite();
  clip->Apply(n, 0.3f);
  EXPECT_EQ(view->GetSprite(), first) << "the same key does not reload";
  // Past 0.5 the second key applies, and the tint is three quarters of the way from white to
  // black, so red is 1 - 0.75 = 0.25.
  clip->Apply(n, 0.75f);
  EXPECT_NE(view->GetSprite(), first);
  EXPECT_NEAR(view->GetColor().r, 0.25f, 1e-6f);
}

TEST_F(ClipApply, UiImagesTakeSpriteAndColourKeysAsSpriteViewsDo) {
  Node* n = Node::Create("icon");
  ExpectSpriteAndColourKeys(n, n->Add<ui::Image>().Get());
}

TEST_F(ClipApply, SpriteViewsTakeSpriteAndColourKeys) {
  Node* n = Node::Create("icon");
  ExpectSpriteAndColourKeys(n, n->Add<render::SpriteView>().Get());
}

// A binding kept across evaluations finds what a path walk would find after each kind of
// change between them.
TEST_F(ClipApply, BindingFollowsTheTreeBetweenEvaluations) {
  struct Case {
    const char* what;
    // Changes the tree under root (Arm/Hand bound) and gives the node now at Arm/Hand.
    std::function<Node*(Node* root, Node* arm, Node* hand)> change;
  };
  const std::vector<Case> cases = {
      {"renamed away, another named so",
       [](Node*, Node* arm, Node* hand) {
         hand->SetName("Old");
         return Node::Create("Hand", arm);
       }},
      {"destroyed, another made",
       [](Node*, Node* arm, Node* hand) {
         Destroy(hand);
         return Node::Create("Hand", arm);
       }},
      {"moved away, another moved in",
       [](Node* root, Node* arm, Node* hand) {
         hand->Reparent(root, false);
         Node* other = Node::Create("Hand", root);
         other->Reparent(arm, false);
         return other;
       }},
      {"an earlier sibling of the same name",
       [](Node*, Node* arm, Node*) {
         // Created last but moved to the front. A path walk takes the first child with a matching
         // name, so this node wins although the bound one is still in place under its own name.
         Node* first = Node::Create("Hand", arm);
         first->SetSiblingIndex(0);
         return first;
       }},
      {"parent renamed",
       [](Node* root, Node* arm, Node*) {
         // The bound node keeps its name and parent here, so checking that node alone would not
         // reveal that the path now leads elsewhere.
         arm->SetName("Limb");
         Node* arm2 = Node::Create("Arm", root);
         return Node::Create("Hand", arm2);
       }},
  };
  // A constant curve gives 7 at both times used below, so a difference can come only from which
  // node was posed. The clip is shared by the cases, while tree and binding are new for each.
  auto clip = ClipBuilder(1.0f, true).Position("Arm/Hand", Curve3::Constant({0, 7, 0})).Build("reach");
  for (const auto& c : cases) {
    Node* root = Node::Create("root");
    Node* arm = Node::Create("Arm", root);
    Node* hand = Node::Create("Hand", arm);
    ClipBinding binding;
    clip->Apply(root, 0.0f, 1.0f, binding);
    ASSERT_EQ(hand->LocalPosition().y, 7.0f) << c.what;
    // Clears the first pose, so that a 7 found after the second Apply shows which node it reached.
    hand->SetLocalPosition({0, 0, 0});
    Node* now = c.change(root, arm, hand);
    clip->Apply(root, 0.5f, 1.0f, binding);
    EXPECT_EQ(now->LocalPosition().y, 7.0f) << c.what;
    EXPECT_EQ(hand->LocalPosition().y, 0.0f) << c.what;
    Destroy(root);
  }
}

TEST_F(ClipApply, BindingSeesAPaintableAddedAndTracksOfAnotherClip) {
  Node* root = Node::Create("root");
  Node* icon = Node::Create("Icon", root);
  auto tint = ClipBuilder(1.0f, false).Tint("Icon", ColorCurve::Linear(0, Color::Black, 1, Color::Black)).Build("tint");
  ClipBinding binding;
  // Icon has nothing to paint yet, so this call binds the path while its drawing component is
  // missing, and the binding must not keep that as a final answer.
  tint->Apply(root, 0.0f, 1.0f, binding);
  auto* swatch = icon->Add<Swatch>().Get();
  tint->Apply(root, 0.0f, 1.0f, binding);
  EXPECT_EQ(swatch->color, Color::Black) << "a component added after binding is painted";
  // The same binding given another clip binds that clip's paths.
  Node* arm = Node::Create("Arm", root);
  auto lift = ClipBuilder(1.0f, false).Position("Arm", Curve3::Constant({0, 3, 0})).Build("lift");
  lift->Apply(root, 0.0f, 1.0f, binding);
  EXPECT_EQ(arm->LocalPosition().y, 3.0f);
  // A track added to a bound clip is bound too.
  auto grow = ClipBuilder(1.0f, false).Build("grow");
  grow->Apply(root, 0.0f, 1.0f, binding);
  // The track goes straight into the clip's list after binding. The clip is still the same object,
  // so its identity alone cannot tell the binding that it is out of date.
  grow->transforms.push_back({"Icon", Channel::Scale, Curve3::Constant({2, 2, 2})});
  grow->Apply(root, 0.0f, 1.0f, binding);
  EXPECT_EQ(icon->LocalScale().x, 2.0f);
}
