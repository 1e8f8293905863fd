// LeftArrowEffect: an arrow that swings sideways, after a delay.
#pragma once

#include "platform/core/Component.h"

/// Swings the element's anchored x to Xpos and back, from delayTime after start.
class LeftArrowEffect : public platform::Component {
 public:
  /// Seconds from start to the first swing.
  float delayTime = 0.25f;
  float Xpos = 0.2f;
  void OnStart() override;
};
