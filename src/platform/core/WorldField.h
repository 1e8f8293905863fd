// WorldField and WorldEvent: static names for state that a World owns. The
// game names its run state as static members (GameManager::CurrentMoney,
// PlayerData::OnCoinsChange); each such name is a stateless accessor that
// reaches the field of a World service (a Subsystem in FrameSlot::State) of
// the World now stepping, so that two Worlds in one process each have their
// own, and a World that ends takes its run state with it. The service is made
// on first use with its fields at their starting values.
//   struct RunState : platform::Subsystem { int money = 0; ... };
//   static constexpr platform::WorldField<&RunState::money> money{};
//   money += 5;  int m = money;  if (money > 3) ...
// Dependencies: platform/core (World, Event). Main thread.
#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "platform/core/World.h"

namespace platform {

namespace detail {
template <class M>
struct MemberOf;
template <class O, class V>
struct MemberOf<V O::*> {
  using Owner = O;
  using Value = V;
};
template <class E>
struct EventOf;
template <class... Args>
struct EventOf<Event<Args...>> {
  using ActionType = Action<Args...>;
};
}  // namespace detail

/// A field of the current World's service, read and written as the field itself.
template <auto Member>
class WorldField {
 public:
  using Owner = typename detail::MemberOf<decltype(Member)>::Owner;
  using Value = typename detail::MemberOf<decltype(Member)>::Value;

  /// The field in the current World (a reference valid while that World lives).
  static Value& Get() { return World::Get().Service<Owner>().*Member; }

  operator Value&() const { return Get(); }  // NOLINT(google-explicit-constructor)
  template <class U>
  const WorldField& operator=(U&& value) const {
    Get() = std::forward<U>(value);
    return *this;
  }
  template <class U>
  Value& operator+=(const U& v) const {
    return Get() += v;
  }
  template <class U>
  Value& operator-=(const U& v) const {
    return Get() -= v;
  }
  template <class U>
  Value& operator*=(const U& v) const {
    return Get() *= v;
  }
  Value& operator++() const { return ++Get(); }
  Value operator++(int) const { return Get()++; }
  Value& operator--() const { return --Get(); }
  Value operator--(int) const { return Get()--; }
  /// The value as itself, where a template needs its type (std::max, EXPECT_EQ's printout).
  Value& operator()() const { return Get(); }
};

/// An event of the current World's service, used as the event itself.
template <auto Member>
class WorldEvent {
 public:
  using Owner = typename detail::MemberOf<decltype(Member)>::Owner;
  using EventType = typename detail::MemberOf<decltype(Member)>::Value;

  using ActionType = typename detail::EventOf<EventType>::ActionType;

  static EventType& Get() { return World::Get().Service<Owner>().*Member; }

  void Add(ActionType action) const { Get().Add(std::move(action)); }
  void Remove(const ActionType& action) const { Get().Remove(action); }
  template <class... Args>
  void Invoke(Args&&... args) const {
    Get().Invoke(std::forward<Args>(args)...);
  }
  void Clear() const { Get().Clear(); }
  size_t Count() const { return Get().Count(); }
  bool Empty() const { return Get().Empty(); }
};

}  // namespace platform
