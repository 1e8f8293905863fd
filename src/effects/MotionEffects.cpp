// Motion and press effects: see MotionEffects.h.
#include "effects/MotionEffects.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventTrigger.h"
#include "platform/ui/RectTransform.h"

using platform::Ease;
using platform::LoopType;
using platform::Tween;
using platform::Vec3;

namespace {

LoopType LoopOf(std::optional<LoopType> chosen) {
  // An empty optional equals neither kind, so it is never dereferenced and falls through to
  // Restart.
  if (chosen == LoopType::Once || chosen == LoopType::PingPong) return *chosen;
  return LoopType::Restart;
}

/// Loop kinds other than once set endless passes.
platform::TweenHandle& Looped(platform::TweenHandle& h, LoopType loop) {
  if (loop != LoopType::Once) h.SetLoop(loop);
  return h;
}

}  // namespace

// PressEffect ----------------------------------------------------------------------------

void PressEffect::OnStart() {
  if (Get<platform::PointerEventTrigger>()) return;
  auto& trigger = gameObject().Add<platform::PointerEventTrigger>();
  trigger.AddEntry(platform::EventTriggerType::PointerDown, [this] { ScaleTo(minScale); });
  trigger.AddEntry(platform::EventTriggerType::PointerExit, [this] { ScaleTo(maxScale); });
  // When an exit is followed by a release, the second event only restarts the tween toward the
  // same maxScale.
  trigger.AddEntry(platform::EventTriggerType::PointerUp, [this] { ScaleTo(maxScale); });
}

void PressEffect::ScaleTo(platform::Vec2 to) {
  // From wherever the last tween left the scale.
  Tween::Cancel(tween_);
  // The id is kept so that the next press or release can cancel this tween; otherwise two would
  // pull at the scale together.
  tween_ = Tween::Scale(gameObject(), {to.x, to.y, 0}, 0.3f).SetEase(Ease::OutBack).SetOwner(*this);
}

// ScaleBtnEffect -----------------------------------------------------------------------------

void ScaleBtnEffect::OnStart() {
  scale = transform().localScale();
  // The growth is added, not multiplied: a start scale of (2, 1) aims at (2.1, 1.1).
  auto h = Tween::Scale(gameObject(), {scale.x + 0.1f, scale.y + 0.1f, 0}, 0.5f);
  h.SetEase(ease_Type).SetDelay(delay);
  // Looped hands back the same handle, whose id OnDestruction needs because a looping pulse has no
  // end of its own.
  id = Looped(h, LoopOf(loop_Type));
}

void ScaleBtnEffect::OnDestruction() {
  transform().localScale(scale);
  Tween::Cancel(id);
}

// ScaleEffect ----------------------------------------------------------------------------------

void ScaleEffect::OnStart() {
  auto h = Tween::Scale(gameObject(), {coordinates.x, coordinates.y, 0}, time);
  h.SetEase(easeType).SetDelay(delyTime);
  Looped(h, LoopOf(loopType));
}

// CoustomScaleEffect --------------------------------------------------------------------------

void CoustomScaleEffect::ScaleUp() {
  // The fallback is stored, so later calls in either direction keep using the same object.
  if (!target) target = gameObject();
  Tween::Scale(*target, maxScaleUp, upTime).SetEase(easeType);
}

void CoustomScaleEffect::ScaleDown() {
  if (!target) target = gameObject();
  Tween::Scale(*target, minScaleDown, downTime).SetEase(easeType);
}

void CoustomScaleEffect::OnActivation() {
  if (!isScaleUpAndDownOnToggle) return;
  (target ? *target : gameObject()).transform().localScale({0, 0, 0});
  // The tween starts from the current scale, so the zero set just before makes it grow from
  // nothing, whatever size an earlier ScaleDown left.
  ScaleUp();
}

void CoustomScaleEffect::OnDeactivation() {
  if (isScaleUpAndDownOnToggle) ScaleDown();
}

// DownArrowEffect -------------------------------------------------------------------------------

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

// Pause and resume act on the tween that Play last stored; without a rect, Play stores none.
void DownArrowEffect::PauseTween() { Tween::Pause(tweenId_); }
void DownArrowEffect::ResumeTween() { Tween::Resume(tweenId_); }

// LeftArrowEffect, ArrowEffect, MoveEffect, MoveObject, WhipeEffect -----------------------------------

void LeftArrowEffect::OnStart() {
  // The rect is looked up when the delay ends, so the swing starts from wherever the element is by
  // then.
  Invoke("PlayOnDelay", delayTime, [this] {
    if (auto* rt = Get<platform::RectTransform>())
      Tween::MoveAnchoredX(*rt, Xpos, 0.5f).SetEase(Ease::InOutSine).SetLoop(LoopType::PingPong);
  });
}

void ArrowEffect::OnStart() {
  // The height is read once, here: an object at world y 3 gets the target (1, 3, 0), and moving it
  // later doesn't change that.
  Tween::Scale(gameObject(), {1, transform().position().y, 0}, 0.4f).SetLoop(LoopType::PingPong);
}

void MoveEffect::OnStart() {
  auto* rt = Get<platform::RectTransform>();
  if (!rt || (!moveOnx && !moveOnY)) return;
  // With one flag set, the other axis is left alone: coordinates (50, 20) with only moveOnY moves
  // y to 20 and ignores the 50.
  platform::TweenHandle h = moveOnx && moveOnY ? Tween::MoveAnchored(*rt, coordinates, time)
                            : moveOnx          ? Tween::MoveAnchoredX(*rt, coordinates.x, time)
                                               : Tween::MoveAnchoredY(*rt, coordinates.y, time);
  h.SetEase(easeType).SetDelay(delyTime);
  Looped(h, LoopOf(loopType));
}

void MoveObject::OnStart() { Tween::Move(gameObject(), finalPos, time).SetLoop(LoopType::PingPong); }

// Restart jumps back to the starting x before each slide, where PingPong would slide back. Only
// the x of endPos is used.
void WhipeEffect::OnStart() {
  if (auto* rt = Get<platform::RectTransform>())
    Tween::MoveAnchoredX(*rt, endPos.x, time).SetLoop(LoopType::Restart).SetDelay(delay);
}
