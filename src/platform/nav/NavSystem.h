// NavSystem: the engine module that moves every active NavAgent once per
// frame, after EveryFrame (step 5), by the frame's deltaTime, in the order
// the agents became active. Holds raw pointers to active agents only (they
// remove themselves on deactivation). Main thread only.
#pragma once

#include <vector>

#include "platform/core/World.h"

namespace platform {

class NavAgent;

class NavSystem final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Navigation;
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  size_t agentCount() const { return agents_.size(); }

  void AfterEveryFrame() override;

 private:
  std::vector<NavAgent*> agents_;
};

}  // namespace platform
