// GameAudio: the persistent sound desk. Depends on the UI service's click
// event, PlayerData's coin event, GameManager's run outcome, and the clips
// of GameMusic and SoundEffects. Main thread only.
#include "content/GameAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "playerdata/SoundVolumes.h"

namespace content {

using namespace platform;

namespace {

/// Equal-power share of a crossfade at progress 0..1: the two pieces'
/// levels add up to a steady loudness all through the fade.
float EqualPower(float progress) { return std::sin(std::clamp(progress, 0.0f, 1.0f) * kPi / 2); }

}  // namespace

GameAudio& GameAudio::Ensure() {
  World& world = World::Get();
  GameAudio* audio = nullptr;
  for (GameAudio* found : world.FindAll<GameAudio>(true))
    if (world.IsPersistent(found->gameObject())) audio = found;
  if (!audio) {
    GameObject& o = CreateObject("Game Audio");
    world.DontDestroyOnLoad(o);
    audio = &o.Add<GameAudio>();
    for (Ref<AudioSource>* music : {&audio->musicIn_, &audio->musicOut_}) {
      auto& source = o.Add<AudioSource>();
      source.kind = AudioKind::Music;
      source.loop = true;
      source.volume = 0;
      *music = source;
    }
    auto& tap = o.Add<AudioSource>();
    tap.clip = EffectClip(Effect::Tap);
    audio->tap_ = tap;
    for (Ref<AudioSource>& effect : audio->effects_) effect = o.Add<AudioSource>();
    // Nothing is made here: each clip is made when it is first played, a
    // share a frame (docs/benchmarks.md, "Sound"), and a new piece of music
    // fades in only once it is whole (LateEveryFrame), so the start costs
    // no synthesis and a scene change leaves no gap.
  }
  ApplySavedVolumes();
  return *audio;
}

GameAudio* GameAudio::Awake() {
  auto* place = World::Get().FindService<SoundDeskPlace>();
  return place ? place->desk.get() : nullptr;
}

void GameAudio::PlayMusic(MusicTrack track) {
  if (track == track_) return;
  track_ = track;
  // A third piece during a fade: the one already on its way out goes now.
  if (musicOut_) musicOut_->Stop();
  std::swap(musicIn_, musicOut_);
  fadeOut_ = fadeIn_;
  fadeIn_ = 0;
  if (musicIn_) {
    musicIn_->clip = MusicClip(track);
    musicIn_->volume = 0;
    if (musicIn_->clip)
      musicIn_->Play();
    else
      musicIn_->Stop();
  }
}

void GameAudio::Play(Effect effect) { Play(EffectClip(effect)); }

void GameAudio::Play(std::shared_ptr<AudioClip> clip, float minGapSeconds) {
  if (!clip) return;
  const double now = Time::preciseTime();
  auto last = std::find_if(lastStarts_.begin(), lastStarts_.end(), [&](auto& e) { return e.first == clip.get(); });
  if (last != lastStarts_.end() && now - last->second < minGapSeconds - 1e-6) return;
  if (last != lastStarts_.end())
    last->second = now;
  else
    lastStarts_.emplace_back(clip.get(), now);
  // A free source, or else the one next in turn (the oldest sound is cut).
  Ref<AudioSource> pick;
  for (Ref<AudioSource>& source : effects_)
    if (source && !source->isPlaying()) {
      pick = source;
      break;
    }
  if (!pick) pick = effects_[nextEffect_++ % effects_.size()];
  if (!pick) return;
  pick->clip = clip;
  pick->Play();
}

void GameAudio::OnActivation() {
  World::Get().Service<UiSystem>().buttonClicked.Add({this, &GameAudio::OnButtonClicked});
  PlayerData::ResigterOnCoinsChange({this, &GameAudio::OnCoinsChange});
  coins_ = PlayerData::Coins();
  outcome_ = GameManager::outcome;
  World::Get().Service<SoundDeskPlace>().desk = *this;
}

void GameAudio::OnDeactivation() {
  World::Get().Service<UiSystem>().buttonClicked.Remove({this, &GameAudio::OnButtonClicked});
  PlayerData::DeResigterOnCoinsChange({this, &GameAudio::OnCoinsChange});
  auto& place = World::Get().Service<SoundDeskPlace>();
  if (place.desk.get() == this) place.desk = {};
}

void GameAudio::OnButtonClicked(Button&) {
  if (tap_) tap_->Play();
}

void GameAudio::OnCoinsChange(int coins) {
  if (coins > coins_) Play(Effect::CoinBurst);
  coins_ = coins;
}

void GameAudio::LateEveryFrame() {
  const float dt = Time::deltaTime();
  // A settled level: its sound once, with the music drawn back meanwhile.
  if (GameManager::outcome != outcome_) {
    if (outcome_ == RunOutcome::Open && GameManager::outcome != RunOutcome::Open) {
      Play(GameManager::outcome == RunOutcome::Won ? Effect::WinJingle : Effect::LoseSound);
      duckTimer_ = kDuckSeconds;
    }
    outcome_ = GameManager::outcome;
  }
  duckTimer_ = std::max(0.0f, duckTimer_ - dt);
  const float duckTarget = duckTimer_ > 0 ? kDuckLevel : 1.0f;
  const float duckStep = dt / 0.3f;  // 0.3 s down or up
  duck_ = duck_ < duckTarget ? std::min(duckTarget, duck_ + duckStep) : std::max(duckTarget, duck_ - duckStep);

  // A piece still being made holds the crossfade: the one before it plays
  // on at its level meanwhile, so there is no silence between them.
  const bool making = musicIn_ && musicIn_->clip && !musicIn_->clip->ready();
  if (!making) {
    fadeIn_ = std::min(1.0f, fadeIn_ + dt / kCrossfadeSeconds);
    fadeOut_ = std::max(0.0f, fadeOut_ - dt / kCrossfadeSeconds);
  }
  if (musicIn_) musicIn_->volume = EqualPower(fadeIn_) * duck_;
  if (musicOut_) {
    musicOut_->volume = EqualPower(fadeOut_) * duck_;
    if (fadeOut_ <= 0 && musicOut_->isPlaying()) musicOut_->Stop();
  }
}

}  // namespace content
