// Component: behaviour attached to a GameObject. The engine calls its hooks
// in the order the frame table gives (World.h); every hook, routine and
// delayed call is run behind a catch that logs escaping exceptions with the
// component's type name, so one faulty component never stops the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  /// The type name, as used in error lines ("PlayerController").
  const std::string& TypeName() const { return *typeName_; }

  bool enabled() const { return enabled_; }
  /// Disabling gives OnDeactivation and pauses OnStart/EveryFrame/LateEveryFrame.
  void enabled(bool value);
  /// Enabled, its object active in hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }
  /// Position in the world's creation order: the order hooks of one phase run in.
  uint64_t creationOrder() const { return creationOrder_; }

  /// Sibling component on the same object, or nullptr.
  template <class T>
  T* Get() const;

  // Lifecycle hooks (override what you need) --------------------------------
  /// Once, when its object is first active in hierarchy after being built.
  virtual void OnCreation() {}
  /// Each time it becomes enabled and active in hierarchy.
  virtual void OnActivation() {}
  /// Each time it stops being enabled and active in hierarchy.
  virtual void OnDeactivation() {}
  /// Once, at the first start phase at which it is active and enabled.
  virtual void OnStart() {}
  virtual void EveryFrame() {}
  virtual void LateEveryFrame() {}
  virtual void OnTriggerEntry(Collider&) {}
  virtual void OnTriggerEntry2D(Collider2D&) {}
  virtual void OnCollision2D(Collision2D&) {}
  /// When destroyed, if OnCreation ran.
  virtual void OnDestruction() {}

  // Timed routines -------------------------------------------------------------
  /// Runs `routine` at once up to its first wait. Throws Error when the
  /// object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(const std::string& name, Routine routine);
  /// Stops every running routine started under `name`.
  void StopRoutine(const std::string& name);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Delayed calls by name ----------------------------------------------------
  /// Calls `fn` after `seconds` of game time; runs even while the object is
  /// inactive; dropped when this component is destroyed.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  /// Drops every pending call of `name`.
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

 private:
  friend class World;
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept to spare hot loops a hop
  const std::string* typeName_ = nullptr;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool created_ = false;  // OnCreation has run
  bool started_ = false;  // OnStart has run
  bool startQueued_ = false;
  bool destroyed_ = false;
  uint64_t creationOrder_ = 0;  // position in the world's creation order; orders the start phase
  std::vector<RoutineHandle> routines_;
  std::vector<uint64_t> invokes_;

  friend void RequireCreatedBefore(const Component&, const Component&, const char*);
};

/// The one rule scene content builds on: within each phase of the frame,
/// components' hooks run in creation order. Where a builder relies on that
/// (one component reads in its hooks what another set up in the same
/// phase), it states the pair here; creating them the other way round stops
/// with an assertion that quotes `why`.
void RequireCreatedBefore(const Component& first, const Component& then, const char* why);

}  // namespace platform
