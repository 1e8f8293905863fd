// BoxCollider2D: see BoxCollider2D.h.
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

// Builds the world box from the transform's scale, position and rotation; a mirrored axis still
// gives positive half sizes.
Shape2D BoxCollider2D::WorldShape() const {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
  Quat q = t.rotation();
  Shape2D shape;
  shape.kind = Shape2D::Kind::Box;
  shape.centre = {c.x, c.y};
  shape.halfSize = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f};
  // Rotation about z: at 90 degrees atan2 yields 45, doubled to 90.
  shape.angle = 2.0f * std::atan2(q.z, q.w) * kRad2Deg;
  return shape;
}

}  // namespace platform
