// CircleCollider2D: a circle fixture. See Collider2D.h.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  /// Metres before scale; scaled by the larger of the x and y world scales.
  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace platform
