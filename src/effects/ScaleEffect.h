// ScaleEffect: one scale tween to a target, after a delay. A target given as
// two numbers sets x and y and sets z to 0.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

/// Scales the element to `coordinates` after `delyTime`.
class ScaleEffect : public platform::Component {
 public:
  platform::Vec2 coordinates{};
  /// Seconds per pass.
  float time = 1;
  platform::Ease easeType = platform::Ease::Linear;
  std::optional<platform::LoopType> loopType;
  /// Seconds before the first pass.
  float delyTime = 1;
  void OnStart() override;
};
