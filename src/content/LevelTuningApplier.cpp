// LevelTuningApplier: see LevelTuningApplier.h. Writes GameManager's level
// values, the enemy base's, the result panel's loss pay and the win's floor.
// Main thread only.
#include "content/LevelTuningApplier.h"

#include "content/LevelThemes.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "gameplay/GameManager.h"
#include "gameplay/ScoreUpdate.h"
#include "gameplay/battle/AnemySpawner.h"

namespace content {

void LevelTuningApplier::OnCreation() {
  const LevelTuning& t = Tuning();
  // Pick-up worth, loss pay and the win floor all scale from this one threshold, so it must
  // already hold the level's value here.
  const int threshold = GameManager::WinningThreshHold;
  // Tuning() is shared and const, so the plan's share goes into a copy, the form PickupPoints
  // takes it in.
  LevelTuning worth = t;
  worth.pickupShare = plan.pickupShare;
  GameManager::amountPerItem = PickupPoints(worth, threshold);
  GameManager::minItemsPerPatch = plan.items.min;
  GameManager::maxItemsPerPatch = plan.items.max;
  GameManager::probablity = plan.richOdds;
  GameManager::HideProbablity = plan.richOdds;
  // A plan that leaves the base to the level manager keeps EnemyStrength's defaults, and without
  // this test their zero interval and zero health would overwrite the base's own values.
  if (enemyBase && !plan.enemy.fromLevelManager) {
    enemyBase->timeBetweenEnemySpawn = plan.enemy.spawnInterval;
    enemyBase->maxHealth = plan.enemy.baseHealth;
  }
  if (resultPanel) resultPanel->loseReward = LossPay(t, threshold);
  if (score) score->rewardFloor = WinPayFloor(t, threshold);
  // The theme indexes the list directly, so it must be within LevelThemes(); a negative one would
  // turn huge in the cast.
  GameManager::level = {LevelKindName(plan.kind), LevelThemes()[static_cast<size_t>(plan.theme)].name,
                        DefinitionHash(plan)};
}

std::string LevelTitle(const LevelPlan& plan) {
  std::string title = LevelThemes()[static_cast<size_t>(plan.theme)].name;
  if (plan.kind == LevelKind::Battle) title += " - Battle";
  if (plan.kind == LevelKind::Rest) title += " - Rest";
  return title;
}

}  // namespace content
