// LevelManager: the difficulty values and layout variant of the level read
// from the store. Main thread, when the level scene is built.
#include "gameplay/LevelManager.h"

#include <algorithm>

#include "gameplay/GameManager.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/Random.h"
#include "platform/store/PreferencesStore.h"

int LevelManager::Level() const { return platform::Prefs::GetInt("SelectedLevel", 0); }

void LevelManager::OnCreation() {
  const int level = Level();
  GameManager::isControllerOn = true;
  GameManager::isGameOver = false;
  GameManager::WinningThreshHold = threshHoldPerLevel * std::max(level, 1);
  int c = static_cast<int>(static_cast<double>(maxRichProbablity) - level * 0.5);
  c = std::clamp(c, minRichProbablity, maxRichProbablity);
  GameManager::probablity = c;
  GameManager::HideProbablity = c;
  GameManager::canStartHidePath = level > 10;
  if (Enemy) {
    float x = level >= 11 ? 10.0f : static_cast<float>(std::max(level, 1));
    Enemy->timeBetweenEnemySpawn = 3.0f / x;
    Enemy->maxHealth = level * 5;
  }
  if (levelParent) {
    int n = levelParent->transform().childCount();
    if (n > 0) levelParent->transform().GetChild(platform::Random::Range(0, n)).gameObject().SetActive(true);
  }
  GameManager::CurrentMoney = 10 * platform::Random::Range(10, 50);
}

void LevelManager::EnemyHealthReduce(int, int) {}

void LevelManager::OnActivation() {
  AnemySpawner::healthReduce.Add(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}

void LevelManager::OnDeactivation() {
  AnemySpawner::healthReduce.Remove(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}
