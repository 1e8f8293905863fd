// PressEffect: the press and release tweens, driven by a pointer-event
// trigger it adds. Depends on platform/tween and platform/ui. Main thread.
#include "effects/PressEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEventTrigger.h"

using platform::Ease;
using platform::Tween;

void PressEffect::OnStart() {
  if (Get<platform::PointerEventTrigger>()) return;
  auto& trigger = gameObject().Add<platform::PointerEventTrigger>();
  trigger.AddEntry(platform::EventTriggerType::PointerDown, [this] { ScaleTo(minScale); });
  trigger.AddEntry(platform::EventTriggerType::PointerExit, [this] { ScaleTo(maxScale); });
  trigger.AddEntry(platform::EventTriggerType::PointerUp, [this] { ScaleTo(maxScale); });
}

void PressEffect::ScaleTo(platform::Vec2 to) {
  // From wherever the last tween left the scale.
  Tween::Cancel(tween_);
  tween_ = Tween::Scale(gameObject(), {to.x, to.y, 0}, 0.3f).SetEase(Ease::OutBack).SetOwner(*this);
}
