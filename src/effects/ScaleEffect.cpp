// ScaleEffect: starts its tween. Depends on platform/tween. Main thread.
#include "effects/ScaleEffect.h"

#include "effects/EffectLoop.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using platform::Tween;

void ScaleEffect::OnStart() {
  auto h = Tween::Scale(gameObject(), {coordinates.x, coordinates.y, 0}, time);
  h.SetEase(easeType).SetDelay(delyTime);
  effects::Looped(h, effects::LoopOf(loopType));
}
