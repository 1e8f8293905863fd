// NavSystem: see NavSystem.h.
#include "platform/nav/NavSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

namespace platform {

void NavSystem::Add(NavAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::Remove(NavAgent& agent) { std::erase(agents_, &agent); }

void NavSystem::AfterEveryFrame() {
  // By index: moving runs no game code, but keep the loop safe if that changes.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->Advance(Time::deltaTime());
}

}  // namespace platform
