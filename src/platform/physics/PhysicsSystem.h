// PhysicsSystem: the engine module behind both physics worlds. At every
// fixed step: the 2D world steps (contacts buffered), 3D triggers are
// detected, then the trigger hooks and the 2D collision and trigger hooks
// run, outside both worlds. Also keeps the layer matrix. Created on first
// use by a collider or body; owned by the World. Main thread only.
#pragma once

#include <memory>

#include "platform/core/World.h"
#include "platform/physics/TriggerWorld.h"

namespace platform {

class Physics2DWorld;

class PhysicsSystem final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Physics;
  PhysicsSystem();
  ~PhysicsSystem() override;

  TriggerWorld& triggers() { return triggers_; }
  Physics2DWorld& world2D() { return *world2D_; }

  bool LayersMeet(int a, int b) const { return (meet_[static_cast<size_t>(a)] >> b) & 1u; }
  void SetLayersMeet(int a, int b, bool meet);

  void FixedStep() override;

 private:
  TriggerWorld::LayerMasks meet_;
  TriggerWorld triggers_;
  std::unique_ptr<Physics2DWorld> world2D_;
};

}  // namespace platform
