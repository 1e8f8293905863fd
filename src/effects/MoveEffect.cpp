// MoveEffect: starts its tween on the element's rect. Depends on platform/tween
// and platform/ui. Main thread.
#include "effects/MoveEffect.h"

#include "effects/EffectLoop.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using platform::Tween;

void MoveEffect::OnStart() {
  auto* rt = Get<platform::RectTransform>();
  if (!rt || (!moveOnx && !moveOnY)) return;
  platform::TweenHandle h = moveOnx && moveOnY ? Tween::MoveAnchored(*rt, coordinates, time)
                            : moveOnx          ? Tween::MoveAnchoredX(*rt, coordinates.x, time)
                                               : Tween::MoveAnchoredY(*rt, coordinates.y, time);
  h.SetEase(easeType).SetDelay(delyTime);
  effects::Looped(h, effects::LoopOf(loopType));
}
