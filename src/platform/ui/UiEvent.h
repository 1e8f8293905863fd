// UiEvent: a widget's event (a button's click, a slider's value change) with
// two sets of listeners: those bound in the scene by content builders, and
// those added at run time by game code. RemoveAllListeners drops only the
// run-time ones, so a screen that re-binds a button at run time never loses
// what the scene bound. Scene-bound listeners run first. Built on Event.
#pragma once

#include "platform/core/Event.h"

namespace platform {

template <class... Args>
class UiEvent {
 public:
  /// A listener bound in the scene (call from scene builders and templates).
  void AddPersistentListener(Action<Args...> action) { persistent_.Add(std::move(action)); }
  /// A listener added at run time.
  void AddListener(Action<Args...> action) { runtime_.Add(std::move(action)); }
  /// Removes the last run-time registration equal to `action`.
  void RemoveListener(const Action<Args...>& action) { runtime_.Remove(action); }
  /// Drops every run-time listener; the scene-bound ones stay.
  void RemoveAllListeners() { runtime_.Clear(); }
  void Invoke(Args... args) const {
    persistent_.Invoke(args...);
    runtime_.Invoke(args...);
  }
  size_t PersistentCount() const { return persistent_.Count(); }
  size_t RuntimeCount() const { return runtime_.Count(); }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace platform
