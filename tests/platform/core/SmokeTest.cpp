/*
 * Runs one frame and checks that the frame count reaches one.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

TEST(Smoke, WorldRunsAFrame) {
  platform::World world;
  world.Frame(1.0 / 60);
  EXPECT_EQ(platform::Time::frameCount(), 1);
}
