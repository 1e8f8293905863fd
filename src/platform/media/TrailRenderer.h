// TrailRenderer: the streak an object leaves as it moves, as scene data: its
// colours and how long a point of it lasts. The software renderer does not
// draw trails yet; game code sets the colours and they are kept for a
// backend that does. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class TrailRenderer : public Component {
 public:
  /// Colour at the head of the trail (where the object is now).
  Color startColor = Color::white();
  /// Colour at the tail.
  Color endColor = Color::clear();
  /// Seconds a point of the trail lasts.
  float time = 0.5f;
  /// Metres across at the head.
  float startWidth = 0.2f;
};

}  // namespace platform
