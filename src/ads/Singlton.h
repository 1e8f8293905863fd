// Singlton: base of the components that exist once for the whole run (the ad
// object's mediator, the notification object). Every scene brings its own
// copy of such an object, so whichever scene the game starts in has one. The
// rule is applied once per copy, when it becomes active: the first copy is
// adopted and marked to survive scene loads, and the copies that later
// scenes bring are destroyed before they do anything.
// Dependencies: platform/core. Threading: main thread.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace CoustomAdsScriptsByQZ {

template <class T>
class Singlton : public platform::Component {
 public:
  /// The shared T: the first copy that became active, or null while none
  /// has (or after it was destroyed). A plain read: it never changes the world.
  static T* Instance() { return platform::World::Exists() ? HeldCopy().get() : nullptr; }

  void OnActivation() override { ApplySingletonRule(); }

 protected:
  /// The rule, applied when a copy becomes active: with no shared copy, this
  /// one is adopted and kept across scene loads; with one, this copy is a
  /// duplicate and goes before any other hook of its object runs. A
  /// subclass that overrides OnActivation calls this first and stops when it
  /// returns false.
  bool ApplySingletonRule() {
    T* self = static_cast<T*>(this);
    T* held = HeldCopy().get();
    if (!held) {
      HeldCopy() = self;
      platform::DontDestroyOnLoad(gameObject());
      return true;
    }
    if (held == self) return true;
    // A duplicate goes whole: its object also carries the network adapters,
    // which would otherwise hear every ad event a second time. (Two copies
    // on the held object itself lose only the extra component.)
    if (&gameObject() == &held->gameObject())
      platform::World::Get().Destroy(*this);
    else
      platform::Destroy(gameObject());
    return false;
  }

 private:
  /// The current World's shared copy: each World has its own.
  struct Held final : platform::Subsystem {
    static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
    platform::Ref<T> instance;  // reads as none once its object is destroyed
  };
  static platform::Ref<T>& HeldCopy() { return platform::World::Get().Service<Held>().instance; }
};

}  // namespace CoustomAdsScriptsByQZ
