// PrivacyPolicy (scene "pp"): its agree button records the acceptance.
#pragma once

#include "platform/core/Component.h"

class PrivacyPolicy : public platform::Component {
 public:
  void OnAgreeButtonClick();
  void OnStart() override;
};
