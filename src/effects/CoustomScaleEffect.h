// CoustomScaleEffect: grow and shrink tweens, optionally at every activation
// and deactivation.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

/// Scales `target` (its own object when unset) up to maxScaleUp or down to
/// minScaleDown; with isScaleUpAndDownOnToggle it grows in from nothing at
/// every activation and shrinks at deactivation.
class CoustomScaleEffect : public platform::Component {
 public:
  bool isScaleUpAndDownOnToggle = false;
  platform::Vec3 maxScaleUp{1, 1, 1};
  platform::Vec3 minScaleDown{};
  platform::Ref<platform::GameObject> target;
  /// Seconds to grow and to shrink.
  float upTime = 1.5f;
  float downTime = 0.5f;
  platform::Ease easeType = platform::Ease::Linear;
  void ScaleUp();
  void ScaleDown();
  void OnActivation() override;
  void OnDeactivation() override;
};
