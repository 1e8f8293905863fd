// Relays: one press that performs the actions of several buttons, and
// numbered events that an animation's timeline raises.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"

/// Makes its own button's one run-time action the clicks of `_buttons`, in order.
class ButtonInvoker : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Button>> _buttons;
  /// Raises the click of every listed button that is set.
  void invoke();
  void OnActivation() override;
};

/// Actions set in the scene, raised by number.
class AnimationEvents : public platform::Component {
 public:
  std::vector<platform::Event<>> Event;
  /// Raises Event[i]; an index past the end is logged as an error.
  void Send_Event(int i);
};
