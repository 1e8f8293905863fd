// AudioClip: a mono PCM sound held in memory, and the synthesizers that make
// the game's sounds in code (tones, sweeps, noise bursts). A value type
// shared between audio sources with shared_ptr. No dependencies.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw };

struct AudioClip {
  std::string name;
  int sampleRate = 44100;      ///< samples per second
  std::vector<float> samples;  ///< mono, -1..1

  /// Seconds of sound.
  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }

  /// A tone of `hertz` for `seconds`, at `amplitude` (0..1), with a 5 ms
  /// attack and a decay to silence over its length so it never clicks.
  static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float seconds, float amplitude = 0.5f,
                                         Waveform wave = Waveform::Sine);
  /// A tone gliding from `fromHertz` to `toHertz`.
  static std::shared_ptr<AudioClip> Sweep(std::string name, float fromHertz, float toHertz, float seconds,
                                          float amplitude = 0.5f, Waveform wave = Waveform::Sine);
  /// White noise fading out: hits and thumps.
  static std::shared_ptr<AudioClip> Noise(std::string name, float seconds, float amplitude = 0.4f, unsigned seed = 1);
};

}  // namespace platform
