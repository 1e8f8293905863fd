// The battle stretch as content builds it, played headless through the
// "Battle" scene with a held screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/BattleSection.h"
#include "content/Scenes.h"
#include "gameplay/battle/BattleFixture.h"
#include "platform/media/MeshRenderer.h"

using namespace battle_test;

namespace {

std::vector<std::pair<int, int>> reports;
void Record(int maxHealth, int health) { reports.push_back({maxHealth, health}); }
int gameOvers = 0;
void CountGameOver() { ++gameOvers; }

class BattleScene : public BattleFixture {};

// Runs one whole battle in order: the untouched scene, three seconds of firing, twelve more for
// giants to reach the base, then the release. Later checks rely on the time already played.
TEST_F(BattleScene, HeldScreenFiresGiantsThatMultiplyAndHitTheBase) {
  reports.clear();
  gameOvers = 0;
  AnemySpawner::healthReduce.Add(Record);
  GameManager::RegisterOnGameOver(CountGameOver);
  // The builder, not the fixture, must set the layer matrix.
  platform::Physics::IgnoreLayerCollision(content::kPlayerGiantLayer, content::kPlayerGiantLayer, false);
  platform::Physics::IgnoreLayerCollision(content::kEnemyGiantLayer, content::kEnemyGiantLayer, false);
  content::RegisterScenes(tw.world());
  tw.LoadScene("Battle");
  EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(content::kPlayerGiantLayer, content::kPlayerGiantLayer));
  EXPECT_TRUE(platform::Physics::GetIgnoreLayerCollision(content::kEnemyGiantLayer, content::kEnemyGiantLayer));
  // Opposing giants must still collide, since fights between them start from contact.
  EXPECT_FALSE(platform::Physics::GetIgnoreLayerCollision(content::kPlayerGiantLayer, content::kEnemyGiantLayer));

  Cannon* cannon = platform::FindFirst<Cannon>();
  ASSERT_NE(cannon, nullptr);
  Spawner& fired = *cannon->Get<Spawner>();
  auto gates = tw.world().FindAll<multiplaier>();
  ASSERT_GE(gates.size(), 3u);
  tw.StepSeconds(1);
  // This second without input also gives the gates time to start, so their colours and labels can
  // be read below.
  EXPECT_TRUE(fired.pool().empty());  // nothing fires before a press
  EXPECT_FALSE(cannon->anim->enabled());
  int deleteGates = 0;
  for (multiplaier* g : gates) {
    if (g->canDelete) {
      ++deleteGates;
      EXPECT_LT(g->Get<platform::MeshRenderer>()->material.color.g, 0.05f);  // the dark red of a delete gate
    } else {
      EXPECT_EQ(g->text->text, "X" + std::to_string(g->numberToMul + 1));
    }
  }
  EXPECT_EQ(deleteGates, 1);

  tw.Hold(0.5f);
  tw.StepSeconds(3);
  EXPECT_TRUE(cannon->anim->enabled());
  // About two shots a second from the cannon, all still on their way.
  int shots = 0, copies = 0;
  // The first list entry tells where a giant came from. A shot keeps kNoGate in front even after
  // passing gates, because they append, while a copy starts with its gate's number.
  for (auto& g : fired.pool()) (g->Get<Giant>()->multiList.front() == Spawner::kNoGate ? shots : copies)++;
  EXPECT_GE(shots, 4);
  EXPECT_LE(shots, 7);

  tw.StepSeconds(12);
  ASSERT_FALSE(reports.empty()) << "no player giant reached the base";
  // Each report is a pair of maximum and remaining health, so this line checks the base's maximum
  // of 5 and the next one that the first hit took something off.
  EXPECT_EQ(reports.front().first, 5);
  EXPECT_LT(reports.front().second, 5);
  copies = 0;
  // Removed giants keep their list until they are reused, so copies that already hit the base or
  // fell in a fight count here too.
  for (auto& g : fired.pool()) copies += g->Get<Giant>()->multiList.front() != Spawner::kNoGate;
  EXPECT_GT(copies, 0) << "no giant was multiplied by a gate";
  EXPECT_EQ(gameOvers, 0) << "an enemy giant got through to the cannon";

  tw.Release();
  // Sixty frames leave the cannon time to notice the release and switch its animator off.
  tw.StepFrames(60);
  EXPECT_FALSE(cannon->anim->enabled());
  GameManager::DeRegisterOnGameOver(CountGameOver);
  AnemySpawner::healthReduce.Remove(Record);
}

}  // namespace
