// PhysicsSystem: the fixed step over the 2D world and the trigger world, and
// the dispatch of their reports. Depends on Physics2DWorld and TriggerWorld.
// Main thread.
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2DWorld.h"

namespace platform {

PhysicsSystem::PhysicsSystem() : world2D_(std::make_unique<Physics2DWorld>(*this)) { meet_.fill(~0u); }

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::SetLayersMeet(int a, int b, bool meet) {
  BL_ASSERT(a >= 0 && a < 32 && b >= 0 && b < 32, "layers are 0 to 31");
  auto set = [&](int x, int y) {
    if (meet)
      meet_[static_cast<size_t>(x)] |= 1u << y;
    else
      meet_[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

void PhysicsSystem::FixedStep() {
  world2D_->Step(static_cast<float>(Time::preciseFixedDeltaTime()));
  triggers_.Detect(meet_);
  triggers_.Dispatch();
  world2D_->Dispatch();
}

}  // namespace platform
