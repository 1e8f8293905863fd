// Giant: one walking giant of either side. Its uniform scale always equals
// its health (100 small, 300 big), so the templates are modelled for scale
// 100. On activation (also when reused from its spawner's pool) it walks to
// where its destination stands at that moment. A player giant ("MyGiant")
// settles each contact with an enemy giant ("Enemy"); the enemy's handler
// leaves the same contact alone. It stands still while the run waits for the
// player (paused, or the start offer on show): its agent asks GameManager
// before each step. Main thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"

class Spawner;

class Giant : public platform::Component {
 public:
  /// 100 for a small giant, 300 for a big one; 50 less after each fight.
  int health = 100;
  /// Where the giant walks; set by its spawner before activation.
  platform::Ref<platform::GameObject> destination;
  /// Ids of the gates this giant has used. Filled by its spawner.
  std::vector<int> multiList;

  /// The Giant of the object a collider belongs to (its own object, else its body's).
  static Giant* Of(platform::Collider& collider);

  void OnCreation() override;
  void OnActivation() override;
  void OnDeactivation() override;
  void OnTriggerEntry(platform::Collider& other) override;

 private:
  friend class Spawner;
  /// The spawner whose pool holds this giant, told when it goes idle.
  platform::Ref<Spawner> pool;
  size_t poolIndex = 0;

  /// One fight's loss: 50 health; shrinks while 101 or more, else leaves play.
  void TakeHit();

  platform::Ref<platform::NavAgent> nav;
};
