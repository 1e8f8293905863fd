// Collider2D: see Collider2D.h.
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

// Ties a collider to its nearest Rigidbody2D, enabled or not, and to the 2D world.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().Get<Rigidbody2D>()) return rb;
  return nullptr;
}

// Only lists the collider; the fixture is built by the next step's sync.
void Collider2D::OnActivation() { World::Get().Service<PhysicsSystem>().world2D().AddCollider(*this); }
// Frees the fixture at once, before the collider can go away.
void Collider2D::OnDeactivation() { World::Get().Service<PhysicsSystem>().world2D().RemoveCollider(*this); }

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }

}  // namespace platform
