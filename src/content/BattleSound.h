// BattleSound: what the battle sounds like, one component in each of its
// three places. On a gate: a giant of the player's that the gate multiplies
// plays a run of notes that ends the higher the more giants the gate makes
// of it, and one that a delete gate takes plays a zap. On a player giant:
// meeting an enemy giant thumps. On the enemy base: each hit booms. The
// gate's and the giant's sounds follow the same contacts as the battle's
// rules (the same tags, each gate once per giant), so a gate's sound sits
// on the gate before its multiplaier, to see a giant's gates as they were
// before the contact. Plays through the sound desk (GameAudio), a crowd's
// repeats spaced by kRepeatSeconds. Main thread only.
#pragma once

#include <memory>

#include "content/GameAudio.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace content {

class BattleSound : public platform::Component {
 public:
  enum class Place { Gate, PlayerGiant, EnemyBase };
  Place place = Place::Gate;
  /// The gate whose contacts this sounds (Place::Gate).
  platform::Ref<multiplaier> gate;
  /// Game seconds within which one sound does not start again.
  static constexpr float kRepeatSeconds = 0.07f;

  void OnActivation() override;
  void OnDeactivation() override;
  void OnTriggerEntry(platform::Collider& other) override;

 private:
  void OnBaseHit(int maxHealth, int health);
  void Play(std::shared_ptr<platform::AudioClip> clip);
};

}  // namespace content
