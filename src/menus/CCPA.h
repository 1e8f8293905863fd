// CCPA (scene "CCPAScene"): the consent screen; its agree button stores the
// consent.
#pragma once

#include <string>

#include "platform/core/Component.h"

class CCPA : public platform::Component {
 public:
  /// The scene opened once the player agrees.
  std::string NextSceneName = "HomeScreen";

  void OnAgreeButtonClick();
  /// The terms button: nothing to show.
  void openTerms() {}
};
