/*
 * Steps a test world holding 2D bodies and colliders and checks which contact and trigger
 * callbacks they raise. Each object built here carries a component that appends one line per
 * callback to a vector owned by the test, so both sides of a contact write into the same log. A
 * test builds its objects, steps the world and then counts or compares the lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The out pointer is dereferenced without a check, so it must be set before the first step that
// can produce a contact.
struct Hits : Component {
  std::vector<std::string>* out = nullptr;
  void OnCollision2D(Collision2D& c) override {
    out->push_back(gameObject().name() + " hit " + c.gameObject().name());
    lastRelative = c.relativeVelocity;
    lastOwn = c.otherCollider;
  }
  void OnTriggerEntry2D(Collider2D& other) override {
    out->push_back(gameObject().name() + " in " + other.gameObject().name());
  }
  Vec2 lastRelative;
  Collider2D* lastOwn = nullptr;
};

// Gets a collider but no Rigidbody2D, so the object stays where its transform puts it and only the
// other side moves.
GameObject& Wall(const std::string& name, Vec2 at, Vec2 size, std::vector<std::string>* out) {
  GameObject& o = CreateObject(name);
  o.transform().position({at.x, at.y, 0});
  o.Add<BoxCollider2D>().size = size;
  o.Add<Hits>().out = out;
  return o;
}

}  // namespace

TEST(Physics2D, BallBouncingInABoxReportsItsCollisions) {
  TestWorld tw;
  std::vector<std::string> heard;
  GameObject& floor = Wall("floor", {0, -5}, {10, 1}, &heard);
  Wall("ceiling", {0, 5}, {10, 1}, &heard);
  Wall("left", {-5, 0}, {1, 10}, &heard);
  Wall("right", {5, 0}, {1, 10}, &heard);
  GameObject& ball = CreateObject("ball");
  ball.transform().position({0, 0, 3});
  auto& rb = ball.Add<Rigidbody2D>();
  auto& circle = ball.Add<CircleCollider2D>();
  circle.radius = 0.5f;
  circle.bounciness = 1;
  circle.friction = 0;
  Hits& hits = ball.Add<Hits>();
  hits.out = &heard;
  rb.velocity({6, 0});  // set before the body exists: applied when it is made

  tw.StepFrames(1);
  EXPECT_GT(ball.transform().position().x, 0.05f) << "the body writes its place back";
  EXPECT_FLOAT_EQ(ball.transform().position().z, 3) << "z is left alone";
  tw.StepSeconds(4);
  Vec3 p = ball.transform().position();
  EXPECT_LT(std::abs(p.x), 4.5f);
  EXPECT_LT(std::abs(p.y), 4.5f);

  auto count = [&](const std::string& line) { return std::count(heard.begin(), heard.end(), line); };
  // The inner wall faces are at 4.5 and the ball's radius is 0.5, so its centre travels 4 units to
  // the right wall, about 0.67 s at speed 6, and 8 units back to the left one, about 2 s in all.
  // Four seconds leave room for both.
  EXPECT_GE(count("ball hit right"), 1);
  EXPECT_GE(count("ball hit left"), 1);
  EXPECT_GE(count("ball hit floor"), 2) << "gravity pulls it down and it bounces";
  // Both sides hear every contact, in pairs.
  EXPECT_EQ(count("ball hit right"), count("right hit ball"));
  EXPECT_EQ(count("ball hit floor"), count("floor hit ball"));
  EXPECT_EQ(hits.lastOwn, &circle);

  // Moving the wall by its transform moves its static body.
  heard.clear();
  // The floor's top drops from -4.5 to -19.5, so the ball can pass -6 only if the collider
  // followed the transform.
  floor.transform().position({0, -20, 0});
  tw.StepSeconds(2);
  EXPECT_LT(ball.transform().position().y, -6.0f);
}

TEST(Physics2D, BodyEnteringATriggerReportsOnceAndAgainAfterReentry) {
  TestWorld tw;
  std::vector<std::string> heard;
  Physics2D::gravity({0, 0});
  GameObject& sensor = Wall("sensor", {3, 0}, {1, 4}, &heard);
  sensor.Get<BoxCollider2D>()->isTrigger = true;
  GameObject& ball = CreateObject("ball");
  auto& rb = ball.Add<Rigidbody2D>();
  ball.Add<CircleCollider2D>().radius = 0.25f;
  ball.Add<Hits>().out = &heard;
  rb.velocity({3, 0});
  tw.StepSeconds(2);                      // passes through the sensor: no push, one entry
  std::sort(heard.begin(), heard.end());  // which side Box2D names first is its own affair
  EXPECT_EQ(heard, (std::vector<std::string>{"ball in sensor", "sensor in ball"}));
  EXPECT_GT(ball.transform().position().x, 5.0f);

  // Teleported back and re-entering reports again; turned off and on inside too.
  heard.clear();
  ball.transform().position({3, 0, 0});
  rb.velocity({0, 0});
  tw.StepFrames(2);
  EXPECT_EQ(heard.size(), 2u);
  ball.SetActive(false);
  tw.StepFrames(1);
  ball.SetActive(true);
  tw.StepFrames(1);
  // The log was not cleared after the teleport: two lines from that entry plus two from the
  // reactivation.
  EXPECT_EQ(heard.size(), 4u);

  // The layer matrix keeps apart what content says never meets.
  heard.clear();
  ball.layer(5);
  sensor.layer(6);
  Physics::IgnoreLayerCollision(5, 6);
  // Switching off and on makes the overlap begin anew. Without it no entry would be due, and an
  // empty log would prove nothing about the layers.
  ball.SetActive(false);
  ball.SetActive(true);
  tw.StepFrames(2);
  EXPECT_TRUE(heard.empty());
}
