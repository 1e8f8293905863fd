// DownArrowEffect: an arrow that bobs up and down, with pause and resume.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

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
