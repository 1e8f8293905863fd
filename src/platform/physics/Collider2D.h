// Collider2D: the base of the 2D colliders (CircleCollider2D,
// BoxCollider2D). Becomes a Box2D fixture of the nearest Rigidbody2D on its
// object or an ancestor, or of a static body of its own when there is none.
// Shapes scale with the object's world scale. Hooks: OnCollision2D for solid
// contacts, OnTriggerEntry2D when either side is a trigger, both reported
// after the step to the components of each side's object and of its body's
// object. Registered with the PhysicsSystem while active.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace platform {

class Rigidbody2D;

/// A 2D collider's shape in world space (metres, degrees).
struct Shape2D {
  enum class Kind { Circle, Box } kind = Kind::Circle;
  Vec2 centre;
  float radius = 0;  // circle
  Vec2 halfSize;     // box
  float angle = 0;   // box, counter-clockwise degrees
  bool operator==(const Shape2D&) const = default;
};

class Collider2D : public Component {
 public:
  /// Centre offset in the object's local space, metres before scale.
  Vec2 offset{};
  /// A trigger reports entries and never pushes.
  bool isTrigger = false;
  float friction = 0.4f;
  /// Restitution: 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0;
  /// kg/m^2; spreads the body's mass among its fixtures.
  float density = 1;

  /// The body this collider is part of, or nullptr.
  Rigidbody2D* attachedRigidbody() const;
  virtual Shape2D WorldShape() const = 0;

  void OnActivation() final;
  void OnDeactivation() final;

 private:
  friend class Physics2DWorld;
  b2Fixture* fixture_ = nullptr;
  b2Body* attachedBody_ = nullptr;  // the fixture's body
  bool ownBody_ = false;            // attachedBody_ is this collider's static body
  Shape2D builtShape_;              // in the body's frame, as the fixture was made
  float builtMaterial_[4] = {0, 0, 0, 0};
  Vec3 writtenPosition_;  // own static body: where it was placed
  float writtenAngle_ = 0;
};

}  // namespace platform
