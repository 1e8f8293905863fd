// ButtonInvoker, AnimationEvents: see Relays.h.
#include "effects/Relays.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void ButtonInvoker::OnActivation() {
  if (auto* own = Get<platform::Button>()) {
    // Clearing first keeps repeated activations from stacking up listeners, which would raise the
    // listed clicks several times per press.
    own->onClick.RemoveAllListeners();
    own->onClick.AddListener(platform::Action<>(this, &ButtonInvoker::invoke));
  }
}

void ButtonInvoker::invoke() {
  for (const auto& button : _buttons)
    if (platform::Button* b = button.get()) b->onClick.Invoke();
}

void AnimationEvents::Send_Event(int i) {
  // With three events, 0 to 2 are raised; 3 and -1 both reach the log.
  if (i >= 0 && static_cast<size_t>(i) < Event.size()) {
    Event[static_cast<size_t>(i)].Invoke();
    return;
  }
  platform::Log::Error("animation sent wrong index");
}
