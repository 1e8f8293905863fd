// MoveEffect: one move of a UI element's anchored position, after a delay. A
// target given as two numbers sets x and y.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

/// Moves the element's anchored x, y or both to `coordinates` after delyTime.
class MoveEffect : public platform::Component {
 public:
  bool moveOnx = false;
  bool moveOnY = false;
  platform::Vec2 coordinates{};
  /// Seconds per pass.
  float time = 1;
  platform::Ease easeType = platform::Ease::Linear;
  std::optional<platform::LoopType> loopType;
  /// Seconds before the first pass.
  float delyTime = 1;
  void OnStart() override;
};
