// BoxCollider2D: a box fixture turned with its object. See Collider2D.h.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  /// Width and height, metres before scale.
  Vec2 size{1, 1};

  Shape2D WorldShape() const override;
};

}  // namespace platform
