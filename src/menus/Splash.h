// Splash: holds the first scene for five seconds, then opens the home screen.
#pragma once

#include "platform/core/Component.h"

class Splash : public platform::Component {
 public:
  /// Seconds the first scene stays before the home screen opens.
  static constexpr float kStaySeconds = 5;

  void OnStart() override;

 private:
  platform::Routine ShowThenGoHome();
};
