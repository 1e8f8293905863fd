// ATTChecker (first scene): three seconds in, a player who withdrew data-use
// consent goes to the consent screen; otherwise the home screen opens at five
// seconds, with the splash.
#pragma once

#include "platform/core/Component.h"

class ATTChecker : public platform::Component {
 public:
  void OnStart() override;

 private:
  platform::Routine WaitForRequest(bool flag);
};
