// AudioMixer: per-frame mixing of the playing sources, with each source's
// gain (own volume x kind volume x master) gliding to its new value.
// Depends on platform/core (World, Time). Main thread only.
#include "platform/media/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace platform {
namespace {

/// 0..1; anything that is not a number (a broken saved setting) is silence.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void AudioMixer::Volume(AudioKind kind, float volume) { kindVolume_[static_cast<size_t>(kind)] = Unit(volume); }

float AudioMixer::GainOf(const AudioSource& source) const {
  return Unit(source.volume) * Volume(source.kind) * Unit(masterVolume);
}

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
    AudioClip* clip = s->clip.get();
    if (clip && !clip->ready() && s->playing_ && !madeShare_) {
      madeShare_ = true;  // one share a frame, however many clips are waiting
      clip->MakeMore();
    }
    if (clip && !clip->ready() && s->playing_) {  // waits at its start until made
      ++i;
      continue;
    }
    if (!clip || clip->samples.empty() || !s->playing_) {
      s->playing_ = false;
      playing_.erase(playing_.begin() + static_cast<long>(i));
      continue;
    }
    double step = static_cast<double>(clip->sampleRate) / kSampleRate;
    // A source starts at its gain (its clip has its own attack); later
    // changes glide from the gain the last block ended on.
    const float target = GainOf(*s);
    const float from = s->mixedGain_ < 0 ? target : s->mixedGain_;
    const size_t glide = from == target ? 0 : std::min(count, kGainGlide);
    size_t n = clip->samples.size();
    bool ended = false;
    float gain = from;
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
      gain = k < glide ? from + (target - from) * static_cast<float>(k + 1) / static_cast<float>(glide) : target;
      out[k] += clip->samples[at] * gain;
      s->position_ += step;
    }
    s->mixedGain_ = gain;
    if (ended || (!s->loop && s->position_ >= static_cast<double>(n))) {
      s->playing_ = false;
      playing_.erase(playing_.begin() + static_cast<long>(i));
      continue;
    }
    ++i;
  }
}

void AudioMixer::EndFrame() {
  madeShare_ = false;
  owed_ += Time::preciseDeltaTime() * kSampleRate;
  auto count = static_cast<size_t>(owed_);
  owed_ -= static_cast<double>(count);
  if (output_) {
    // A device plays on its own clock: keep its lead queued, whatever this
    // frame's length, so that a long frame (a scene build) leaves no gap.
    size_t queued = output_->QueuedSamples(), lead = output_->LeadSamples();
    if (queued + count < lead) count = lead - queued;
  }
  if (count == 0) return;
  buffer_.assign(count, 0.0f);
  if (!playing_.empty()) Mix(buffer_.data(), count);
  if (!output_) return;
  for (float& v : buffer_) v = std::clamp(v, -1.0f, 1.0f);
  if (output_->QueuedSamples() + count <= kMaxQueued) output_->Queue(buffer_.data(), count);
}

}  // namespace platform
