// BoxCollider: its world-space box from the object's transform. Depends on
// platform/core (Transform). Main thread.
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

TriggerShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  TriggerShape shape;
  shape.kind = TriggerShape::Kind::Box;
  shape.rotation = t.rotation();
  shape.centre = t.position() + shape.rotation * Vec3::Scale(s, center);
  shape.halfExtents = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f};
  return shape;
}

}  // namespace platform
