// NavSystem: the active agents' list (swap-removal) and the step that moves
// them, fetching agents a few places ahead. Depends on platform/core. Main
// thread.
#include "platform/nav/NavSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Prefetch.h"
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
  // Agents and their objects lie scattered on the heap: with thousands of
  // them, fetching each a few places ahead hides most of the misses.
  constexpr size_t kAheadAgent = 32, kAheadObject = 16;
  for (size_t i = 0; i < agents_.size(); ++i) {
    if (i + kAheadAgent < agents_.size()) PrefetchBytes(agents_[i + kAheadAgent], sizeof(NavAgent));
    if (i + kAheadObject < agents_.size()) PrefetchObject(agents_[i + kAheadObject]->gameObject());
    agents_[i]->Advance(Time::deltaTime());
  }
}

}  // namespace platform
