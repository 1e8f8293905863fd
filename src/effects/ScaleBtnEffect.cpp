// ScaleBtnEffect: starts the pulse and gives the scale back. Depends on
// platform/tween. Main thread.
#include "effects/ScaleBtnEffect.h"

#include "effects/EffectLoop.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using platform::Tween;

void ScaleBtnEffect::OnStart() {
  scale = transform().localScale();
  auto h = Tween::Scale(gameObject(), {scale.x + 0.1f, scale.y + 0.1f, 0}, 0.5f);
  h.SetEase(ease_Type).SetDelay(delay);
  id = effects::Looped(h, effects::LoopOf(loop_Type));
}

void ScaleBtnEffect::OnDestruction() {
  transform().localScale(scale);
  Tween::Cancel(id);
}
