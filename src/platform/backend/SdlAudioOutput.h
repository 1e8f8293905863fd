// SdlAudioOutput: the AudioOutput of the desktop build, an SDL queued-audio
// device (mono float at AudioMixer::kSampleRate). Headless runs use SDL's
// dummy driver so the same path is exercised without a sound card. Fed from
// the main thread; SDL plays the queue on its own audio thread.
#pragma once

#include <memory>

#include "platform/media/AudioOutput.h"

namespace platform {

class SdlAudioOutput : public AudioOutput {
 public:
  /// Opens the default device (the dummy driver when `dummy`). Returns null
  /// and logs a warning when there is none; the game then runs silent.
  static std::unique_ptr<SdlAudioOutput> Open(bool dummy);
  ~SdlAudioOutput() override;

  void Queue(const float* samples, size_t count) override;
  size_t QueuedSamples() const override;

 private:
  explicit SdlAudioOutput(unsigned device) : device_(device) {}
  unsigned device_;
};

}  // namespace platform
