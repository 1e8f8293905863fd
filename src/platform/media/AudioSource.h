// AudioSource: plays an AudioClip at a volume through the AudioMixer. A
// source plays one clip at a time; Play always starts from the beginning.
// Deactivating the object stops it. Main thread only.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

namespace platform {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0..1
  float volume = 1;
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
  double position_ = 0;  // in clip samples (fractional when rates differ)
};

}  // namespace platform
