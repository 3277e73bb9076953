#include "platform/math/Euler.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;
using testutil::SameRotation;

// Single-axis turns in the left-handed frame: yaw right, pitch down, roll counter-clockwise.
TEST(Euler, SingleAxisTurnsFollowTheLeftHandedFrame) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * axis::Forward, axis::Right));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * axis::Forward, -axis::Up));
  EXPECT_TRUE(Near(Euler(0, 0, 90) * axis::Right, axis::Up));
}

// Each case is chosen so that any other order of the three turns gives another vector.
TEST(Euler, AppliesZThenXThenY) {
  struct Case {
    Vec3 deg, in, out;
  } cases[] = {
      {{90, 90, 0}, axis::Forward, -axis::Up},    // pitched down, then yaw leaves it
      {{0, 90, 90}, axis::Right, axis::Up},       // rolled up, then yaw leaves it
      {{90, 0, 90}, axis::Right, axis::Forward},  // rolled up, then pitched forward
      {{90, 90, 90}, axis::Right, axis::Right},   // up, forward, then yawed back to right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "deg " << c.deg.x << " " << c.deg.y << " " << c.deg.z);
    EXPECT_TRUE(Near(Euler(c.deg) * c.in, c.out));
  }
}

TEST(Euler, EqualsTheAxisAngleProductYXZ) {
  const Vec3 samples[] = {{10, 20, 30}, {-45, 170, 5}, {89, -91, 359}, {200, 33, -120}};
  for (Vec3 d : samples) {
    const Quat expected = AxisAngle(axis::Up, d.y) * AxisAngle(axis::Right, d.x) * AxisAngle(axis::Forward, d.z);
    const Vec3 v(0.3f, -0.5f, 0.8f);
    // Rotating step by step must agree with the composed rotation.
    const Vec3 stepwise = AxisAngle(axis::Up, d.y) * (AxisAngle(axis::Right, d.x) * (AxisAngle(axis::Forward, d.z) * v));
    EXPECT_TRUE(SameRotation(Euler(d), expected));
    EXPECT_TRUE(Near(Euler(d) * v, stepwise));
  }
}

TEST(Euler, ReadsBackTheSameAnglesInRange) {
  const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30}, {45, 300, 359}, {80, 179, 181},
                        {300, 0, 90}, {271, 359.5f, 0.5f}, {0, 40, 0}, {0, 330, 0}};
  for (Vec3 d : cases) {
    SCOPED_TRACE(testing::Message() << "deg " << d.x << " " << d.y << " " << d.z);
    EXPECT_TRUE(Near(ToEuler(Euler(d)), d, 2e-3f));
  }
}

TEST(Euler, OutOfRangeInputsReadBackWrapped) {
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 400, 0}, {0, 40, 0}},
      {{0, -30, 0}, {0, 330, 0}},
      {{720, 0, -360}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "in " << c.in.x << " " << c.in.y << " " << c.in.z);
    EXPECT_TRUE(Near(ToEuler(Euler(c.in)), c.out, 2e-3f));
  }
}

TEST(Euler, PitchBeyondTheVerticalReadsAsTheEquivalentTriple) {
  EXPECT_TRUE(Near(ToEuler(Euler(120, 0, 0)), {60, 180, 180}, 2e-3f));
  EXPECT_TRUE(Near(ToEuler(Euler(200, 10, 0)), {340, 190, 180}, 2e-3f));
}

// Every component stays in [0, 360), including values a hair below zero that float
// rounding would otherwise turn into exactly 360.
TEST(Euler, EveryReadAngleIsInHalfOpenRange) {
  const float tiny[] = {-1e-7f, -1e-5f, -1e-3f, 0.0f, 1e-6f};
  for (float t : tiny) {
    const Vec3 e = ToEuler(Euler(t, t, t));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f) << t;
      EXPECT_LT(e[i], 360.0f) << t;
      EXPECT_FALSE(std::signbit(e[i])) << t;
    }
  }
}

TEST(Euler, RebuildsAnyRotationIncludingNearThePoles) {
  for (float x = -180; x <= 180; x += 15)
    for (float y = -180; y <= 180; y += 30)
      for (float z = -180; z <= 180; z += 45) {
        const Quat q = Euler(x, y, z);
        const Vec3 e = ToEuler(q);
        ASSERT_TRUE(SameRotation(Euler(e), q, 5e-3f)) << x << " " << y << " " << z;
        ASSERT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
      }
}

TEST(Euler, AtThePolesTheTurnReadsAsYaw) {
  const Vec3 e = ToEuler(Euler(90, 30, 20));  // at +90 pitch only yaw - roll is defined
  EXPECT_NEAR(e.x, 90.0f, 1e-3f);
  EXPECT_TRUE(e.z < 1e-3f || e.z > 360.0f - 1e-3f) << e.z;
  EXPECT_NEAR(e.y, 10.0f, 1e-2f);
  EXPECT_TRUE(SameRotation(Euler(e), Euler(90, 30, 20), 1e-2f));

  const Vec3 f = ToEuler(Euler(-90, 30, 20));  // at -90 it is yaw + roll
  EXPECT_NEAR(f.x, 270.0f, 1e-3f);
  EXPECT_NEAR(f.y, 50.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
