// Cannon: the player side's gun. Its animator runs only while the screen is
// held (PlayerController's press event), so whatever its clip does, firing
// giants included, happens only during a press. Every enemy giant entering
// its trigger volume raises a game over. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/Animator.h"

class Cannon : public platform::Component {
 public:
  /// The cannon's animator; the scene leaves it disabled until the first press.
  platform::Ref<platform::Animator> anim;

  /// Press handler: the animator runs exactly while `pressed`.
  void OnPressedChange(bool pressed);

  void OnActivation() override;
  void OnDeactivation() override;
  void OnTriggerEntry(platform::Collider& other) override;
};
