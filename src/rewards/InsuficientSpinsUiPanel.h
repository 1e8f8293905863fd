// InsuficientSpinsUiPanel: the spin screen's dialog shown when no spin is
// left: its text and its two buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The dialog shown when no spin is left.
class InsuficientSpinsUiPanel : public platform::Component {
 public:
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<platform::Button> watchVideoButton;
};
