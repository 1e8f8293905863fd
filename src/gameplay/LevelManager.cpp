// LevelManager: the level's start into the run state, the enemy base's
// values and the layout variant. Main thread, when the level scene is built.
#include "gameplay/LevelManager.h"

#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/Random.h"

int LevelManager::Level() const { return GameManager::level().index; }

void LevelManager::OnCreation() {
  GameManager::BeginLevel(start);
  if (Enemy) {
    Enemy->timeBetweenEnemySpawn = start.enemySpawnSeconds;
    Enemy->maxHealth = start.enemyHealth;
  }
  if (levelParent) {
    int n = levelParent->transform().childCount();
    if (n > 0) levelParent->transform().GetChild(platform::Random::Range(0, n)).gameObject().SetActive(true);
  }
}

void LevelManager::EnemyHealthReduce(int, int) {}

void LevelManager::OnActivation() {
  AnemySpawner::healthReduce.Add(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}

void LevelManager::OnDeactivation() {
  AnemySpawner::healthReduce.Remove(platform::Action<int, int>(this, &LevelManager::EnemyHealthReduce));
}
