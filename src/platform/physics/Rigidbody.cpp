// Rigidbody: tells the PhysicsSystem when the body comes and goes, so its
// colliders' body is found again. Main thread.
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {

void Rigidbody::OnActivation() { World::Get().Service<PhysicsSystem>().triggers().BodiesChanged(gameObject()); }
void Rigidbody::OnDeactivation() { World::Get().Service<PhysicsSystem>().triggers().BodiesChanged(gameObject()); }

}  // namespace platform
