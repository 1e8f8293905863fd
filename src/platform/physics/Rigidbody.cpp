// Rigidbody: see Rigidbody.h.
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsSystem.h"

namespace platform {

void Rigidbody::OnActivation() { World::Get().Service<PhysicsSystem>().triggers().AddBody(*this); }
void Rigidbody::OnDeactivation() { World::Get().Service<PhysicsSystem>().triggers().RemoveBody(*this); }

}  // namespace platform
