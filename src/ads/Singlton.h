// Singlton: base of the components that exist once for the whole run (the ad
// object's mediator, the notification object). Every scene brings its own
// copy of such an object, so whichever scene the game starts in has one; the
// accessor adopts the first copy it finds, marks it to survive scene loads on
// a later access, and destroys the copies that later scenes bring.
// Dependencies: platform/core. Threading: main thread.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace CoustomAdsScriptsByQZ {

template <class T>
class Singlton : public platform::Component {
 public:
  /// The shared T, or null while no active T exists in the loaded scenes.
  /// The first access adopts the copy the lookup finds (the active scene's
  /// before the persistent ones); a later access marks the adopted one
  /// persistent, or destroys the copy the lookup found when that is another.
  static T* Instance() {
    T* held = instance.get();
    if (!held) {
      T* found = platform::FindFirst<T>();
      instance = found;
      return found;
    }
    T* found = platform::FindFirst<T>();
    if (found && found != held) {
      // A duplicate goes whole: its object also carries the network adapters,
      // which would otherwise hear every ad event a second time. (Two copies
      // on the held object itself lose only the extra component.)
      if (&found->gameObject() == &held->gameObject())
        platform::World::Get().Destroy(*found);
      else
        platform::Destroy(found->gameObject());
    } else if (found == held) {
      platform::DontDestroyOnLoad(held->gameObject());
    }
    return held;
  }

 private:
  static inline platform::Ref<T> instance;  // reads as none once its object is destroyed
};

}  // namespace CoustomAdsScriptsByQZ
