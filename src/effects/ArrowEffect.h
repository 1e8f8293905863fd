// ArrowEffect: an arrow that stretches and back, without end.
#pragma once

#include "platform/core/Component.h"

/// Scales to (1, its world y position) and back, 0.4 s each way.
class ArrowEffect : public platform::Component {
 public:
  void OnStart() override;
};
