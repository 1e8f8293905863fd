// Component: enabling, and the named routines and delayed calls that forward
// to the World. Main thread.
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/World_internal.h"

namespace platform {

Component::~Component() = default;

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  // The flag is stored before World is told, so OnEnabledChanged already sees the new value
  // through enabled().
  enabled_ = value;
  World::Get().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(const std::string& name, Routine routine) {
  return World::Get().StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
  auto& world = World::Get();
  // Iterates over a copy, so the loop stays valid even if World edits routines_ while stopping a
  // routine.
  auto handles = routines_;
  for (RoutineHandle h : handles)
    if (auto* r = world.Record(h); r && r->name == name) world.StopRoutine(h);
}

void Component::StopRoutine(RoutineHandle handle) { World::Get().StopRoutine(handle); }

void Component::StopAllRoutines() {
  auto& world = World::Get();
  auto handles = routines_;
  for (RoutineHandle h : handles) world.StopRoutine(h);
}

bool Component::IsRunning(RoutineHandle handle) const { return World::Get().IsRunning(handle); }

void Component::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  // The id is kept so the call can later be found by name; it may outlast the call itself, so
  // readers of invokes_ must expect ids that World no longer knows.
  invokes_.push_back(World::Get().AddInvoke(*this, name, seconds, std::move(fn)));
}

void Component::CancelInvoke(const std::string& name) {
  auto& world = World::Get();
  // Rebuilds the list in one pass, which also sheds finished calls: with ids 4 (ran), 5 (matches)
  // and 6 (other name), 5 is cancelled and only 6 is kept.
  std::vector<uint64_t> kept;
  for (uint64_t id : invokes_) {
    const std::string* n = world.InvokeName(id);
    if (!n) continue;  // already ran
    if (*n == name)
      world.CancelInvoke(id);
    else
      kept.push_back(id);
  }
  invokes_ = std::move(kept);
}

void Component::CancelInvoke() {
  auto& world = World::Get();
  for (uint64_t id : invokes_) world.CancelInvoke(id);
  invokes_.clear();
}

bool Component::IsInvoking(const std::string& name) const {
  auto& world = World::Get();
  return std::any_of(invokes_.begin(), invokes_.end(), [&](uint64_t id) {
    const std::string* n = world.InvokeName(id);
    // An id without a name belongs to no pending call, so it never counts as a match.
    return n && *n == name;
  });
}

}  // namespace platform

namespace platform {

void RequireCreatedBefore(const Component& first, const Component& then, const char* why) {
  // The comparison is strict: orders 3 and 7 pass, while 7 and 3, or the same component given
  // twice, go on to the assertion.
  if (first.creationOrder_ < then.creationOrder_) return;
  std::string message = "hooks run in creation order, and " + first.TypeName() + " must be created before " +
                        then.TypeName() + ": " + why;
  AssertFailed("RequireCreatedBefore(first, then)", message.c_str(), __FILE__, __LINE__);
}

}  // namespace platform
