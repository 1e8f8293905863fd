// PickupSounds: the character's pick-up sounds: two bright pings when its
// wealth points go up, a dull buzz stepping down when they go down. Content only: it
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

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  int lastPoints_ = 0;
};

/// Adds the sounds to the character's object.
void AddPickupSounds(platform::GameObject& object, PlayerBehaviorController& behaviour);

}  // namespace content
