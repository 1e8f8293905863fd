// Rigidbody: marks an object (and the colliders on it and beneath it) as one
// moving body for trigger detection. It has no dynamics: objects are moved
// by their own components, tweens and navigation agents. Registers with the
// PhysicsSystem while active. Main thread only.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Rigidbody : public Component {
 public:
  void OnActivation() final;
  void OnDeactivation() final;
};

}  // namespace platform
