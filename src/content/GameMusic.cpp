// GameMusic: the menu and level loops, written as chord progressions with a
// bass line, a pad and a melody (the level's with soft drums), rendered by
// platform's NoteSynth as seamless loops. Our own compositions. Cached in
// the World's AssetCache; main thread.
#include "content/GameMusic.h"

#include <array>
#include <initializer_list>
#include <string>

#include "content/MusicNotes.h"
#include "content/SceneNames.h"
#include "platform/media/AssetCache.h"

namespace content {

using namespace platform;

namespace {

using namespace notes;

// The drums' pitches: the kick's thump, the snare's body and the hat's hiss.
constexpr int kKickPitch = G1;
constexpr int kSnarePitch = G3;
constexpr int kHatPitch = Gb6;

/// A melody note within a bar: beat offset, length in beats, MIDI pitch.
struct Tune {
  // Both are in beats, with at counted from the start of the bar, so a tune keeps its shape when
  // the tempo or the bar it is placed in changes.
  double at, beats;
  int midi;
};

// Takes the instrument first, but the note's braces list the pitch before the instrument. Both are
// ints, so swapping them would still compile and play the wrong sound.
void Add(Score& s, int instrument, double beat, double beats, int midi, float velocity) {
  s.notes.push_back({beat, beats, midi, instrument, velocity});
}

// Each chord tone gets the full velocity rather than a share of it, so a chord adds up louder than
// a single note; the pads therefore use low values.
void AddChord(Score& s, int instrument, double beat, double beats, std::initializer_list<int> midi, float velocity) {
  for (int m : midi) Add(s, instrument, beat, beats, m, velocity);
}

// Turns bar offsets into beats of the whole piece: with barStart 28, a note at 2 lands on beat 30.
void AddMelody(Score& s, int instrument, double barStart, std::initializer_list<Tune> tune, float velocity) {
  for (const Tune& t : tune) Add(s, instrument, barStart + t.at, t.beats, t.midi, velocity);
}

// Instruments, shared by both pieces.
Instrument Pad() {
  Instrument i;
  i.harmonics = {1, 0.22f, 0.06f, 0};
  i.attack = 0.3f;
  i.release = 0.7f;
  // Cents are hundredths of a semitone, so 7 shifts the frequency by only about 0.4 percent.
  i.detuneCents = 7;
  return i;
}

Instrument Bass() {
  Instrument i;
  i.harmonics = {1, 0.4f, 0.12f, 0.04f};
  i.attack = 0.01f;
  i.decay = 0.45f;
  i.sustain = 0.45f;
  i.release = 0.1f;
  i.damping = 3;
  return i;
}

Instrument Bell() {
  Instrument i;
  i.harmonics = {1, 0.45f, 0.18f, 0.08f};
  i.attack = 0.008f;
  i.decay = 0.35f;
  i.sustain = 0.2f;
  i.release = 0.25f;
  i.damping = 3.5f;
  return i;
}

Instrument Pluck() {
  Instrument i;
  i.harmonics = {1, 0.3f, 0.1f, 0};
  i.attack = 0.005f;
  i.decay = 0.14f;
  // With no sustain level the note dies away by its decay however long it is held, so even the
  // 2-beat notes of the level's lead sound short.
  i.sustain = 0;
  i.release = 0.1f;
  i.damping = 5;
  return i;
}

Instrument Kick() {
  Instrument i;
  i.attack = 0.003f;
  i.decay = 0.11f;
  i.sustain = 0;
  i.release = 0.06f;
  i.pitchDrop = 2.5f;
  return i;
}

Instrument Hat() {
  Instrument i;
  i.attack = 0.002f;
  i.decay = 0.025f;
  i.sustain = 0;
  i.release = 0.02f;
  i.noise = 1;
  return i;
}

Instrument Snare() {
  Instrument i;
  i.harmonics = {1, 0.3f, 0, 0};
  i.attack = 0.002f;
  i.decay = 0.07f;
  i.sustain = 0;
  i.release = 0.05f;
  i.noise = 0.75f;
  return i;
}

}  // namespace

Score MenuScore() {
  // F major at an easy walk: F Am Bb C | F Dm Gm C, the last bar leading
  // back into the first.
  Score s;
  s.bpm = 92;
  s.lengthBeats = 32;
  s.peak = 0.32f;
  s.instruments = {Pad(), Bass(), Bell(), Pluck()};
  enum { kPad, kBass, kBell, kPluck };
  struct Bar {
    std::array<int, 3> pad;
    int root;  // the bass note
    std::array<int, 4> arp;
  };
  const std::array<Bar, 8> bars = {{
      {{A3, C4, F4}, F2, {F3, A3, C4, F4}},
      {{A3, C4, E4}, A2, {A3, C4, E4, A4}},
      {{Bb3, D4, F4}, Bb2, {Bb3, D4, F4, Bb4}},
      {{G3, C4, E4}, C3, {G3, C4, E4, G4}},
      {{A3, C4, F4}, F2, {F3, A3, C4, F4}},
      {{A3, D4, F4}, D3, {A3, D4, F4, A4}},
      {{G3, Bb3, D4}, G2, {G3, Bb3, D4, G4}},
      {{G3, C4, E4}, C3, {G3, Bb3, E4, G4}},
  }};
  for (size_t b = 0; b < bars.size(); ++b) {
    const double at = 4.0 * static_cast<double>(b);
    const Bar& bar = bars[b];
    AddChord(s, kPad, at, 3.8, {bar.pad[0], bar.pad[1], bar.pad[2]}, 0.3f);
    Add(s, kBass, at, 1.4, bar.root, 0.75f);
    Add(s, kBass, at + 1.5, 0.45, bar.root, 0.5f);
    Add(s, kBass, at + 2, 1.8, bar.root + 7, 0.6f);
    // A soft rising arpeggio in eighths under the tune.
    constexpr std::array<size_t, 8> kPattern = {0, 1, 2, 1, 3, 1, 2, 1};
    for (size_t e = 0; e < kPattern.size(); ++e)
      Add(s, kPluck, at + 0.5 * static_cast<double>(e), 0.45, bar.arp[kPattern[e]], e % 2 == 0 ? 0.2f : 0.14f);
  }
  const float v = 0.55f;
  AddMelody(s, kBell, 0, {{0, 1, A4}, {1, 1, C5}, {2, 1.5, F5}, {3.5, 0.5, E5}}, v);
  AddMelody(s, kBell, 4, {{0, 1, E5}, {1, 0.5, C5}, {1.5, 0.5, A4}, {2, 2, C5}}, v);
  AddMelody(s, kBell, 8, {{0, 1, D5}, {1, 1, F5}, {2, 1, D5}, {3, 1, Bb4}}, v);
  AddMelody(s, kBell, 12, {{0, 1.5, C5}, {1.5, 0.5, Bb4}, {2, 2, G4}}, v);
  AddMelody(s, kBell, 16, {{0, 1, A4}, {1, 1, C5}, {2, 1.5, F5}, {3.5, 0.5, G5}}, v);
  AddMelody(s, kBell, 20, {{0, 1, A5}, {1, 0.5, G5}, {1.5, 0.5, F5}, {2, 2, D5}}, v);
  AddMelody(s, kBell, 24, {{0, 1, Bb4}, {1, 1, D5}, {2, 1, C5}, {3, 1, Bb4}}, v);
  AddMelody(s, kBell, 28, {{0, 2, C5}, {2, 1, Bb4}, {3, 1, G4}}, v);
  return s;
}

Score LevelScore() {
  // C major on the move: C G Am F | C G F G, a driving bass in eighths and
  // a light kit (kick, snare on the back beats, hats on the off-beats).
  Score s;
  s.bpm = 116;
  s.lengthBeats = 32;
  s.peak = 0.34f;
  s.instruments = {Pad(), Bass(), Pluck(), Kick(), Hat(), Snare()};
  enum { kPad, kBass, kLead, kKick, kHat, kSnare };
  struct Bar {
    std::array<int, 3> pad;
    int root;
  };
  const std::array<Bar, 8> bars = {{
      {{C4, E4, G4}, C2},
      {{B3, D4, G4}, G2},
      {{C4, E4, A4}, A2},
      {{C4, F4, A4}, F2},
      {{C4, E4, G4}, C2},
      {{B3, D4, G4}, G2},
      {{C4, F4, A4}, F2},
      {{B3, D4, G4}, G2},
  }};
  for (size_t b = 0; b < bars.size(); ++b) {
    const double at = 4.0 * static_cast<double>(b);
    const Bar& bar = bars[b];
    AddChord(s, kPad, at, 3.8, {bar.pad[0], bar.pad[1], bar.pad[2]}, 0.2f);
    for (int e = 0; e < 8; ++e) Add(s, kBass, at + 0.5 * e, 0.4, bar.root + (e % 2 == 1 ? 12 : 0), 0.55f);
    Add(s, kKick, at, 0.25, kKickPitch, 0.9f);
    Add(s, kKick, at + 2, 0.25, kKickPitch, 0.9f);
    if (b % 4 == 3) Add(s, kKick, at + 2.5, 0.25, kKickPitch, 0.6f);
    Add(s, kSnare, at + 1, 0.2, kSnarePitch, 0.45f);
    Add(s, kSnare, at + 3, 0.2, kSnarePitch, 0.45f);
    for (int e = 0; e < 4; ++e) Add(s, kHat, at + e + 0.5, 0.1, kHatPitch, 0.22f);
  }
  const float v = 0.6f;
  AddMelody(s, kLead, 0, {{0, 0.75, C5}, {0.75, 0.75, E5}, {1.5, 0.5, G5}, {2, 1, E5}, {3, 0.5, D5}, {3.5, 0.5, C5}},
            v);
  AddMelody(s, kLead, 4, {{0, 1.5, D5}, {1.5, 0.5, B4}, {2, 1, G4}, {3, 1, B4}}, v);
  AddMelody(s, kLead, 8, {{0, 0.75, C5}, {0.75, 0.75, E5}, {1.5, 0.5, A5}, {2, 1, G5}, {3, 0.5, E5}, {3.5, 0.5, D5}},
            v);
  AddMelody(s, kLead, 12, {{0, 1.5, F5}, {1.5, 0.5, E5}, {2, 2, C5}}, v);
  AddMelody(s, kLead, 16, {{0, 0.75, C5}, {0.75, 0.75, E5}, {1.5, 0.5, G5}, {2, 1, E5}, {3, 0.5, D5}, {3.5, 0.5, C5}},
            v);
  AddMelody(s, kLead, 20, {{0, 1.5, D5}, {1.5, 0.5, G5}, {2, 1, G5}, {3, 1, F5}}, v);
  AddMelody(s, kLead, 24, {{0, 0.75, E5}, {0.75, 0.75, F5}, {1.5, 0.5, E5}, {2, 1, D5}, {3, 1, C5}}, v);
  AddMelody(s, kLead, 28, {{0, 2, D5}, {2, 1, B4}, {3, 0.5, D5}, {3.5, 0.5, B4}}, v);
  return s;
}

std::shared_ptr<AudioClip> MusicClip(MusicTrack track) {
  switch (track) {
    case MusicTrack::Menu:
      return AssetCache::Of().Get<AudioClip>("music/menu", [] { return ScoreClip("Menu music", MenuScore(), true); });
    case MusicTrack::Level:
      return AssetCache::Of().Get<AudioClip>("music/level",
                                             [] { return ScoreClip("Level music", LevelScore(), true); });
    case MusicTrack::None:
      break;
  }
  return nullptr;
}

MusicTrack MusicForScene(const std::string& sceneName) {
  if (sceneName == kGameScene || sceneName == kBattleScene) return MusicTrack::Level;
  return MusicTrack::Menu;
}

}  // namespace content
