// SphereCollider: its world-space sphere from the object's transform.
// Depends on platform/core (Transform). Main thread.
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

TriggerShape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  TriggerShape shape;
  shape.kind = TriggerShape::Kind::Sphere;
  Vec3 p = t.position();
  shape.centre = center == Vec3{} ? p : p + t.rotation() * Vec3::Scale(s, center);
  shape.radius = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return shape;
}

}  // namespace platform
