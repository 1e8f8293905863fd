#include <gtest/gtest.h>

#include "platform/nav/NavAgent.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {
/// Reads its agent's position in EveryFrame, which runs before agents move.
struct Watcher : Component {
  NavAgent* agent = nullptr;
  float zSeen = -1;
  void EveryFrame() override { zSeen = agent->transform().position().z; }
};
}  // namespace

TEST(NavAgent, WalksStraightOnTheGroundAtItsSpeedAndStopsShort) {
  testing_support::TestWorld tw;
  GameObject& giant = CreateObject("giant");
  giant.transform().position({0, 2, 0});
  auto& agent = giant.Add<NavAgent>();
  agent.speed = 6;
  agent.stoppingDistance = 1;
  auto& watcher = giant.Add<Watcher>();
  watcher.agent = &agent;
  agent.SetDestination({0, 50, 10});  // y of the destination is ignored

  tw.StepFrames(30);  // half a second at 6 m/s
  Vec3 p = giant.transform().position();
  EXPECT_NEAR(p.z, 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_NEAR(watcher.zSeen, 2.9f, 1e-4f) << "agents move after EveryFrame";
  EXPECT_NEAR(agent.velocity().z, 6.0f, 1e-3f);
  EXPECT_NEAR(agent.remainingDistance(), 7.0f, 1e-4f);

  tw.StepSeconds(5);
  EXPECT_NEAR(giant.transform().position().z, 9.0f, 1e-4f);  // stoppingDistance short of 10
  EXPECT_FALSE(agent.hasPath());

  // A new destination behind: it turns round and walks back; inactive agents stand still.
  agent.stoppingDistance = 0;
  agent.SetDestination({3, 0, 5});
  tw.StepFrames(1);
  Vec3 forward = giant.transform().forward();
  EXPECT_NEAR(forward.x, 0.6f, 1e-3f);
  EXPECT_NEAR(forward.z, -0.8f, 1e-3f);
  giant.SetActive(false);
  Vec3 held = giant.transform().position();
  tw.StepFrames(20);
  EXPECT_EQ(giant.transform().position(), held);
  giant.SetActive(true);
  tw.StepSeconds(3);
  p = giant.transform().position();
  EXPECT_NEAR(p.x, 3.0f, 1e-4f);
  EXPECT_NEAR(p.z, 5.0f, 1e-4f);
}
