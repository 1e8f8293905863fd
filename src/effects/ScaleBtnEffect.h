// ScaleBtnEffect: a button that pulses, one endless scale tween.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

/// Pulses 0.1 larger on x and y, 0.5 s each way, after a first pause; gives
/// the start scale back when destroyed.
class ScaleBtnEffect : public platform::Component {
 public:
  platform::Ease ease_Type = platform::Ease::Linear;
  std::optional<platform::LoopType> loop_Type = platform::LoopType::PingPong;
  /// Seconds before the first pulse.
  float delay = 0.2f;
  void OnStart() override;
  void OnDestruction() override;

 private:
  platform::TweenId id;
  platform::Vec3 scale{1, 1, 1};
};
