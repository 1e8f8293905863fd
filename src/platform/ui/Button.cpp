// Button: the pressed state and the click that raises onClick while the
// button is interactable and active. Main thread.
#include "platform/ui/Button.h"

#include "platform/ui/UiSystem.h"

namespace platform {

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  World::Get().Service<UiSystem>().buttonClicked.Invoke(*this);
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = interactable; }

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnDeactivation() { pressed_ = false; }

}  // namespace platform
