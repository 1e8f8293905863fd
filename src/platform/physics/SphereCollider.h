// SphereCollider: a sphere trigger volume. The radius scales with the largest
// component of the object's world scale. See Collider.h.
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  /// Local units (metres before scale).
  float radius = 0.5f;

  TriggerShape WorldShape() const override;
};

}  // namespace platform
