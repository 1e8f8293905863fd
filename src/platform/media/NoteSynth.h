// NoteSynth: renders a score (notes played on simple additive instruments)
// into an AudioClip, the way the game makes its music and jingles in code.
// A looping score is rendered around a circle: a note still sounding at the
// end of the loop goes on at its start, so the clip repeats without a seam.
// Pure computation, no engine state; deterministic for a given score.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"

namespace platform {

/// How a note sounds: a few harmonics under one envelope.
struct Instrument {
  /// Amplitudes of the 1st to 4th harmonics.
  std::array<float, 4> harmonics{1, 0, 0, 0};
  /// Seconds to full level (at least 3 ms, so that no note starts with a click).
  float attack = 0.01f;
  /// Seconds for the level to fall by 1/e towards `sustain` after the attack; 0 holds it.
  float decay = 0;
  /// Level held after the decay, 0..1.
  float sustain = 1;
  /// Seconds of fade to silence after the note's length (at least 3 ms).
  float release = 0.08f;
  /// Upper harmonics die away this much faster than the fundamental, per
  /// harmonic number and second: a pluck's brightness fading.
  float damping = 0;
  /// A second voice this many cents above, mixed in equally: a gentle chorus.
  float detuneCents = 0;
  /// Share of white noise (hats and shakers), 0..1; the rest is the harmonics.
  float noise = 0;
  /// A pitch that starts this many times higher and falls to the note's
  /// within ~40 ms (a soft kick drum). 0: none.
  float pitchDrop = 0;
};

/// One note: when, how long (in beats), which pitch, which instrument.
struct Note {
  double beat = 0;
  double beats = 1;
  int midi = 69;  ///< 69 = A4, 440 Hz
  int instrument = 0;
  float velocity = 1;  ///< 0..1
};

struct Score {
  double bpm = 120;
  /// The clip's length in beats; notes past it wrap round (loop) or extend it.
  double lengthBeats = 16;
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  /// The loudest sample of the rendered clip, 0..1.
  float peak = 0.5f;
};

/// Hertz of a MIDI note number.
float MidiHertz(int midi);

/// Phasor-samples (a sample of one harmonic of one voice) that one share of a
/// clip's making renders at most (a longer note has a share of its own):
/// about 2 ms on a 2020s desktop core, so that a
/// piece of music made while it is first played never stalls a frame by
/// more than a few milliseconds (docs/benchmarks.md, "Sound").
inline constexpr size_t kShareWork = 1'200'000;

/// The score as a clip. `loop`: exactly lengthBeats long, wrapped round so
/// that its end runs on into its start; otherwise long enough for every
/// note's release.
std::shared_ptr<AudioClip> RenderScore(std::string name, const Score& score, bool loop);
/// The same clip, made when it is first played: it carries its maker
/// (AudioClip::maker), one share of kShareWork at a time, and its samples are
/// the same as RenderScore's once made.
std::shared_ptr<AudioClip> ScoreClip(std::string name, const Score& score, bool loop);

}  // namespace platform
