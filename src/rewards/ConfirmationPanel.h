// ConfirmationPanel: the ball shop's confirmation dialog: its question, and
// the confirm button with its label.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

/// The confirmation dialog: its question, and the confirm button with its label.
class ConfirmationPanel : public platform::Component {
 public:
  platform::Ref<platform::Text> textMesh;
  platform::Ref<platform::Text> confirmButtonTxt;
  platform::Ref<platform::GameObject> confirmButton;
};
