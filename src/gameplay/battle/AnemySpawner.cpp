// AnemySpawner: the spawn routine, the base's trigger hits and the health
// events. Depends on the battle's Giant and Spawner and on GameManager's
// events. Main thread.
#include "gameplay/battle/AnemySpawner.h"

#include "gameplay/GameManager.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"

void AnemySpawner::stopSpawning() { isSpawning = false; }

void AnemySpawner::OnActivation() {
  GameManager::RegisterOnGameOver({this, &AnemySpawner::stopSpawning});
  GameManager::RegisterOnGameWin({this, &AnemySpawner::stopSpawning});
}

void AnemySpawner::OnDeactivation() {
  GameManager::DeRegisterOnGameOver({this, &AnemySpawner::stopSpawning});
  GameManager::DeRegisterOnGameWin({this, &AnemySpawner::stopSpawning});
}

void AnemySpawner::OnStart() {
  isSpawning = true;
  _health = maxHealth;
  StartRoutine("SpawnEnemies", SpawnEnemies());
}

platform::Routine AnemySpawner::SpawnEnemies() {
  // Ends by itself when the base's object becomes inactive.
  while (true) {
    // No enemy sets out while the run waits for the player (paused, or the start offer on show).
    while (GameManager::RunWaits()) co_await platform::WaitFrame();
    if (isSpawning && spawner) spawner->SpawnObject();
    co_await platform::WaitSeconds(timeBetweenEnemySpawn);
  }
}

void AnemySpawner::OnTriggerEntry(platform::Collider& other) {
  Giant* giant = Giant::Of(other);
  if (!giant || !giant->gameObject().CompareTag("MyGiant")) return;
  _health -= giant->health > 100 ? 3 : 1;
  if (!healthReduce.Empty()) healthReduce.Invoke(maxHealth, _health);
  giant->gameObject().SetActive(false);
}
