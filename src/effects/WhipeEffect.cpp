// WhipeEffect: starts its tween on the element's rect. Depends on
// platform/tween and platform/ui. Main thread.
#include "effects/WhipeEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using platform::LoopType;
using platform::Tween;

void WhipeEffect::OnStart() {
  if (auto* rt = Get<platform::RectTransform>())
    Tween::MoveAnchoredX(*rt, endPos.x, time).SetLoop(LoopType::Restart).SetDelay(delay);
}
