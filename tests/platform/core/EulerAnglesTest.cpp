#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// The world's axes: +x right, +y up, +z forward. A positive turn about y
// takes forward to the right, about x tips forward down (the level camera's
// 30 degrees look down at the track), about z takes right to up. The angles
// apply z first, then x, then y.
TEST(EulerAngles, TurnTheWorldAxesAsTheGameExpects) {
  const Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  struct Case {
    Vec3 euler;
    Vec3 from;
    Vec3 to;
  };
  const Case cases[] = {
      {{0, 90, 0}, forward, right},
      {{90, 0, 0}, forward, -up},
      {{0, 0, 90}, right, up},
      {{0, -90, 0}, right, forward},
      {{90, 90, 0}, forward, -up},    // x before y: tipped down, then the turn about y
                                      // leaves it there
      {{0, 90, 90}, up, forward},     // z before y: up rolls to the left, then turns to forward
      {{90, 0, 90}, right, forward},  // z before x: right rolls up, then tips forward
  };
  for (const Case& c : cases) {
    Vec3 got = Quat::Euler(c.euler) * c.from;
    EXPECT_NEAR(Vec3::Distance(got, c.to), 0, 1e-4f) << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z
                                                     << ") gives " << got.x << " " << got.y << " " << got.z;
  }
}

TEST(EulerAngles, ReadBackGivesTheSameAnglesAndTheSameRotation) {
  // Away from x = +-90 the angles themselves come back (each in -180..180).
  const Vec3 exact[] = {{0, 0, 0}, {0, 90, 0}, {0, -135, 0}, {30, 0, 0}, {0, 0, 45}, {20, 70, 10}, {-40, -120, 160}};
  for (Vec3 e : exact) {
    Vec3 back = Quat::Euler(e).ToEulerAngles();
    EXPECT_NEAR(Vec3::Distance(back, e), 0, 1e-2f) << e.x << " " << e.y << " " << e.z;
  }
  // Elsewhere another set of angles may name the same rotation.
  const Vec3 same[] = {{0, 180, 0}, {-60, 200, 170}, {90, 30, 0}, {-90, -45, 0}};
  for (Vec3 e : same) {
    Quat q = Quat::Euler(e);
    Quat again = Quat::Euler(q.ToEulerAngles());
    for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
      Vec3 a = q * v, b = again * v;
      EXPECT_NEAR(Vec3::Distance(a, b), 0, 1e-3f) << e.x << " " << e.y << " " << e.z;
    }
  }
}

TEST(EulerAngles, TransformReadsItsWorldRotation) {
  testing_support::TestWorld tw;
  GameObject& parent = CreateObject("Parent");
  parent.transform().eulerAngles({0, 90, 0});
  GameObject& child = CreateObject("Child", &parent.transform());
  child.transform().localEulerAngles({0, 45, 0});
  EXPECT_NEAR(child.transform().eulerAngles().y, 135, 1e-3f);
}

}  // namespace
