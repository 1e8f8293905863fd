// Rigidbody2D: a Box2D body for its object. Colliders on the object and
// beneath it (without a nearer Rigidbody2D) are its fixtures. At every fixed
// step the body takes the transform's x, y and z-rotation when something
// else moved it, steps, and writes its new place back. Units are metres,
// seconds and degrees. Registered with the PhysicsSystem while active.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace platform {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  /// Multiplies the world's gravity for this body.
  float gravityScale = 1;
  /// Kilograms; the fixtures' densities only spread it.
  float mass = 1;
  /// Linear drag, 1/s.
  float drag = 0;
  bool freezeRotation = false;

  /// m/s. Setting it before the body exists applies it when it is made.
  Vec2 velocity() const;
  void velocity(Vec2 v);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void angularVelocity(float degreesPerSecond);
  /// Newtons, at the centre of mass, for the next step.
  void AddForce(Vec2 force);

  void OnActivation() final;
  void OnDeactivation() final;

 private:
  friend class Physics2DWorld;
  b2Body* body_ = nullptr;
  Vec2 velocity_;  // while there is no body
  float angularVelocity_ = 0;
  Vec3 writtenPosition_;    // what the last step wrote to the transform
  float writtenAngle_ = 0;  // degrees
  bool massDirty_ = true;
};

}  // namespace platform
