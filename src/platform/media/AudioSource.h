// AudioSource: plays an AudioClip at a volume through the AudioMixer. A
// source plays one clip at a time; Play always starts from the beginning.
// Deactivating the object stops it. Its kind (effects or music) picks which
// of the player's two volumes the mixer applies on top of its own.
// Main thread only.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace platform {

/// Which of the player's volume settings governs a source.
enum class AudioKind { Effects = 0, Music = 1 };

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0..1, the source's own share; the mixer multiplies it by its kind's volume.
  float volume = 1;
  AudioKind kind = AudioKind::Effects;
  bool loop = false;
  bool playOnAwake = false;

  /// Plays `clip` from its start (restarting it when already playing).
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Seconds into the clip.
  float time() const;

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  friend class AudioMixer;
  bool playing_ = false;
  double position_ = 0;   // in clip samples (fractional when rates differ)
  float mixedGain_ = -1;  // the gain the last mixed sample had; -1 before the first
};

}  // namespace platform
