// multiplaier: a gate between the cannon and the enemy base. A player giant
// passing it for the first time brings numberToMul copies of itself into
// play at spawnerPose (big when it is big), made by the cannon's spawner and
// marked with this gate's id so they never multiply here again. A delete
// gate (canDelete) instead removes every player giant that enters. The
// factor is drawn at start and shown as "X" and the resulting count.
// Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text3D.h"

class Spawner;

class multiplaier : public platform::Component {
 public:
  /// Copies made per giant: 2..8, drawn at start.
  int numberToMul = 0;
  /// Where the copies appear (behind the gate).
  platform::Ref<platform::GameObject> spawnerPose;
  /// Shows the factor ("X3" .. "X9").
  platform::Ref<platform::Text3D> text;
  /// The gate's identity; every gate of a level needs its own.
  int id = 0;
  bool canDelete = false;

  /// The cannon's spawner found at start (none before).
  Spawner* cannonSpawner() const { return spawner.get(); }

  void OnStart() override;
  void OnTriggerEntry(platform::Collider& other) override;

 private:
  platform::Ref<Spawner> spawner;
};
