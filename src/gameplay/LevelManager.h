// LevelManager: starts the level's run with what the scene content defined
// for it (the level read once, when the level scene is built), sets the enemy
// base's pace and health, and picks one of the level's layout variants. It
// wakes before the other level components, which read what it starts.
#pragma once

#include "gameplay/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AnemySpawner;

class LevelManager : public platform::Component {
 public:
  /// The level as the scene content defined it (content::DefineLevel).
  GameManager::LevelStart start;
  /// The enemy base of the battle section.
  platform::Ref<AnemySpawner> Enemy;
  /// Holds the layout variants; one child is activated at random.
  platform::Ref<platform::GameObject> levelParent;

  /// The zero-based index of the level this run plays.
  int Level() const;

  /// Listener of the enemy base's hits; the HUD draws them, this does nothing.
  void EnemyHealthReduce(int maxHealth, int obj);

  void OnCreation() override;
  void OnActivation() override;
  void OnDeactivation() override;
};
