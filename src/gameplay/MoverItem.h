// MoverItem: swings its object between two points of the parent's space.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class MoverItem : public platform::Component {
 public:
  platform::Vec3 Pos1{};
  platform::Vec3 Pos2{};
  /// Radians per second of the swing; the period is 2π / speed.
  float speed = 1.0f;

  void EveryFrame() override;
};
