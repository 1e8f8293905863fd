// SdlAudioOutput: the AudioOutput of the desktop build, an SDL queued-audio
// device (mono float at AudioMixer::kSampleRate). Only windowed runs open
// one; headless runs have no audio output at all (the mixer then mixes
// nothing). Fed from the main thread; SDL plays the queue on its own audio
// thread.
#pragma once

#include <memory>

#include "platform/media/AudioOutput.h"

namespace platform {

class SdlAudioOutput : public AudioOutput {
 public:
  /// Opens the default device. Returns null and logs one warning when there
  /// is none; the game then runs silent. ALSA's own complaints on the way
  /// (it prints them to stderr itself) are silenced.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;

  void Queue(const float* samples, size_t count) override;
  size_t QueuedSamples() const override;
  /// About 70 ms: a frame that takes longer than that (a scene build on a
  /// slow machine) is the only thing that can still leave a gap.
  size_t LeadSamples() const override { return 3072; }

 private:
  explicit SdlAudioOutput(unsigned device) : device_(device) {}
  unsigned device_;
};

}  // namespace platform
