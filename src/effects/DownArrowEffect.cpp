// DownArrowEffect: the bobbing tween and its pause and resume. Depends on
// platform/tween and platform/ui. Main thread.
#include "effects/DownArrowEffect.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

using platform::LoopType;
using platform::Tween;

void DownArrowEffect::OnStart() {
  if (auto* rt = Get<platform::RectTransform>()) _defaultYPos = rt->anchoredPosition.y;
  if (autoPlayEffect) Play();
}

void DownArrowEffect::PlayEffect() {
  if (autoPlayEffect) return;  // already running
  if (auto* rt = Get<platform::RectTransform>()) _defaultYPos = rt->anchoredPosition.y;
  Play();
}

void DownArrowEffect::Play() {
  if (auto* rt = Get<platform::RectTransform>())
    tweenId_ = Tween::MoveAnchoredY(*rt, yPosition, 0.5f).SetLoop(LoopType::PingPong);
}

void DownArrowEffect::PauseTween() { Tween::Pause(tweenId_); }

void DownArrowEffect::ResumeTween() { Tween::Resume(tweenId_); }
