// PickupSounds: the synthesized pick-up sounds; the mixer gives them the
// player's effects volume. Main thread.
#include "content/PickupSounds.h"

#include <algorithm>

#include "content/SoundEffects.h"
#include "platform/core/Time.h"

namespace content {

using namespace platform;

void PickupSounds::OnStart() {
  // Starting from the current points keeps the first frame from playing a sound for points already
  // held.
  if (behaviour) lastPoints_ = behaviour->currentPoint;
}

void PickupSounds::LateEveryFrame() {
  if (!behaviour) return;
  int points = behaviour->currentPoint;
  if (points == lastPoints_) return;
  const bool up = points > lastPoints_;
  lastPoints_ = points;
  const double now = Time::preciseTime();
  if (up) {
    // A run of money, each pick-up within half a second of the last, climbs a semitone at a time.
    climb_ = now - lastGainAt_ < kClimbWindowSeconds ? std::min(climb_ + 1, kClimbSteps) : 0;
    lastGainAt_ = now;
    if (gain) gain->clip = MoneyPickupClip(climb_);
  }
  if (AudioSource* sound = (up ? gain : loss).get()) sound->Play();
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
