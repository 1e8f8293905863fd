// LeftArrowEffect: a delayed call that starts the swing. Depends on
// platform/tween and platform/ui. Main thread.
#include "effects/LeftArrowEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using platform::Ease;
using platform::LoopType;
using platform::Tween;

void LeftArrowEffect::OnStart() {
  Invoke("PlayOnDelay", delayTime, [this] {
    if (auto* rt = Get<platform::RectTransform>())
      Tween::MoveAnchoredX(*rt, Xpos, 0.5f).SetEase(Ease::InOutSine).SetLoop(LoopType::PingPong);
  });
}
