// WhipeEffect: a wipe that slides across again and again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

/// Slides the element's anchored x to endPos.x again and again, after one first delay.
class WhipeEffect : public platform::Component {
 public:
  platform::Vec2 endPos{};
  /// Seconds per slide.
  float time = 1;
  /// Seconds before the first slide.
  float delay = 2;
  void OnStart() override;
};
