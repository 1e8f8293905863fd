// SliderSampleSound: see SliderSampleSound.h. Depends on the tap clip of
// SoundEffects.
#include "content/SliderSampleSound.h"

#include "content/SoundEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace content {

// Turns the moves of a slider into plays of one sample, spaced by unscaled time so that slowing or
// pausing the game's time does not hold them back.
void SliderSampleSound::OnActivation() {
  if (slider) slider->onValueChanged.AddListener({this, &SliderSampleSound::OnMoved});
}

void SliderSampleSound::OnDeactivation() {
  if (slider) slider->onValueChanged.RemoveListener({this, &SliderSampleSound::OnMoved});
}

void SliderSampleSound::OnMoved(float) {
  const double now = platform::Time::unscaledTime();
  // The -1 start lets the first move play; after a play at 10.00 s, a move at 10.05 is dropped and
  // one at 10.15 plays.
  if (!sample || (lastPlayed_ >= 0 && now - lastPlayed_ < kMinGapSeconds)) return;
  lastPlayed_ = now;
  sample->Play();
}

SliderSampleSound& AddSliderSampleSound(platform::GameObject& sliderObject) {
  auto& source = sliderObject.Add<platform::AudioSource>();
  source.clip = EffectClip(Effect::Tap);
  auto& sound = sliderObject.Add<SliderSampleSound>();
  sound.slider = sliderObject.Get<platform::Slider>();
  sound.sample = source;
  return sound;
}

}  // namespace content
