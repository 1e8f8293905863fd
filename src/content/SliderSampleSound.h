// SliderSampleSound: lets the player hear a volume slider's new level at
// once: each move of the slider plays a short sample through its own audio
// source of the slider's kind, at most every kMinGapSeconds while it is
// dragged. The mixer applies the slider's previewed volume to it like to
// every other sound of that kind. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Slider.h"

namespace content {

class SliderSampleSound : public platform::Component {
 public:
  /// Seconds between two samples while the slider is dragged.
  static constexpr float kMinGapSeconds = 0.12f;

  platform::Ref<platform::Slider> slider;
  platform::Ref<platform::AudioSource> sample;

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  void OnMoved(float value);
  double lastPlayed_ = -1;  // unscaled seconds
};

/// Adds a sample of the tap sound to the effects slider on `sliderObject`.
SliderSampleSound& AddSliderSampleSound(platform::GameObject& sliderObject);

}  // namespace content
