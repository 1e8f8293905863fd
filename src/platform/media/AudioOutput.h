// AudioOutput: where mixed sound goes. The window backend implements it with
// SDL audio; without one the mixer still keeps time, so sources end when
// their clip would have ended. Called from the main thread only.
#pragma once

#include <cstddef>

namespace platform {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Mono float samples at AudioMixer::kSampleRate, in play order.
  virtual void Queue(const float* samples, size_t count) = 0;
  /// Samples queued and not yet played.
  virtual size_t QueuedSamples() const = 0;
  /// Samples a device wants queued ahead of what it plays, so that the
  /// frame-to-frame jitter of the game never lets it run dry. The mixer tops
  /// the queue up to this each frame. 0: mix exactly the game's time.
  virtual size_t LeadSamples() const { return 0; }
};

}  // namespace platform
