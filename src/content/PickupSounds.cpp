// PickupSounds: the synthesized pick-up sounds; the mixer gives them the
// player's effects volume. Main thread.
#include "content/PickupSounds.h"

#include "platform/media/AudioClip.h"

namespace content {

using namespace platform;

void PickupSounds::OnStart() {
  if (behaviour) lastPoints_ = behaviour->currentPoint;
}

void PickupSounds::LateEveryFrame() {
  if (!behaviour) return;
  int points = behaviour->currentPoint;
  if (points == lastPoints_) return;
  AudioSource* sound = (points > lastPoints_ ? gain : loss).get();
  lastPoints_ = points;
  if (sound) sound->Play();
}

void AddPickupSounds(GameObject& object, PlayerBehaviorController& behaviour) {
  auto& sounds = object.Add<PickupSounds>();
  sounds.behaviour = behaviour;
  auto& gain = object.Add<AudioSource>();
  gain.clip = AudioClip::Sweep("coin", 988, 1976, 0.14f, 0.35f);
  auto& loss = object.Add<AudioSource>();
  loss.clip = AudioClip::Sweep("junk", 330, 110, 0.28f, 0.4f);
  sounds.gain = gain;
  sounds.loss = loss;
}

}  // namespace content
