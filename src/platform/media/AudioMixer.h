// AudioMixer: mixes the playing audio sources each frame and hands the result
// to the installed AudioOutput. Mixes exactly one frame's worth of game time
// (so headless runs stay repeatable) in the EndFrame phase. Holds raw
// pointers to playing sources, dropped in OnComponentDestroyed.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/media/AudioOutput.h"

namespace platform {

class AudioSource;

class AudioMixer : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Audio;
  static constexpr int kSampleRate = 44100;
  /// Queued sound beyond this is dropped: a headless run outpaces playback.
  static constexpr size_t kMaxQueued = kSampleRate / 4;

  /// Installs the output (none: mixing only keeps time).
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  AudioOutput* output() const { return output_.get(); }
  /// Master volume, 0..1, applied on top of each source's volume.
  float masterVolume = 1;

  void Start(AudioSource& source);
  void Stop(AudioSource& source);

  void EndFrame() override;
  void OnComponentDestroyed(Component& c) override;

  /// Mixes `count` samples of every playing source into `out` (added) and
  /// advances them. Sources that end are dropped.
  void Mix(float* out, size_t count);

 private:
  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioSource*> playing_;
  std::vector<float> buffer_;
  double owed_ = 0;  // fractional samples carried between frames
};

}  // namespace platform
