// Collider: the base of the 3D trigger volumes (BoxCollider, SphereCollider).
// A collider belongs to the body of the nearest Rigidbody on its object or an
// ancestor. While active it is registered with the PhysicsSystem, which tests
// it at every fixed step; trigger entries reach the components of its object
// (and of its body's object) through Component::OnTriggerEntry(Collider&).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Rigidbody;
class Transform;

/// A collider's shape in world space, for one fixed step.
struct TriggerShape {
  enum class Kind { Box, Sphere } kind = Kind::Sphere;
  Vec3 centre;       // metres, world
  Quat rotation;     // box only
  Vec3 halfExtents;  // box only, metres, scaled
  float radius = 0;  // sphere only, metres, scaled
};

class Collider : public Component {
 public:
  /// Centre in the object's local space (scaled and rotated with it).
  Vec3 center{};
  /// A pair is tested only when at least one side is a trigger.
  bool isTrigger = false;

  /// The body this collider belongs to, or nullptr.
  Rigidbody* attachedRigidbody() const;
  /// The shape this collider has now, in world space.
  virtual TriggerShape WorldShape() const = 0;
  /// Creation order among colliders; reports go out in this order.
  uint64_t creationOrder() const { return order_; }

  void OnActivation() final;
  void OnDeactivation() final;

 protected:
  Collider();

 private:
  friend class TriggerWorld;
  uint64_t order_;
  uint32_t serial_ = 0;  // per activation; a reactivated collider is a new partner
  int32_t slot_ = -1;    // index in TriggerWorld while active
  // The body found for this collider, valid while no Rigidbody came or went
  // (bodyVersion_) and its ancestors are still those in bodyChain_.
  const GameObject* body_ = nullptr;
  uint64_t bodyVersion_ = 0;
  std::vector<const Transform*> bodyChain_;
};

}  // namespace platform
