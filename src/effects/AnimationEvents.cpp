// AnimationEvents: raises an event by its number. Depends on platform/core.
// Main thread.
#include "effects/AnimationEvents.h"

#include "platform/core/Log.h"

void AnimationEvents::Send_Event(int i) {
  if (i >= 0 && static_cast<size_t>(i) < Event.size()) {
    Event[static_cast<size_t>(i)].Invoke();
    return;
  }
  platform::Log::Error("animation sent wrong index");
}
