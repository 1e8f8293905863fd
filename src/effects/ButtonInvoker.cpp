// ButtonInvoker: binds its button's click to the listed buttons' clicks.
// Depends on platform/ui. Main thread.
#include "effects/ButtonInvoker.h"

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void ButtonInvoker::OnActivation() {
  if (auto* own = Get<platform::Button>()) {
    own->onClick.RemoveAllListeners();
    own->onClick.AddListener(platform::Action<>(this, &ButtonInvoker::invoke));
  }
}

void ButtonInvoker::invoke() {
  for (const auto& button : _buttons)
    if (platform::Button* b = button.get()) b->onClick.Invoke();
}
