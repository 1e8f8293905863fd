// PickupSounds: the synthesized pick-up sounds; the mixer gives them the
// player's effects volume. Main thread.
#include "content/PickupSounds.h"

#include "content/SoundEffects.h"

namespace content {

using namespace platform;

void PickupSounds::OnStart() {
  // Starting from the current points keeps the first frame from playing a sound for points already
  // held.
  if (behaviour) lastPoints_ = behaviour->currentPoint;
}

void PickupSounds::LateEveryFrame() {
  if (!behaviour) return;
  // Only the net change since the last check counts: +5 and -2 between checks play one gain.
  int points = behaviour->currentPoint;
  if (points == lastPoints_) return;
  AudioSource* sound = (points > lastPoints_ ? gain : loss).get();
  // Stored before the source is tested, so a change with no source is dropped, not retried.
  lastPoints_ = points;
  if (sound) sound->Play();
}

void AddPickupSounds(GameObject& object, PlayerBehaviorController& behaviour) {
  auto& sounds = object.Add<PickupSounds>();
  sounds.behaviour = behaviour;
  auto& gain = object.Add<AudioSource>();
  gain.clip = EffectClip(Effect::MoneyPickup);
  auto& loss = object.Add<AudioSource>();
  loss.clip = EffectClip(Effect::JunkPickup);
  sounds.gain = gain;
  sounds.loss = loss;
}

}  // namespace content
