// Rigidbody: marks an object (and the colliders on it and beneath it) as one
// moving body for trigger detection. It has no dynamics: objects are moved
// by their own components, tweens and navigation agents. A disabled
// Rigidbody counts as none. Final: trigger detection looks it up by exact
// type at every step. Main thread only.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Rigidbody final : public Component {
 public:
  // Colliders cache their body; a body coming or going tells them to look again.
  void OnActivation() override;
  void OnDeactivation() override;
};

}  // namespace platform
