// Physics: the layer matrix and the 2D gravity, kept in the World's
// PhysicsSystem. Main thread.
#include "platform/physics/Physics.h"

#include "platform/core/Error.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  World::Get().Service<PhysicsSystem>().SetLayersMeet(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  BL_ASSERT(a >= 0 && a < 32 && b >= 0 && b < 32, "layers are 0 to 31");
  return !World::Get().Service<PhysicsSystem>().LayersMeet(a, b);
}

Vec2 Physics2D::gravity() { return World::Get().Service<PhysicsSystem>().world2D().gravity(); }

void Physics2D::gravity(Vec2 g) { World::Get().Service<PhysicsSystem>().world2D().gravity(g); }

}  // namespace platform
