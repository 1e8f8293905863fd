// TriggerCaller: forwards the trigger contacts of an object at or above the
// character to its PlayerBehaviorController.
#pragma once

#include "gameplay/PlayerBehaviorController.h"

class TriggerCaller : public platform::Component {
 public:
  platform::Ref<PlayerBehaviorController> playerBehavior;

  void OnActivation() override;
  void OnTriggerEntry(platform::Collider& other) override;
};
