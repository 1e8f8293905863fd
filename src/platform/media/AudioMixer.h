// AudioMixer: mixes the playing audio sources each frame and hands the result
// to the installed AudioOutput. Mixes one frame's worth of game time (so
// headless runs stay repeatable) in the EndFrame phase; an output that asks
// for a lead (a real device) is topped up to it, so a slow frame never lets
// the device run dry. The gain of every source is worked out here and only
// here: its own volume x the volume of its kind (effects or music, the
// player's settings) x masterVolume. A source whose clip is still being made
// (made on first play) waits at its start while the mixer makes one share of
// making a frame, for the first such clip in play order. Gain changes glide over a few
// milliseconds, so moving a volume never clicks. Holds raw pointers to
// playing sources, dropped in OnComponentDestroyed. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSource.h"

namespace platform {

class AudioMixer : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Audio;
  static constexpr int kSampleRate = 44100;
  /// Queued sound beyond this is dropped: a headless run outpaces playback.
  static constexpr size_t kMaxQueued = kSampleRate / 4;
  /// Samples over which a change of gain glides (5 ms).
  static constexpr size_t kGainGlide = kSampleRate / 200;

  /// Installs the output (none: mixing only keeps time).
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  AudioOutput* output() const { return output_.get(); }
  /// Master volume, 0..1, applied on top of each source's volume.
  float masterVolume = 1;

  /// The volume of a kind of sound, 0..1 (1 until told otherwise). Content
  /// sets it from the player's saved settings, and the settings screen while
  /// a slider moves.
  float Volume(AudioKind kind) const { return kindVolume_[static_cast<size_t>(kind)]; }
  void Volume(AudioKind kind, float volume);
  /// What a source plays at now: its volume x its kind's x masterVolume, 0..1.
  float GainOf(const AudioSource& source) const;

  void Start(AudioSource& source);
  void Stop(AudioSource& source);
  /// The sources playing now, in the order they started.
  const std::vector<AudioSource*>& playing() const { return playing_; }

  void EndFrame() override;
  void OnComponentDestroyed(Component& c) override;

  /// Mixes `count` samples of every playing source into `out` (added) and
  /// advances them. Sources that end are dropped.
  void Mix(float* out, size_t count);

 private:
  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioSource*> playing_;
  std::vector<float> buffer_;
  std::array<float, 2> kindVolume_{1, 1};
  double owed_ = 0;         // fractional samples carried between frames
  bool madeShare_ = false;  // this frame's one share of making a clip is spent
};

}  // namespace platform
