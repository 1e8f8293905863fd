// Motion and press effects: small components that scenes attach to buttons,
// arrows and banners to make them scale or move, each one tween of the tween
// engine from the current value to a target. A target given as two numbers
// sets x and y and sets z to 0. An unset ease is linear; an unset loop (or
// any other than once or ping-pong) restarts after every pass, without end.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

/// Shrinks to minScale on press, back to maxScale on release or when the
/// pointer leaves (0.3 s, ease-out back). Stays off on an object that already
/// has a pointer-event trigger.
class PressEffect : public platform::Component {
 public:
  platform::Vec2 minScale{};
  platform::Vec2 maxScale{};
  void OnStart() override;

 private:
  void ScaleTo(platform::Vec2 to);
  platform::TweenId tween_;
};

/// Pulses 0.1 larger on x and y, 0.5 s each way, after a first pause; gives
/// the start scale back when destroyed.
class ScaleBtnEffect : public platform::Component {
 public:
  platform::Ease ease_Type = platform::Ease::Linear;
  std::optional<platform::LoopType> loop_Type = platform::LoopType::PingPong;
  float delay = 0.2f;
  void OnStart() override;
  void OnDestruction() override;

 private:
  platform::TweenId id;
  platform::Vec3 scale{1, 1, 1};
};

/// Scales the element to `coordinates` after `delyTime`.
class ScaleEffect : public platform::Component {
 public:
  platform::Vec2 coordinates{};
  float time = 1;
  platform::Ease easeType = platform::Ease::Linear;
  std::optional<platform::LoopType> loopType;
  float delyTime = 1;
  void OnStart() override;
};

/// Scales `target` (its own object when unset) up to maxScaleUp or down to
/// minScaleDown; with isScaleUpAndDownOnToggle it grows in from nothing at
/// every activation and shrinks at deactivation.
class CoustomScaleEffect : public platform::Component {
 public:
  bool isScaleUpAndDownOnToggle = false;
  platform::Vec3 maxScaleUp{1, 1, 1};
  platform::Vec3 minScaleDown{};
  platform::Ref<platform::GameObject> target;
  float upTime = 1.5f;
  float downTime = 0.5f;
  platform::Ease easeType = platform::Ease::Linear;
  void ScaleUp();
  void ScaleDown();
  void OnActivation() override;
  void OnDeactivation() override;
};

/// Bobs the element's anchored y to yPosition and back (0.5 s each way).
class DownArrowEffect : public platform::Component {
 public:
  bool autoPlayEffect = false;
  float yPosition = 0;
  void PlayEffect();
  void PauseTween();
  void ResumeTween();
  void OnStart() override;
  platform::TweenId tweenId() const { return tweenId_; }

 private:
  void Play();
  float _defaultYPos = 0;
  platform::TweenId tweenId_;  // none until a tween starts
};

/// Swings the element's anchored x to Xpos and back, from delayTime after start.
class LeftArrowEffect : public platform::Component {
 public:
  float delayTime = 0.25f;
  float Xpos = 0.2f;
  void OnStart() override;
};

/// Scales to (1, its world y position) and back, 0.4 s each way.
class ArrowEffect : public platform::Component {
 public:
  void OnStart() override;
};

/// Moves the element's anchored x, y or both to `coordinates` after delyTime.
class MoveEffect : public platform::Component {
 public:
  bool moveOnx = false;
  bool moveOnY = false;
  platform::Vec2 coordinates{};
  float time = 1;
  platform::Ease easeType = platform::Ease::Linear;
  std::optional<platform::LoopType> loopType;
  float delyTime = 1;
  void OnStart() override;
};

/// Moves the object to finalPos and back, without end.
class MoveObject : public platform::Component {
 public:
  platform::Vec3 finalPos{};
  float time = 0;
  void OnStart() override;
};

/// Slides the element's anchored x to endPos.x again and again, after one first delay.
class WhipeEffect : public platform::Component {
 public:
  platform::Vec2 endPos{};
  float time = 1;
  float delay = 2;
  void OnStart() override;
};
