// BattleSound: picks the battle's sound for a contact or a hit and hands it
// to the sound desk. Depends on gameplay's battle (Giant, multiplaier,
// AnemySpawner's healthReduce) and GameAudio. Main thread only.
#include "content/BattleSound.h"

#include <algorithm>
#include <utility>

#include "content/GameAudio.h"
#include "content/SoundEffects.h"
#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Giant.h"
#include "platform/core/World.h"

namespace content {

using namespace platform;

void BattleSound::Play(std::shared_ptr<AudioClip> clip) {
  if (GameAudio* desk = GameAudio::Awake()) desk->Play(std::move(clip), kRepeatSeconds);
}

void BattleSound::OnActivation() {
  if (place == Place::EnemyBase) AnemySpawner::healthReduce.Add({this, &BattleSound::OnBaseHit});
}

void BattleSound::OnDeactivation() {
  if (place == Place::EnemyBase) AnemySpawner::healthReduce.Remove({this, &BattleSound::OnBaseHit});
}

void BattleSound::OnBaseHit(int, int) { Play(EffectClip(Effect::BaseHit)); }

void BattleSound::OnTriggerEntry(Collider& other) {
  Giant* giant = Giant::Of(other);
  if (!giant) return;
  switch (place) {
    case Place::Gate: {
      if (!gate || !giant->gameObject().CompareTag("MyGiant")) return;
      if (gate->canDelete) {
        Play(EffectClip(Effect::DeleteGate));
        return;
      }
      const auto& used = giant->multiList;
      if (std::find(used.begin(), used.end(), gate->id) != used.end()) return;  // it passed here before
      Play(GateClip(gate->numberToMul + 1));
      return;
    }
    case Place::PlayerGiant:
      if (giant->gameObject().CompareTag("Enemy") && !gameObject().CompareTag("Enemy"))
        Play(EffectClip(Effect::GiantClash));
      return;
    case Place::EnemyBase:
      return;
  }
}

}  // namespace content
