// Sound: what making the game's music costs (once per World, at the first
// scene that plays it) and what mixing one frame of it with a few effects
// costs every frame. Figures and the command are in docs/benchmarks.md
// ("Sound").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "content/GameMusic.h"
#include "content/SoundEffects.h"
#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/media/NoteSynth.h"

namespace {

void BM_RenderMenuMusic(benchmark::State& state) {
  const platform::Score score = content::MenuScore();
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderScore("menu", score, true));
  state.counters["seconds_of_music"] = score.lengthBeats * 60 / score.bpm;
}
BENCHMARK(BM_RenderMenuMusic)->Unit(benchmark::kMillisecond);

void BM_RenderLevelMusic(benchmark::State& state) {
  const platform::Score score = content::LevelScore();
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderScore("level", score, true));
  state.counters["seconds_of_music"] = score.lengthBeats * 60 / score.bpm;
}
BENCHMARK(BM_RenderLevelMusic)->Unit(benchmark::kMillisecond);

/// A piece made when first played, one share a frame: what the longest
/// share stalls its frame by, and how many frames the making takes.
void MakeInShares(benchmark::State& state, const platform::Score& score) {
  double longest = 0, shares = 0;
  for (auto _ : state) {
    auto clip = platform::ScoreClip("piece", score, true);
    shares = 0;
    while (!clip->ready()) {
      const auto from = std::chrono::steady_clock::now();
      clip->MakeMore();
      longest =
          std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
      ++shares;
    }
    benchmark::DoNotOptimize(clip->samples.data());
  }
  state.counters["longest_share_ms"] = longest;
  state.counters["shares"] = shares;
}
void BM_MakeMenuMusicInShares(benchmark::State& state) { MakeInShares(state, content::MenuScore()); }
void BM_MakeLevelMusicInShares(benchmark::State& state) { MakeInShares(state, content::LevelScore()); }
BENCHMARK(BM_MakeMenuMusicInShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeLevelMusicInShares)->Unit(benchmark::kMillisecond);

/// One frame's mix (735 samples): two pieces crossfading and four effects.
void BM_MixFrame(benchmark::State& state) {
  platform::World world;
  std::vector<platform::AudioSource*> sources;
  world.Build([&] {
    platform::GameObject& o = platform::CreateObject("Speakers");
    for (auto track : {content::MusicTrack::Menu, content::MusicTrack::Level}) {
      auto& s = o.Add<platform::AudioSource>();
      s.clip = content::MusicClip(track);
      s.loop = true;
      s.kind = platform::AudioKind::Music;
      s.volume = 0.5f;
      sources.push_back(&s);
    }
    for (auto effect :
         {content::Effect::Tap, content::Effect::CoinBurst, content::Effect::WinJingle, content::Effect::WheelTick}) {
      auto& s = o.Add<platform::AudioSource>();
      s.clip = content::EffectClip(effect);
      s.loop = true;  // kept playing for the measurement
      sources.push_back(&s);
    }
  });
  for (platform::AudioSource* s : sources) {
    s->clip->MakeAll();
    s->Play();
  }
  auto& mixer = world.Service<platform::AudioMixer>();
  std::vector<float> out(735);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Mix(out.data(), out.size());
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
