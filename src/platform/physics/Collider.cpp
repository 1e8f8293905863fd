// Collider: joining and leaving the PhysicsSystem on activation and the body
// it belongs to. Depends on PhysicsSystem and Rigidbody. Main thread.
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() : order_(World::Get().Service<PhysicsSystem>().triggers().NextCreationOrder()) {}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* body = t->gameObject().Get<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

void Collider::OnActivation() { World::Get().Service<PhysicsSystem>().triggers().Add(*this); }
void Collider::OnDeactivation() { World::Get().Service<PhysicsSystem>().triggers().Remove(*this); }

}  // namespace platform
