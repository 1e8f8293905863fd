// CoustomScaleEffect: the grow and shrink tweens. Depends on platform/tween.
// Main thread.
#include "effects/CoustomScaleEffect.h"

#include "platform/tween/Tween.h"

using platform::Tween;

void CoustomScaleEffect::ScaleUp() {
  // Filled in once and kept, so later calls of either method scale the same object.
  if (!target) target = gameObject();
  Tween::Scale(*target, maxScaleUp, upTime).SetEase(easeType);
}

void CoustomScaleEffect::ScaleDown() {
  if (!target) target = gameObject();
  Tween::Scale(*target, minScaleDown, downTime).SetEase(easeType);
}

void CoustomScaleEffect::OnActivation() {
  // Without the flag, activation leaves the scale as it is.
  if (!isScaleUpAndDownOnToggle) return;
  (target ? *target : gameObject()).transform().localScale({0, 0, 0});
  // Grows from the zero scale just set, over upTime seconds.
  ScaleUp();
}

void CoustomScaleEffect::OnDeactivation() {
  if (isScaleUpAndDownOnToggle) ScaleDown();
}
