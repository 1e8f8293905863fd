// Button: raises onClick when pressed and released on it (the pointer router
// decides what a click is) or when ClickButtonAtPath names it. A button that
// is not interactable still catches the pointer but ignores it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Component, public PointerHandler {
 public:
  /// Scene-bound and run-time listeners (see UiEvent).
  UiEvent<> onClick;
  bool interactable = true;

  /// True between a down on it and the matching up (for pressed looks).
  bool pressed() const { return pressed_; }

  /// A click as the player makes it: raises onClick when the button is
  /// active, enabled and interactable. Returns whether it was raised.
  bool Click();

  unsigned PointerEvents() const override {
    return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
  }
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;
  void OnDeactivation() override;

 private:
  bool pressed_ = false;
};

}  // namespace platform
