// AudioMixer: per-frame mixing of the playing sources.
#include "platform/media/AudioMixer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/media/AudioSource.h"

namespace platform {

void AudioMixer::Start(AudioSource& source) {
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.push_back(&source);
}

void AudioMixer::Stop(AudioSource& source) { std::erase(playing_, &source); }

void AudioMixer::OnComponentDestroyed(Component& c) {
  if (auto* s = dynamic_cast<AudioSource*>(&c)) std::erase(playing_, s);
}

void AudioMixer::Mix(float* out, size_t count) {
  for (size_t i = 0; i < playing_.size();) {
    AudioSource* s = playing_[i];
    const AudioClip* clip = s->clip.get();
    if (!clip || clip->samples.empty() || !s->playing_) {
      s->playing_ = false;
      playing_.erase(playing_.begin() + static_cast<long>(i));
      continue;
    }
    double step = static_cast<double>(clip->sampleRate) / kSampleRate;
    float gain = std::clamp(s->volume, 0.0f, 1.0f) * std::clamp(masterVolume, 0.0f, 1.0f);
    size_t n = clip->samples.size();
    bool ended = false;
    for (size_t k = 0; k < count; ++k) {
      size_t at = static_cast<size_t>(s->position_);
      if (at >= n) {
        if (!s->loop) {
          ended = true;
          break;
        }
        s->position_ -= static_cast<double>(n);
        at = static_cast<size_t>(s->position_);
      }
      out[k] += clip->samples[at] * gain;
      s->position_ += step;
    }
    if (ended || (!s->loop && s->position_ >= static_cast<double>(n))) {
      s->playing_ = false;
      playing_.erase(playing_.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

void AudioMixer::EndFrame() {
  owed_ += Time::preciseDeltaTime() * kSampleRate;
  auto count = static_cast<size_t>(owed_);
  owed_ -= static_cast<double>(count);
  if (count == 0) return;
  buffer_.assign(count, 0.0f);
  if (!playing_.empty()) Mix(buffer_.data(), count);
  if (!output_) return;
  for (float& v : buffer_) v = std::clamp(v, -1.0f, 1.0f);
  if (output_->QueuedSamples() + count <= kMaxQueued) output_->Queue(buffer_.data(), count);
}

}  // namespace platform
