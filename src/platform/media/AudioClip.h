// AudioClip: a mono PCM sound held in memory, and the synthesizers that make
// the game's sounds in code (tones, sweeps, noise bursts). A value type
// shared between audio sources with shared_ptr. A clip may also be made
// when it is first played, a share at a time (a piece of music takes longer
// to make than a frame may stall): it then carries its maker until done.
// Nothing is ever written to or read from disk. No dependencies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw };

struct AudioClip {
  std::string name;
  int sampleRate = 44100;      ///< samples per second
  std::vector<float> samples;  ///< mono, -1..1; the whole sound once ready()
  /// The making still to do, for a clip made on first play: each call makes
  /// one share (a bounded amount of work) and answers true once `samples`
  /// hold the whole sound. Empty for a clip that is complete.
  std::function<bool(AudioClip&)> maker;

  bool ready() const { return !maker; }
  /// One more share of the making (nothing when ready). Returns ready().
  /// The mixer calls it once a frame for a clip that a source waits on.
  bool MakeMore();
  /// The rest of the making at once, for tools and tests that read samples.
  AudioClip& MakeAll();

  /// Seconds of sound (of what is made so far, until ready).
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
