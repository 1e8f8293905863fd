// ArrowEffect: starts its tween. Depends on platform/tween. Main thread.
#include "effects/ArrowEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using platform::LoopType;
using platform::Tween;

void ArrowEffect::OnStart() {
  Tween::Scale(gameObject(), {1, transform().position().y, 0}, 0.4f).SetLoop(LoopType::PingPong);
}
