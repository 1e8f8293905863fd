#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

TEST(EulerAngles, ReadBackGivesTheSameRotation) {
  const Vec3 cases[] = {{0, 0, 0},  {0, 90, 0},   {0, 180, 0},     {0, -135, 0}, {30, 0, 0},
                        {0, 0, 45}, {20, 70, 10}, {-60, 200, 170}, {90, 30, 0},  {-90, -45, 0}};
  for (Vec3 e : cases) {
    Quat q = Quat::Euler(e);
    Vec3 back = q.ToEulerAngles();
    Quat again = Quat::Euler(back);
    // Same rotation: it moves test vectors to the same places.
    for (Vec3 v : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
      Vec3 a = q * v, b = again * v;
      EXPECT_NEAR(Vec3::Distance(a, b), 0, 1e-3f) << e.x << " " << e.y << " " << e.z;
    }
  }
  EXPECT_NEAR(Quat::Euler(0, 90, 0).ToEulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(Quat::Euler(25, 0, 0).ToEulerAngles().x, 25, 1e-3f);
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
