// PickupSounds: the character's pick-up sounds: a bright, sparkling ping when
// its wealth points go up (a semitone higher for each that follows within
// half a second, up to six), a dull buzz stepping down when they go down. Content only: it
// watches the behaviour's points; the mixer applies the effects volume.
#pragma once

#include "gameplay/PlayerBehaviorController.h"
#include "platform/core/Component.h"
#include "platform/media/AudioSource.h"

namespace content {

class PickupSounds : public platform::Component {
 public:
  platform::Ref<PlayerBehaviorController> behaviour;
  platform::Ref<platform::AudioSource> gain;
  platform::Ref<platform::AudioSource> loss;

  /// Seconds within which a money pick-up counts as following the last one.
  static constexpr double kClimbWindowSeconds = 0.5;
  /// Semitones a run of money climbs at most.
  static constexpr int kClimbSteps = 6;

  /// Semitones the last money cue was raised by.
  int climb() const { return climb_; }

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  int lastPoints_ = 0;
  int climb_ = 0;
  double lastGainAt_ = -1e9;
};

/// Adds the sounds to the character's object.
void AddPickupSounds(platform::GameObject& object, PlayerBehaviorController& behaviour);

}  // namespace content
