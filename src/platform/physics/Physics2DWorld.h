// Physics2DWorld: the Box2D 2.4 world behind Rigidbody2D and Collider2D.
// Owns the b2World and with it every b2Body and b2Fixture; components hold
// raw Box2D pointers that this class clears whenever it frees a body or
// fixture while they live (the World frees objects before services). Contacts
// are buffered inside Box2D's callbacks (the world is locked there) and
// dispatched after the step, skipping pairs a hook has made stale. Part of
// PhysicsSystem; main thread only.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

class PhysicsSystem;

class Physics2DWorld final : private b2ContactListener, private b2ContactFilter {
 public:
  explicit Physics2DWorld(PhysicsSystem& owner);
  ~Physics2DWorld() override;

  Vec2 gravity() const;
  void gravity(Vec2 g);

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);

  /// Brings bodies and fixtures up to date with the scene, steps, and writes
  /// the bodies' places back to their transforms. No game code runs.
  void Step(float seconds);
  /// Runs the collision and trigger hooks of the contacts that began.
  void Dispatch();

 private:
  struct Contact {
    Ref<Collider2D> a, b;
    bool trigger;
    Vec2 point, normal, relativeVelocity;  // normal from a to b; velocity of b relative to a
  };

  void BeginContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void Sync();
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void DetachFixture(Collider2D& c);
  void WriteBack();

  PhysicsSystem& owner_;
  b2World world_;
  std::vector<Rigidbody2D*> bodies_;    // active
  std::vector<Collider2D*> colliders_;  // active
  std::vector<Contact> contacts_;
};

}  // namespace platform
