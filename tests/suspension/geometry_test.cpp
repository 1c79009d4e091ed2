// The plane-geometry helpers of the front view, with their guards.
#include "suspension/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ovw {
namespace {

TEST(Geometry, SlopeAndInterceptGuards) {
  EXPECT_DOUBLE_EQ(LineSlope({2, 1}, {4, 5}), 2.0);
  EXPECT_DOUBLE_EQ(LineSlope({3, 1}, {3, 9}), 9999999.0);
  EXPECT_NEAR(LineIntercept({2, 5}, {4, 9}), 1.0, 1e-9);
  EXPECT_EQ(LineIntercept({3, 1}, {3, 9}), 0.0);
  // A point on the centreline counts as 1e-7 out: the intercept is still that point's height.
  EXPECT_NEAR(LineIntercept({0, 4}, {2, 8}), 4.0, 1e-5);
}

TEST(Geometry, IntersectLines) {
  GeoPoint p = IntersectLines({0, 0}, {10, 10}, {0, 10}, {10, 0});
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.h, 5, 1e-5);
  // Parallel lines are separated by 0.01 in slope and still meet (far away), finitely.
  GeoPoint far = IntersectLines({0, 0}, {10, 10}, {0, 5}, {10, 15});
  EXPECT_TRUE(std::isfinite(far.x));
  EXPECT_GT(std::fabs(far.x), 100);
  // A vertical line meets the other at its own X.
  GeoPoint v = IntersectLines({4, 0}, {4, 10}, {0, 1}, {10, 11});
  EXPECT_DOUBLE_EQ(v.x, 4);
  EXPECT_DOUBLE_EQ(v.h, 5);
}

TEST(Geometry, MoveWithBody) {
  GeoPoint p{-20, 10};
  GeoPoint same = MoveWithBody(p, 0, 0);
  EXPECT_NEAR(same.x, p.x, 1e-4);
  EXPECT_NEAR(same.h, p.h, 1e-4);
  GeoPoint lower = MoveWithBody(p, 0, -1);
  EXPECT_NEAR(lower.h, 9, 1e-4);
  // Positive roll: the left side (positive X) rises, the right side goes down.
  EXPECT_GT(MoveWithBody({20, 10}, 2 * kDegToRad, 0).h, 10);
  EXPECT_LT(MoveWithBody({-20, 10}, 2 * kDegToRad, 0).h, 10);
  GeoPoint top = MoveWithBody({0, 10}, 0, 0);
  EXPECT_NEAR(top.x, 0, 1e-6);
  EXPECT_NEAR(top.h, 10, 1e-6);
}

TEST(Geometry, MoveWithArmCarriesPointRigidly) {
  GeoPoint pivot{10, 8}, pad{18, 7};
  GeoPoint moved = MoveWithArm(pivot, {10, 7}, 0, 10, pad);
  EXPECT_NEAR(Distance({10, 7}, moved), Distance(pivot, pad), 1e-9);
  // Straight above the pivot, turned by -90 degrees: now out to the side.
  GeoPoint above = MoveWithArm({0, 0}, {0, 0}, 0, -90, {0, 5});
  EXPECT_NEAR(above.x, 5, 1e-3);
  EXPECT_NEAR(above.h, 0, 1e-3);
}

TEST(Geometry, KeepArmLength) {
  GeoPoint pivot{12, 8}, joint{28, 6};
  GeoPoint moved = joint;
  KeepArmLength(pivot, joint, {12, 7}, moved);
  EXPECT_EQ(moved.h, 6);
  EXPECT_NEAR(Distance({12, 7}, moved), Distance(pivot, joint), 1e-9);
  EXPECT_GT(moved.x, 12);
  // An arm shorter than the height difference: the joint goes straight under the pivot.
  GeoPoint shortJoint{14, 6};
  GeoPoint s = shortJoint;
  KeepArmLength({12, 8}, shortJoint, {12, 20}, s);
  EXPECT_EQ(s.x, 12);
}

ArmLengths CornerLengths(GeoPoint ub, GeoPoint uf, GeoPoint lb, GeoPoint lf) {
  return {Distance(lb, ub), Distance(lf, uf), Distance(uf, ub), Distance(lf, lb)};
}

TEST(Geometry, SolveUpperJointReproducesTheStaticJointOnBothSides) {
  for (double sgn : {1.0, -1.0}) {
    GeoPoint ub{sgn * 26, 17}, uf{sgn * 16, 18}, lb{sgn * 28, 6}, lf{sgn * 12, 8};
    GeoPoint a = ub;
    a.x += sgn * 3;  // a wrong start: the solve must find the joint, not keep it
    int status =
        SolveUpperJoint(uf, lb, lf, CornerLengths(ub, uf, lb, lf), sgn > 0 ? Side::kLeft : Side::kRight, a);
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(a.x, ub.x, 1e-3);
    EXPECT_NEAR(a.h, ub.h, 1e-3);
  }
}

TEST(Geometry, SolveUpperJointGivesUpOnAnArmThatCannotReach) {
  GeoPoint ub{26, 17}, uf{16, 18}, lb{28, 6}, lf{12, 8};
  ArmLengths l = CornerLengths(ub, uf, lb, lf);
  l.upperArm = 1;  // far too short to reach the upright
  GeoPoint a = ub;
  EXPECT_EQ(SolveUpperJoint(uf, lb, lf, l, Side::kLeft, a), 2);
  EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.h));
  // A zero length leaves the joint alone and reports nothing.
  l.upperArm = 0;
  GeoPoint b{1, 2};
  EXPECT_EQ(SolveUpperJoint(uf, lb, lf, l, Side::kLeft, b), 0);
  EXPECT_EQ(b, (GeoPoint{1, 2}));
  // Coincident pivot and ball joint: no point, a failure, no NaN.
  GeoPoint c = ub;
  EXPECT_NE(SolveUpperJoint(lb, lb, lf, CornerLengths(ub, uf, lb, lf), Side::kLeft, c), 0);
  EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.h));
}

}  // namespace
}  // namespace ovw
