// AudioClip: synthesized PCM.
#include "platform/media/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {
namespace {

constexpr int kRate = 44100;

float Wave(Waveform wave, float phase) {  // phase in cycles, 0..1
  switch (wave) {
    case Waveform::Sine:
      return std::sin(phase * 2 * kPi);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      // Rises from -1 at phase 0 to 1 at 0.5 and falls back: phase 0.25 gives 0.
      return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// Multiplies a 5 ms rise, which avoids a click at the start, by a straight fall over the whole
// clip. With n = 44100, sample 22050 gets 1 * 0.5.
float Envelope(size_t i, size_t n) {
  const float attack = 0.005f * kRate;
  float a = std::min(1.0f, static_cast<float>(i) / attack);
  float d = 1.0f - static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1));
  return a * d;
}

std::shared_ptr<AudioClip> Synth(std::string name, float from, float to, float seconds, float amplitude,
                                 Waveform wave) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  // Negative lengths count as 0 and give an empty clip; the loop then never divides by n.
  size_t n = static_cast<size_t>(std::max(0.0f, seconds) * kRate);
  clip->samples.resize(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float f = from + (to - from) * (static_cast<float>(i) / static_cast<float>(n));
    clip->samples[i] = amplitude * Envelope(i, n) * Wave(wave, static_cast<float>(phase));
    // Summing the phase step by step keeps the wave unbroken while the pitch glides. The wrap
    // below keeps it within the 0..1 that Wave expects.
    phase += f / kRate;
    phase -= std::floor(phase);
  }
  return clip;
}

}  // namespace

bool AudioClip::MakeMore() {
  // A maker that returns true has finished and is dropped, so it isn't called again.
  if (maker && maker(*this)) maker = nullptr;
  return ready();
}

AudioClip& AudioClip::MakeAll() {
  while (!MakeMore()) {
  }
  return *this;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float seconds, float amplitude,
                                           Waveform wave) {
  return Synth(std::move(name), hertz, hertz, seconds, amplitude, wave);
}

std::shared_ptr<AudioClip> AudioClip::Sweep(std::string name, float fromHertz, float toHertz, float seconds,
                                            float amplitude, Waveform wave) {
  return Synth(std::move(name), fromHertz, toHertz, seconds, amplitude, wave);
}

std::shared_ptr<AudioClip> AudioClip::Noise(std::string name, float seconds, float amplitude, unsigned seed) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = kRate;
  size_t n = static_cast<size_t>(std::max(0.0f, seconds) * kRate);
  clip->samples.resize(n);
  // Xorshift never leaves 0, so seed 0 is taken as 1. Equal seeds give equal noise.
  uint32_t s = seed ? seed : 1;
  for (size_t i = 0; i < n; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The top 24 bits, 0..16777215, are scaled to -1 up to just under 1.
    float white = (s >> 8) * (2.0f / 16777216.0f) - 1.0f;
    clip->samples[i] = amplitude * Envelope(i, n) * white;
  }
  return clip;
}

}  // namespace platform
