// LevelManager: sets the run's difficulty from the level being played
// ("SelectedLevel") when the level scene is built, before the other level
// components wake, and picks one of the level's layout variants.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AnemySpawner;

class LevelManager : public platform::Component {
 public:
  /// Wealth points per level number needed for Rich.
  int threshHoldPerLevel = 500;
  /// Upper bound (and level-0 value) of the rich and lane-hiding odds.
  int maxRichProbablity = 8;
  int minRichProbablity = 2;
  /// The enemy base of the battle section.
  platform::Ref<AnemySpawner> Enemy;
  /// Holds the layout variants; one child is activated at random.
  platform::Ref<platform::GameObject> levelParent;

  /// The zero-based level index under "SelectedLevel" (default 0).
  int Level() const;

  /// Listener of the enemy base's hits; the HUD draws them, this does nothing.
  void EnemyHealthReduce(int maxHealth, int obj);

  void OnCreation() override;
  void OnActivation() override;
  void OnDeactivation() override;
};
