// Action and Event: comparable delegates and the multicast events built on
// them. Listeners register on activation and deregister on deactivation, so
// a delegate must compare equal to the one that was added.
#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace platform {

/// A callable with an identity: an object and member function, a free
/// function, or a callable given an explicit key. Two Actions are equal when
/// they name the same target and function.
template <class... Args>
class Action {
 public:
  Action() = default;

  /// A free function.
  Action(void (*fn)(Args...)) : call_(fn) {  // NOLINT(google-explicit-constructor)
    Key(nullptr, &fn, sizeof fn);
  }

  /// A member function of an object. The object must outlive the registration.
  template <class T>
  Action(T* object, void (T::*fn)(Args...)) : call_([object, fn](Args... a) { (object->*fn)(a...); }) {
    static_assert(sizeof fn <= kKeyBytes);
    Key(object, &fn, sizeof fn);
  }

  /// Any callable (lambdas with or without captures); equal only to copies
  /// of itself. Plain function pointers take the free-function form above.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
                                              !std::is_same_v<std::decay_t<F>, Action>>>
  Action(F&& f) : call_(std::forward<F>(f)) {  // NOLINT(google-explicit-constructor)
    static std::atomic<unsigned long> counter{1};
    unsigned long id = counter++;
    Key(nullptr, &id, sizeof id);
    anonymous_ = true;
  }

  void operator()(Args... args) const {
    if (call_) call_(args...);
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const Action& other) const {
    return target_ == other.target_ && anonymous_ == other.anonymous_ && key_ == other.key_;
  }
  /// The object a member Action was made with (nullptr otherwise).
  const void* Target() const { return target_; }

 private:
  static constexpr size_t kKeyBytes = 16;
  void Key(const void* target, const void* bytes, size_t n) {
    target_ = target;
    key_.fill(0);
    std::memcpy(key_.data(), bytes, n);
  }

  std::function<void(Args...)> call_;
  const void* target_ = nullptr;
  std::array<unsigned char, kKeyBytes> key_{};
  bool anonymous_ = false;
};

/// A multicast event. Invoke calls a snapshot of the listeners in the order
/// they were added, so adding or removing inside a call takes effect at the
/// next Invoke. A listener added twice runs twice.
template <class... Args>
class Event {
 public:
  void Add(Action<Args...> action) { listeners_.push_back(std::move(action)); }
  /// Removes the last registration equal to `action`; no effect when absent.
  void Remove(const Action<Args...>& action) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (*it == action) {
        listeners_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& l : snapshot) l(args...);
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }

  Event& operator+=(Action<Args...> a) {
    Add(std::move(a));
    return *this;
  }
  Event& operator-=(const Action<Args...>& a) {
    Remove(a);
    return *this;
  }

 private:
  std::vector<Action<Args...>> listeners_;
};

}  // namespace platform
