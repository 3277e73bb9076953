#include "platform/math/Matrix.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using testutil::Near;

TEST(Matrix, TRSScalesThenRotatesThenMoves) {
  const Mat4 m = TRS({1, 2, 3}, AxisAngle(axis::Up, 90), {2, 3, 4});
  EXPECT_TRUE(Near(MultiplyPoint(m, {0, 0, 1}), {5, 2, 3}));   // z*4 -> yawed onto +x -> moved
  EXPECT_TRUE(Near(MultiplyPoint(m, {1, 0, 0}), {1, 2, 1}));   // x*2 -> yawed onto -z
  EXPECT_TRUE(Near(MultiplyPoint(m, {0, 1, 0}), {1, 5, 3}));
  EXPECT_TRUE(Near(MultiplyVector(m, {0, 0, 1}), {4, 0, 0}));  // no translation for directions
  EXPECT_TRUE(Near(MultiplyPointAffine(m, {0, 0, 1}), {5, 2, 3}));
}

TEST(Matrix, InverseUndoesTRS) {
  const Mat4 m = TRS({-4, 0.5f, 9}, Euler(30, 200, -15), {0.5f, 2, 1.5f});
  const Mat4 inv = Inverse(m);
  const Vec3 pts[] = {{0, 0, 0}, {1, -2, 3}, {100, 50, -25}};
  for (Vec3 p : pts) EXPECT_TRUE(Near(MultiplyPoint(inv, MultiplyPoint(m, p)), p, 1e-4f));
}

TEST(Matrix, InverseOfSingularIsZeroNotNaN) {
  const Mat4 inv = Inverse(TRS({1, 2, 3}, QuatIdentity, {1, 0, 1}));
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(inv[c][r], 0.0f);
}

TEST(Matrix, MultiplyPointDividesByW) {
  Mat4 m(1.0f);
  m[3][3] = 2.0f;
  EXPECT_TRUE(Near(MultiplyPoint(m, {2, 4, 6}), {1, 2, 3}));
  EXPECT_TRUE(Near(MultiplyPointAffine(m, {2, 4, 6}), {2, 4, 6}));
}

TEST(Matrix, PerspectiveMapsNearAndFarToTheClipEnds) {
  const Mat4 p = Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
  EXPECT_NEAR(MultiplyPoint(p, {0, 0, -0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(MultiplyPoint(p, {0, 0, -1000}).z, 1.0f, 1e-4f);
  // The top edge of a 60 degree view at distance d is d * tan(30).
  const float d = 10.0f;
  EXPECT_NEAR(MultiplyPoint(p, {0, d * std::tan(30 * DegToRad), -d}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(MultiplyPoint(p, {d * std::tan(30 * DegToRad) * 16.0f / 9.0f, 0, -d}).x, 1.0f, 1e-5f);
}

TEST(Matrix, OrthoSizeIsHalfTheHeight) {
  const Mat4 o = Ortho(5, 2, 0.3f, 100);
  EXPECT_TRUE(Near(MultiplyPoint(o, {10, 5, -0.3f}), {1, 1, -1}, 1e-5f));
  EXPECT_TRUE(Near(MultiplyPoint(o, {-10, -5, -100}), {-1, -1, 1}, 1e-5f));
}

TEST(Matrix, CameraViewLooksDownMinusZ) {
  const Mat4 v = CameraView({0, 0, -10}, QuatIdentity);
  EXPECT_TRUE(Near(MultiplyPoint(v, {0, 0, 0}), {0, 0, -10}));
  EXPECT_TRUE(Near(MultiplyPoint(v, {1, 2, -10}), {1, 2, 0}));  // right stays right, up stays up
}

// Points in front of the camera must have w > 0 in clip space, with screen right and up
// being the camera's right and up, whatever way the camera faces.
TEST(Matrix, ProjectionTimesViewGivesClipCoordinates) {
  struct Cam {
    Vec3 pos;
    Quat rot;
  } cams[] = {
      {{0, 0, -10}, QuatIdentity},
      {{3, 1, 2}, Euler(0, 90, 0)},
      {{0, 20, 0}, Euler(90, 0, 0)},
      {{-5, 2, 7}, Euler(20, 135, 10)},
  };
  const Mat4 proj = Perspective(60, 1.5f, 0.3f, 100);
  for (const auto& c : cams) {
    const Mat4 pv = proj * CameraView(c.pos, c.rot);
    const Vec3 f = Forward(c.rot), r = Right(c.rot), u = Up(c.rot);
    const Vec4 ahead = pv * Vec4(c.pos + f * 10.0f, 1.0f);
    EXPECT_GT(ahead.w, 0.0f);
    EXPECT_NEAR(ahead.w, 10.0f, 1e-4f);  // w is the distance along the view
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
    const Vec4 behind = pv * Vec4(c.pos - f * 10.0f, 1.0f);
    EXPECT_LT(behind.w, 0.0f);
    const Vec4 right = pv * Vec4(c.pos + f * 10.0f + r, 1.0f);
    const Vec4 up = pv * Vec4(c.pos + f * 10.0f + u, 1.0f);
    EXPECT_GT(right.x / right.w, 0.0f);
    EXPECT_NEAR(right.y / right.w, 0.0f, 1e-5f);
    EXPECT_GT(up.y / up.w, 0.0f);
    const Vec4 nearer = pv * Vec4(c.pos + f * 1.0f, 1.0f);
    EXPECT_LT(nearer.z / nearer.w, ahead.z / ahead.w);  // depth grows with distance
  }
}

}  // namespace
}  // namespace engine
