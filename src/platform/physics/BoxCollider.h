// BoxCollider: an oriented box trigger volume. Size is in the object's local
// space and scales with its world scale. See Collider.h.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  /// Edge lengths in local units (metres before scale).
  Vec3 size{1, 1, 1};

  TriggerShape WorldShape() const override;
};

}  // namespace platform
