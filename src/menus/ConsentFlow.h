// The start-up check and the consent and privacy-policy screens.
//  - ATTChecker (first scene): three seconds in, a player who withdrew
//    data-use consent goes to the consent screen; otherwise the home screen
//    opens at five seconds, with the splash.
//  - CCPA (scene "CCPAScene"): its agree button stores the consent.
//  - PrivacyPolicy (scene "pp"): its agree button records the acceptance.
#pragma once

#include <string>

#include "platform/core/Component.h"

class ATTChecker : public platform::Component {
 public:
  void OnStart() override;

 private:
  platform::Routine WaitForRequest(bool flag);
};

class CCPA : public platform::Component {
 public:
  /// The scene opened once the player agrees.
  std::string NextSceneName = "HomeScreen";

  void OnAgreeButtonClick();
  /// The terms button: nothing to show.
  void openTerms() {}
};

class PrivacyPolicy : public platform::Component {
 public:
  void OnAgreeButtonClick();
  void OnStart() override;
};
