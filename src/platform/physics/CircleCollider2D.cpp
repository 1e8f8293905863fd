// CircleCollider2D: see CircleCollider2D.h.
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

// Builds the world circle from the transform; rotation moves only the offset centre.
Shape2D CircleCollider2D::WorldShape() const {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
  Shape2D shape;
  shape.kind = Shape2D::Kind::Circle;
  shape.centre = {c.x, c.y};
  // Scale (-3, 2) with radius 0.5 gives 1.5: mirroring never yields a negative radius.
  shape.radius = std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
  return shape;
}

}  // namespace platform
