/*
 * Runs the battle's 2D ball components in a simulated world without gravity, where a ball keeps
 * its velocity until a collision or a component changes it. Each test places balls, walls or a
 * sensor, steps the clock to just before and just after an expected event, and compares the state
 * on either side. The waits add up within a test, so changing one moves all the later checks.
 */
#include <gtest/gtest.h>

#include "gameplay/battle/BallHome.h"
#include "gameplay/battle/OffScreen.h"
#include "gameplay/battle/ball.h"
#include "platform/core/Random.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/media/TrailRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct BallActors : ::testing::Test {
  testing_support::TestWorld tw;
  void SetUp() override { Physics2D::gravity({0, 0}); }

  // A bounciness of 1 and no friction let a ball keep its speed through a bounce; a test that
  // wants another behaviour changes the collider afterwards.
  GameObject& Ball(const char* name, Vec2 at, Vec2 velocity, Transform* parent = nullptr) {
    GameObject& o = CreateObject(name, parent);
    o.transform().position({at.x, at.y, 0});
    o.Add<SpriteRenderer>();
    o.Add<Rigidbody2D>().velocity(velocity);
    auto& c = o.Add<CircleCollider2D>();
    c.radius = 0.2f;
    c.bounciness = 1;
    c.friction = 0;
    return o;
  }
};

TEST_F(BallActors, HomeBallRecoloursEveryFiveSecondsAndRegainsItsSpeedEveryTwenty) {
  GameObject& home = Ball("Home", {0, 0}, {0.6f, 0.8f});  // speed 1, away from everything
  auto& trail = CreateObject("Trail", &home.transform()).Add<TrailRenderer>();
  home.Add<BallHome>().veocity = 5;
  tw.StepFrames(1);
  Color first = home.Get<SpriteRenderer>()->color;
  EXPECT_EQ(trail.startColor, first);
  EXPECT_EQ(first.a, 1.0f);
  tw.StepSeconds(4.9);
  EXPECT_EQ(home.Get<SpriteRenderer>()->color, first);
  tw.StepSeconds(0.2);
  Color second = home.Get<SpriteRenderer>()->color;
  EXPECT_NE(second, first);
  EXPECT_EQ(trail.startColor, second);
  for (Color c : {first, second})
    for (float v : {c.r, c.g, c.b}) {
      EXPECT_GE(v, 1 / 255.0f);
      EXPECT_LE(v, 1.0f);
    }
  // The clock stands at about 19.8 s: the ball has passed several recolourings and still has speed
  // 1, so those leave a moving ball's speed alone.
  tw.StepSeconds(14.7);  // just short of 20 s
  EXPECT_NEAR(home.Get<Rigidbody2D>()->velocity().Length(), 1.0f, 1e-3f);
  tw.StepSeconds(0.3);
  Vec2 v = home.Get<Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.Length(), 5.0f, 1e-3f);
  EXPECT_NEAR(v.x / v.y, 0.75f, 1e-3f);  // direction kept
}

TEST_F(BallActors, HomeBallPlaysItsSoundFromTheStartAtEveryCollision) {
  GameObject& home = Ball("Home", {0, 0}, {4, 0});
  auto& sound = home.Add<AudioSource>();
  sound.clip = AudioClip::Tone("Boing", 660, 3);
  home.Add<BallHome>();
  // The walls' inner faces are at ±1.4 and the radius is 0.2, so the centre turns at ±1.2: first
  // after 1.2 / 4 = 0.3 s, then 2.4 / 4 = 0.6 s later.
  for (float x : {1.5f, -1.5f}) {
    GameObject& wall = CreateObject("Wall");
    wall.transform().position({x, 0, 0});
    auto& box = wall.Add<BoxCollider2D>();
    box.size = {0.2f, 4};
    box.bounciness = 1;
  }
  tw.StepFrames(2);
  EXPECT_FALSE(sound.isPlaying());
  tw.StepSeconds(0.5);  // the right wall at about 0.3 s
  EXPECT_TRUE(sound.isPlaying());
  tw.StepSeconds(0.35);
  EXPECT_GT(sound.time(), 0.4f);
  tw.StepSeconds(0.25);  // the left wall at about 0.95 s: started again
  EXPECT_TRUE(sound.isPlaying());
  // The clip lasts 3 s and would still be playing from the first hit, at about 0.8 s, so only the
  // low time proves a restart.
  EXPECT_LT(sound.time(), 0.3f);
}

// A stopped ball has no direction left to scale up, so the new one has to come from elsewhere; the
// sign of v.x checks it.
TEST_F(BallActors, AHomeBallThatABounceOfZeroStoppedDeadIsSentOffAgain) {
  GameObject& home = Ball("Home", {0, 0}, {3, 0});
  home.Get<CircleCollider2D>()->bounciness = 0;
  home.Add<BallHome>().veocity = 3;
  GameObject& wall = CreateObject("Wall");
  wall.transform().position({1, 0, 0});
  wall.Add<BoxCollider2D>().size = {0.2f, 4};
  tw.StepSeconds(1);
  ASSERT_LT(home.Get<Rigidbody2D>()->velocity().Length(), 0.01f);  // against the wall, dead
  tw.StepSeconds(4.2);                                             // the first wake-up, at 5 s
  Vec2 v = home.Get<Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.Length(), 3, 1e-3f);
  EXPECT_LT(v.x, 0);  // away from the wall it hit
}

// The same seed gives the same first value, so a single draw by the ball from the shared generator
// would shift the sequence and show up in the last line.
TEST_F(BallActors, AHomeBallLeavesTheGamesRandomSequenceAlone) {
  Random::Seed(7);
  const float expected = Random::value();
  Random::Seed(7);
  Ball("Home", {0, 0}, {1, 0}).Add<BallHome>();
  tw.StepSeconds(11);  // three colours
  EXPECT_EQ(Random::value(), expected);
}

TEST_F(BallActors, OffScreenTakesABallOutOfPlayAndLastAmongItsSiblings) {
  GameObject& rack = CreateObject("Rack");
  GameObject& falling = Ball("Falling", {0, 2}, {0, -5}, &rack.transform());
  falling.Add<ball>().TriggerIds = {3, 4};
  // Stays clear of the sensor and gives the falling ball a sibling to move behind; alone, its
  // index would be 0 either way.
  Ball("Resting", {5, 5}, {0, 0}, &rack.transform());
  GameObject& sensor = CreateObject("Off Screen");
  sensor.transform().position({0, -2, 0});
  auto& edge = sensor.Add<BoxCollider2D>();
  edge.size = {10, 1};
  edge.isTrigger = true;
  sensor.Add<OffScreen>();
  ASSERT_EQ(falling.transform().GetSiblingIndex(), 0);
  // The sensor's top is at -1.5, so the ball touches it with its centre at -1.3, after 3.3 / 5 =
  // 0.66 s.
  tw.StepSeconds(1);
  EXPECT_FALSE(falling.activeSelf());
  EXPECT_EQ(falling.transform().GetSiblingIndex(), 1);
  EXPECT_TRUE(falling.Get<ball>()->TriggerIds.empty());
}

}  // namespace
