// PressEffect: a button that shrinks while pressed, one scale tween of the
// tween engine at a time.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

/// Shrinks to minScale on press, back to maxScale on release or when the
/// pointer leaves (0.3 s, ease-out back). Stays off on an object that already
/// has a pointer-event trigger.
class PressEffect : public platform::Component {
 public:
  platform::Vec2 minScale{};
  platform::Vec2 maxScale{};
  void OnStart() override;

 private:
  void ScaleTo(platform::Vec2 to);
  platform::TweenId tween_;
};
