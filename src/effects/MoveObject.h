// MoveObject: an object that moves to a point and back, without end.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// Moves the object to finalPos and back, without end.
class MoveObject : public platform::Component {
 public:
  platform::Vec3 finalPos{};
  /// Seconds each way.
  float time = 0;
  void OnStart() override;
};
