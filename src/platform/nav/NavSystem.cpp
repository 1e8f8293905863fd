// NavSystem: see NavSystem.h.
#include "platform/nav/NavSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

namespace platform {

// Agents move independently of each other, so the list's order does not
// matter and removal can swap in the last agent: pooled giants come and go
// by the thousand.
void NavSystem::Add(NavAgent& agent) {
  if (agent.navIndex_ >= 0) return;
  agent.navIndex_ = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
}

void NavSystem::Remove(NavAgent& agent) {
  if (agent.navIndex_ < 0) return;
  size_t at = static_cast<size_t>(agent.navIndex_);
  agents_[at] = agents_.back();
  agents_[at]->navIndex_ = static_cast<int>(at);
  agents_.pop_back();
  agent.navIndex_ = -1;
}

void NavSystem::AfterEveryFrame() {
  // By index: moving runs no game code, but keep the loop safe if that changes.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->Advance(Time::deltaTime());
}

}  // namespace platform
