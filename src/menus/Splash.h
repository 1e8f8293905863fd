// Splash: holds the first scene for five seconds, then opens the home screen.
#pragma once

#include "platform/core/Component.h"

class Splash : public platform::Component {
 public:
  void OnStart() override;

 private:
  platform::Routine ShowThenGoHome();
};
