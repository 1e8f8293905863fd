// AnemySpawner: the enemy base. Sends an enemy giant through its spawner at
// start and then every timeBetweenEnemySpawn seconds until the first game
// over or game win; takes 1 health from each small player giant that enters
// its trigger volume and 3 from each big one, announcing every hit through
// healthReduce (the HUD and the level draw the health bar and the win from
// it). It has no rule of its own for zero health. Main thread only.
#pragma once

#include "gameplay/RunState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/WorldField.h"

class Spawner;

class AnemySpawner : public platform::Component {
 public:
  /// Full health; the level sets it to 5 × the level number.
  int maxHealth = 0;
  /// Seconds between enemy giants; the level sets it from the level number.
  float timeBetweenEnemySpawn = 1;
  /// The enemy side's spawner.
  platform::Ref<Spawner> spawner;
  /// Enemy giants are made only while true; false for good after the run ends.
  bool isSpawning = true;

  /// Raised after each hit with (maxHealth, health left). Listeners add and
  /// remove themselves directly.
  static constexpr platform::WorldEvent<&RunState::healthReduce> healthReduce{};

  void stopSpawning();
  /// Health left (maxHealth from start, lower after each hit; may go below 0).
  int health() const { return _health; }

  void OnActivation() override;
  void OnDeactivation() override;
  void OnStart() override;
  void OnTriggerEntry(platform::Collider& other) override;

 private:
  platform::Routine SpawnEnemies();

  int _health = 0;
};
