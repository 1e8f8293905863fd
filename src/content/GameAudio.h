// GameAudio: the game's sound desk, one persistent object ("Game Audio")
// made by the first scene that is built and kept across scene loads. It
// plays the music of each scene (crossfading when the piece changes, going
// on undisturbed when it does not), a tap for every button click, a burst of
// coins whenever the balance grows (collecting, claiming, a paid video), and
// the win jingle or the lose sound when a level's outcome is settled; the
// level's own moments (BattleSound, PickupSounds) play through it too. The
// volumes are the mixer's business (source volume x the player's volume of
// its kind); this only picks what plays. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "content/GameMusic.h"
#include "content/SoundEffects.h"
#include "gameplay/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"

namespace content {

class GameAudio;

/// Where a World keeps its awake sound desk (GameAudio::Awake).
class SoundDeskPlace final : public platform::Subsystem {
 public:
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  platform::Ref<GameAudio> desk;
};

class GameAudio : public platform::Component {
 public:
  /// Seconds over which one piece of music gives way to the next.
  static constexpr float kCrossfadeSeconds = 0.6f;
  /// Seconds the music stays down after a level is won or lost.
  static constexpr float kDuckSeconds = 2.5f;
  /// The music's level while a jingle plays, 0..1 of its own.
  static constexpr float kDuckLevel = 0.35f;

  /// This World's sound desk, made (persistent) on the first call. Also puts
  /// the player's saved volumes in force.
  static GameAudio& Ensure();
  /// This World's desk while it is awake, else none. Never searches: the
  /// desk leaves its place with the World when it wakes, so that a crowd of
  /// giants, each sounding its first contact, costs no walk of the world.
  static GameAudio* Awake();

  /// Plays `track` from now on: a different piece crossfades in over
  /// kCrossfadeSeconds; the piece already playing goes on as it is.
  void PlayMusic(MusicTrack track);
  MusicTrack music() const { return track_; }
  /// Plays a short sound once.
  void Play(Effect effect);
  /// Plays `clip` once, unless it started less than `minGapSeconds` of game
  /// time ago: a crowd of giants meeting is a rattle of hits, not a wall of them.
  void Play(std::shared_ptr<platform::AudioClip> clip, float minGapSeconds = 0);

  void OnActivation() override;
  void OnDeactivation() override;
  void LateEveryFrame() override;

 private:
  void OnButtonClicked(platform::Button& button);
  void OnCoinsChange(int coins);

  platform::Ref<platform::AudioSource> musicIn_;   // the piece playing or fading in
  platform::Ref<platform::AudioSource> musicOut_;  // the piece fading out
  platform::Ref<platform::AudioSource> tap_;
  std::array<platform::Ref<platform::AudioSource>, 4> effects_;
  MusicTrack track_ = MusicTrack::None;
  float fadeIn_ = 1, fadeOut_ = 0;  // 0..1 shares of the music's level
  float duckTimer_ = 0;             // seconds left with the music down
  float duck_ = 1;                  // the music's current level, kDuckLevel..1
  size_t nextEffect_ = 0;           // the source cut when all are busy
  int coins_ = 0;
  std::vector<std::pair<const platform::AudioClip*, double>> lastStarts_;  // clip, game seconds
  RunOutcome outcome_ = RunOutcome::Open;
};

}  // namespace content
