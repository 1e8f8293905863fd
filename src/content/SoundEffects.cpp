// SoundEffects: scores for the short sounds, rendered by platform's
// NoteSynth (one beat = one second, so lengths read as seconds) and cached
// per World in its AssetCache. Main thread.
#include "content/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/media/AssetCache.h"
#include "platform/media/NoteSynth.h"

namespace content {

using namespace platform;

namespace {

Score Seconds(float peak) {
  Score s;
  s.bpm = 60;
  s.lengthBeats = 0;
  s.peak = peak;
  return s;
}

Instrument Ping(float decay) {
  Instrument i;
  i.harmonics = {1, 0.35f, 0.12f, 0.05f};
  i.attack = 0.003f;
  i.decay = decay;
  i.sustain = 0;
  i.release = 0.05f;
  i.damping = 6;
  return i;
}

Score TapScore() {
  // A soft, short pop: two close partials dying within 50 ms.
  Score s = Seconds(0.3f);
  s.instruments = {Ping(0.025f)};
  s.notes = {{0, 0.03, 83, 0, 1}, {0, 0.03, 95, 0, 0.25f}};
  return s;
}

Score WheelTickScore() {
  // A dry, woody click: a high partial with a puff of noise.
  Score s = Seconds(0.22f);
  Instrument click = Ping(0.01f);
  click.noise = 0.4f;
  s.instruments = {click};
  s.notes = {{0, 0.01, 91, 0, 1}};
  return s;
}

Score CoinBurstScore() {
  // A shower of coins: bright pings on a major pentatonic, 45 ms apart.
  Score s = Seconds(0.42f);
  s.instruments = {Ping(0.22f)};
  const int pitches[] = {88, 91, 95, 93, 100, 96, 98, 103};
  for (int i = 0; i < 8; ++i) s.notes.push_back({0.045 * i, 0.05, pitches[i], 0, 1.0f - 0.06f * static_cast<float>(i)});
  return s;
}

Score WinScore() {
  // Up a C major arpeggio to a held chord with a sparkle on top.
  Score s = Seconds(0.5f);
  Instrument bell = Ping(0.5f);
  bell.sustain = 0.25f;
  bell.release = 0.5f;
  Instrument pad;
  pad.harmonics = {1, 0.25f, 0.06f, 0};
  pad.attack = 0.05f;
  pad.release = 0.6f;
  pad.detuneCents = 7;
  s.instruments = {bell, pad};
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) s.notes.push_back({0.11 * i, 0.12, run[i], 0, 0.8f});
  for (int m : {72, 76, 79, 84}) s.notes.push_back({0.44, 0.9, m, 0, 0.55f});
  for (int m : {60, 64, 67}) s.notes.push_back({0.44, 0.8, m, 1, 0.35f});
  s.notes.push_back({0.6, 0.15, 91, 0, 0.35f});
  s.notes.push_back({0.72, 0.3, 96, 0, 0.3f});
  return s;
}

Score LoseScore() {
  // Three falling steps and a long low note: a gentle "oh no".
  Score s = Seconds(0.42f);
  Instrument horn;
  horn.harmonics = {1, 0.5f, 0.3f, 0.15f};
  horn.attack = 0.03f;
  horn.decay = 0.4f;
  horn.sustain = 0.6f;
  horn.release = 0.25f;
  horn.damping = 2;
  s.instruments = {horn};
  s.notes = {{0, 0.22, 67, 0, 0.8f}, {0.26, 0.22, 66, 0, 0.8f}, {0.52, 0.22, 65, 0, 0.8f}, {0.78, 0.8, 64, 0, 0.9f}};
  return s;
}

Score ImpactScore(float weightKg) {
  // A rubbery thud whose pitch falls with the ball's weight.
  Score s = Seconds(0.3f);
  Instrument thud;
  thud.attack = 0.003f;
  thud.decay = 0.06f;
  thud.sustain = 0;
  thud.release = 0.04f;
  thud.pitchDrop = 0.8f;
  s.instruments = {thud};
  const float kg = std::clamp(weightKg, 0.1f, 20.0f);
  const int midi = static_cast<int>(std::lround(64 - 7 * std::log2(kg)));
  s.notes = {{0, 0.04, std::clamp(midi, 36, 84), 0, 1}};
  return s;
}

Score MoneyPickupScore(int step) {
  // Money in the hand: a glassy "cha-ching", two high pings a fourth apart with a shimmer of
  // harmonics and a breath of noise above them, so that a good share of it sparkles above 4 kHz.
  Score s = Seconds(0.36f);
  Instrument ping = Ping(0.09f);
  ping.harmonics = {1, 0.5f, 0.25f, 0.12f};
  ping.damping = 2;
  Instrument shimmer = Ping(0.06f);
  shimmer.harmonics = {1, 0.4f, 0, 0};
  shimmer.noise = 0.12f;
  s.instruments = {ping, shimmer};
  const int k = std::clamp(step, 0, 6);
  s.notes = {{0, 0.05, 91 + k, 0, 0.75f},
             {0.06, 0.16, 96 + k, 0, 1},
             {0.06, 0.12, 108 + k, 1, 0.35f},
             {0.09, 0.1, 115 + k, 1, 0.2f}};
  return s;
}

Score JunkPickupScore() {
  // A poor pick-up: a dull, buzzy step down with a scrape of noise.
  Score s = Seconds(0.36f);
  Instrument buzz;
  buzz.harmonics = {1, 0.7f, 0.5f, 0.35f};
  buzz.attack = 0.004f;
  buzz.decay = 0.09f;
  buzz.sustain = 0.2f;
  buzz.release = 0.06f;
  buzz.damping = 3;
  buzz.noise = 0.15f;
  s.instruments = {buzz};
  s.notes = {{0, 0.08, 50, 0, 1}, {0.09, 0.16, 45, 0, 0.9f}};
  return s;
}

Score GateScore(int factor) {
  // A giant through a gate: a quick run up, one note per copy up to five,
  // ending the higher the more copies the gate makes. Every giant of the
  // cannon's passes a gate, up to five a second: it sits under the pick-ups.
  Score s = Seconds(0.22f);
  Instrument pluck = Ping(0.08f);
  pluck.detuneCents = 8;
  s.instruments = {pluck};
  const int steps[] = {0, 4, 7, 12, 16};
  const int top = 74 + std::clamp(factor, 1, 12);
  const int notes = std::clamp(factor, 2, 5);
  for (int i = 0; i < notes; ++i)
    s.notes.push_back({0.035 * i, 0.05, top - steps[notes - 1] + steps[i], 0, 0.7f + 0.3f * i / (notes - 1)});
  return s;
}

Score DeleteGateScore() {
  // A giant lost to the delete gate: a short zap falling away.
  Score s = Seconds(0.22f);
  Instrument zap;
  zap.harmonics = {1, 0.8f, 0.6f, 0.45f};
  zap.attack = 0.003f;
  zap.decay = 0.07f;
  zap.sustain = 0;
  zap.release = 0.04f;
  zap.pitchDrop = 1.5f;
  zap.noise = 0.2f;
  s.instruments = {zap};
  s.notes = {{0, 0.1, 64, 0, 1}};
  return s;
}

Score ClashScore() {
  // Two giants meeting: a punchy thump with a slap of noise (a crowd of them: under the pick-ups).
  Score s = Seconds(0.26f);
  Instrument thump;
  thump.attack = 0.003f;
  thump.decay = 0.05f;
  thump.sustain = 0;
  thump.release = 0.03f;
  thump.pitchDrop = 1.2f;
  thump.noise = 0.35f;
  s.instruments = {thump};
  s.notes = {{0, 0.05, 47, 0, 1}};
  return s;
}

Score BaseHitScore() {
  // A giant into the enemy base: a deep boom and a crack.
  Score s = Seconds(0.45f);
  Instrument boom;
  boom.harmonics = {1, 0.4f, 0.15f, 0};
  boom.attack = 0.003f;
  boom.decay = 0.18f;
  boom.sustain = 0;
  boom.release = 0.1f;
  boom.pitchDrop = 1.6f;
  Instrument crack = Ping(0.03f);
  crack.noise = 0.6f;
  s.instruments = {boom, crack};
  s.notes = {{0, 0.2, 36, 0, 1}, {0, 0.03, 72, 1, 0.5f}};
  return s;
}

Score CoinCountScore() {
  // A coin dropping onto the pile: one tiny, bright tick.
  Score s = Seconds(0.16f);
  Instrument tick = Ping(0.03f);
  tick.harmonics = {1, 0.3f, 0.1f, 0};
  s.instruments = {tick};
  s.notes = {{0, 0.02, 100, 0, 1}, {0, 0.02, 107, 0, 0.3f}};
  return s;
}

Score StarFillScore() {
  // A star lighting up: a bell's ding with a fifth on top, under the win jingle's last note.
  Score s = Seconds(0.4f);
  Instrument bell = Ping(0.35f);
  bell.sustain = 0.1f;
  bell.release = 0.3f;
  s.instruments = {bell};
  s.notes = {{0, 0.3, 84, 0, 1}, {0.03, 0.3, 91, 0, 0.45f}, {0.05, 0.2, 96, 0, 0.25f}};
  return s;
}

std::shared_ptr<AudioClip> Cached(const std::string& name, Score (*score)()) {
  return AssetCache::Of().Get<AudioClip>("sound/" + name, [&] { return ScoreClip(name, score(), false); });
}

}  // namespace

std::shared_ptr<AudioClip> EffectClip(Effect effect) {
  switch (effect) {
    case Effect::Tap:
      return Cached("Tap", TapScore);
    case Effect::WheelTick:
      return Cached("Wheel tick", WheelTickScore);
    case Effect::CoinBurst:
      return Cached("Coin burst", CoinBurstScore);
    case Effect::WinJingle:
      return Cached("Win jingle", WinScore);
    case Effect::LoseSound:
      return Cached("Lose sound", LoseScore);
    case Effect::BallImpact:
      return BallImpactClip(1);
    case Effect::MoneyPickup:
      return MoneyPickupClip(0);
    case Effect::JunkPickup:
      return Cached("Junk pick-up", JunkPickupScore);
    case Effect::DeleteGate:
      return Cached("Delete gate", DeleteGateScore);
    case Effect::GiantClash:
      return Cached("Giant clash", ClashScore);
    case Effect::BaseHit:
      return Cached("Base hit", BaseHitScore);
    case Effect::CoinCount:
      return Cached("Coin count", CoinCountScore);
    case Effect::StarFill:
      return Cached("Star fill", StarFillScore);
  }
  return nullptr;
}

std::shared_ptr<AudioClip> MoneyPickupClip(int step) {
  const int k = std::clamp(step, 0, 6);
  std::string name = "Money pick-up";
  if (k > 0) {
    name += " +";
    name += std::to_string(k);
  }
  return AssetCache::Of().Get<AudioClip>("sound/" + name,
                                         [&] { return RenderScore(name, MoneyPickupScore(k), false); });
}

std::shared_ptr<AudioClip> GateClip(int factor) {
  const int shown = std::clamp(factor, 1, 12);
  const std::string name = "Gate x" + std::to_string(shown);
  return AssetCache::Of().Get<AudioClip>("sound/" + name, [&] { return ScoreClip(name, GateScore(shown), false); });
}

std::shared_ptr<AudioClip> BallImpactClip(float weightKg) {
  const Score score = ImpactScore(weightKg);
  const std::string name = "Ball impact " + std::to_string(score.notes.front().midi);
  return AssetCache::Of().Get<AudioClip>("sound/" + name, [&] { return ScoreClip(name, score, false); });
}

}  // namespace content
