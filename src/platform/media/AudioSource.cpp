// AudioSource: start and stop through the mixer.
#include "platform/media/AudioSource.h"

#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"

namespace platform {

void AudioSource::Play() {
  position_ = 0;
  mixedGain_ = -1;
  // A clip made on first play is made by the mixer, a share a frame from
  // this frame's mix on; the sound starts once it is whole.
  if (!clip || (clip->ready() && clip->samples.empty())) {
    playing_ = false;
    return;
  }
  playing_ = true;
  World::Get().Service<AudioMixer>().Start(*this);
}

void AudioSource::Stop() {
  // An idle source returns here, so deactivating one never looks up the mixer.
  if (!playing_) return;
  playing_ = false;
  World::Get().Service<AudioMixer>().Stop(*this);
}

float AudioSource::time() const {
  // The position counts clip samples, so 22050 at a rate of 44100 gives 0.5 s.
  return clip && clip->sampleRate > 0 ? static_cast<float>(position_ / clip->sampleRate) : 0.0f;
}

void AudioSource::OnActivation() {
  if (playOnAwake) Play();
}

void AudioSource::OnDeactivation() { Stop(); }

}  // namespace platform
