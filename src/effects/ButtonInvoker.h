// ButtonInvoker: one press that performs the actions of several buttons.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

/// Makes its own button's one run-time action the clicks of `_buttons`, in order.
class ButtonInvoker : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Button>> _buttons;
  /// Raises the click of every listed button that is set.
  void invoke();
  void OnActivation() override;
};
