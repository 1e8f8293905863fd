// NoteSynth: additive rendering of a score into a mono clip. Each harmonic
// is a rotating phasor (two multiplies a sample, renormalised now and then),
// so a 20-second piece renders in milliseconds. No dependencies beyond the
// clip type; no engine state.
#include "platform/media/NoteSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kMinEdge = 0.003f;  // seconds: the shortest attack or release

/// Smoothstep: 0 at 0, 1 at 1, flat at both ends.
double Smooth(double x) { return x * x * (3 - 2 * x); }

/// Adds one note into `out` from sample `start`, wrapping round `wrap`
/// samples when it is not 0. Envelope and damping advance by a factor per
/// sample rather than an exp() each.
void AddNote(std::vector<float>& out, size_t start, size_t wrap, const Instrument& in, const Note& note, double held,
             uint32_t& noiseState) {
  const double rate = AudioClip{}.sampleRate;
  const double attack = std::max<double>(in.attack, kMinEdge), release = std::max<double>(in.release, kMinEdge);
  const auto length = static_cast<size_t>((held + release) * rate) + 1;
  const auto attackEnd = static_cast<size_t>(attack * rate), holdEnd = static_cast<size_t>(held * rate);
  const double hertz = MidiHertz(note.midi);
  const int voices = in.detuneCents != 0 ? 2 : 1;
  // Per voice and harmonic: a phasor (re, im) turned by (cr, ci) each
  // sample, and an amplitude that the damping shrinks by `fall` each sample.
  struct Phasor {
    double re = 1, im = 0, cr = 1, ci = 0;
    float amp = 0, fall = 1;
  };
  std::array<Phasor, 8> ph{};
  for (int v = 0; v < voices; ++v)
    for (int h = 0; h < 4; ++h) {
      double f = hertz * (h + 1) * (v == 0 ? 1.0 : std::pow(2.0, in.detuneCents / 1200.0));
      double w = kTau * f / rate;
      float amp = f < rate / 2 ? in.harmonics[static_cast<size_t>(h)] : 0.0f;  // nothing above Nyquist
      ph[static_cast<size_t>(v * 4 + h)] = {1,           0,   std::cos(w),
                                            std::sin(w), amp, static_cast<float>(std::exp(-in.damping * h / rate))};
    }
  const float voiceGain = note.velocity / static_cast<float>(voices);
  const double decayStep = in.decay > 0 ? std::exp(-1.0 / (in.decay * rate)) : 1.0;
  double decayed = 1;  // falls from 1 towards 0 after the attack
  double dropPhase = 0, drop = in.pitchDrop, dropStep = std::exp(-1.0 / (0.04 * rate));
  float lastNoise = 0;
  for (size_t i = 0; i < length; ++i) {
    double level;
    if (i < attackEnd) {
      level = Smooth(static_cast<double>(i) / static_cast<double>(attackEnd));
    } else {
      level = in.sustain + (1 - in.sustain) * decayed;
      decayed *= decayStep;
    }
    if (i > holdEnd) level *= 1 - Smooth(std::min(1.0, static_cast<double>(i - holdEnd) / (release * rate)));
    float tone = 0;
    if (in.pitchDrop > 0) {
      // A falling pitch: plain phase accumulation, only for short drum notes.
      tone = static_cast<float>(std::sin(dropPhase));
      dropPhase += kTau * hertz * (1 + drop) / rate;
      drop *= dropStep;
    } else {
      for (int k = 0; k < voices * 4; ++k) {
        Phasor& p = ph[static_cast<size_t>(k)];
        if (p.amp == 0) continue;
        tone += p.amp * static_cast<float>(p.im);
        p.amp *= p.fall;
        const double re = p.re * p.cr - p.im * p.ci;
        p.im = p.re * p.ci + p.im * p.cr;
        p.re = re;
        if ((i & 1023) == 1023) {  // keep the phasor on the unit circle
          const double m = 1 / std::sqrt(p.re * p.re + p.im * p.im);
          p.re *= m;
          p.im *= m;
        }
      }
    }
    float sample = tone * (1 - in.noise);
    if (in.noise > 0) {
      noiseState ^= noiseState << 13;
      noiseState ^= noiseState >> 17;
      noiseState ^= noiseState << 5;
      float white = static_cast<float>(noiseState >> 8) * (2.0f / 16777216.0f) - 1.0f;
      sample += in.noise * 0.5f * (white - lastNoise);  // a first difference: bright, hiss-like
      lastNoise = white;
    }
    size_t at = start + i;
    if (wrap)
      at %= wrap;
    else if (at >= out.size())
      break;
    out[at] += sample * static_cast<float>(level) * voiceGain;
  }
}

}  // namespace

float MidiHertz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

namespace {

/// A score's making in shares: notes in score order, each share stopping once
/// it has rendered kShareWork phasor-samples, then the level set in a last
/// share. The same notes in the same order as a making at once, so the clip
/// is the same whichever way it is made.
struct ScoreMaking {
  Score score;
  bool loop = false;
  double secondsPerBeat = 0.5;
  size_t total = 0;
  size_t next = 0;  // the first note not yet rendered
  bool started = false;
  uint32_t noise = 0x9e3779b9u;

  bool Share(AudioClip& clip) {
    if (!started) {
      clip.samples.assign(total, 0.0f);
      started = true;
      if (total == 0) return true;
    }
    const double rate = clip.sampleRate;
    size_t work = 0;
    while (next < score.notes.size()) {
      const Note& n = score.notes[next];
      if (n.instrument < 0 || static_cast<size_t>(n.instrument) >= score.instruments.size()) {
        ++next;
        continue;
      }
      const Instrument& in = score.instruments[static_cast<size_t>(n.instrument)];
      const double held = n.beats * secondsPerBeat;
      const int voices = in.detuneCents != 0 ? 2 : 1;
      const size_t cost = static_cast<size_t>((held + std::max<double>(in.release, kMinEdge)) * rate) *
                          static_cast<size_t>(voices * 4 + 1);
      // A note goes whole into one share: one that would pass the budget
      // waits for the next share, unless it is the share's first.
      if (work > 0 && work + cost > kShareWork) return false;
      const auto begin = static_cast<size_t>(std::llround(std::max(0.0, n.beat) * secondsPerBeat * rate));
      AddNote(clip.samples, loop ? begin % total : begin, loop ? total : 0, in, n, held, noise);
      work += cost;
      ++next;
    }
    if (work > kShareWork / 2) return false;  // the level pass in a share of its own
    float loudest = 0;
    for (float v : clip.samples) loudest = std::max(loudest, std::fabs(v));
    if (loudest > 0) {
      const float scale = std::clamp(score.peak, 0.0f, 1.0f) / loudest;
      for (float& v : clip.samples) v *= scale;
    }
    return true;
  }
};

}  // namespace

std::shared_ptr<AudioClip> ScoreClip(std::string name, const Score& score, bool loop) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  auto making = std::make_shared<ScoreMaking>();
  making->score = score;
  making->loop = loop;
  const double rate = clip->sampleRate;
  making->secondsPerBeat = 60.0 / std::max(1.0, score.bpm);
  const auto loopLength = static_cast<size_t>(std::llround(score.lengthBeats * making->secondsPerBeat * rate));
  size_t total = loopLength;
  if (!loop)
    for (const Note& n : score.notes) {
      if (n.instrument < 0 || static_cast<size_t>(n.instrument) >= score.instruments.size()) continue;
      double end = (n.beat + n.beats) * making->secondsPerBeat +
                   std::max<double>(score.instruments[static_cast<size_t>(n.instrument)].release, kMinEdge);
      total = std::max(total, static_cast<size_t>(end * rate) + 2);
    }
  making->total = total;
  clip->maker = [making](AudioClip& c) { return making->Share(c); };
  return clip;
}

std::shared_ptr<AudioClip> RenderScore(std::string name, const Score& score, bool loop) {
  auto clip = ScoreClip(std::move(name), score, loop);
  clip->MakeAll();
  return clip;
}

}  // namespace platform
