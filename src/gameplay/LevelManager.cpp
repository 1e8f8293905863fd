// LevelManager: the difficulty values and layout variant of the level read
// from the store. Main thread, when the level scene is built.
#include "gameplay/LevelManager.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/Random.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

int LevelManager::Level() const { return PlayerData::SelectedLevel(); }

void LevelManager::OnCreation() {
  const int level = Level();
  GameManager::LevelStart start;
  start.winningThreshold = threshHoldPerLevel * std::max(level, 1);
  int c = static_cast<int>(static_cast<double>(maxRichProbablity) - level * 0.5);
  start.richOdds = std::clamp(c, minRichProbablity, maxRichProbablity);
  start.hidePaths = level > 10;
  if (Enemy) {
    float x = level >= 11 ? 10.0f : static_cast<float>(std::max(level, 1));
    Enemy->timeBetweenEnemySpawn = 3.0f / x;
    Enemy->maxHealth = level * 5;
  }
  if (levelParent) {
    int n = levelParent->transform().childCount();
    if (n > 0) levelParent->transform().GetChild(platform::Random::Range(0, n)).gameObject().SetActive(true);
  }
  // Drawn after the layout, so a seed plays the same level as it always has.
  start.startMoney = 10 * platform::Random::Range(10, 50);
  GameManager::BeginLevel(start);
}

void LevelManager::EnemyHealthReduce(int, int) {}

void LevelManager::OnActivation() {
  AnemySpawner::healthReduce.Add(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}

void LevelManager::OnDeactivation() {
  AnemySpawner::healthReduce.Remove(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}
