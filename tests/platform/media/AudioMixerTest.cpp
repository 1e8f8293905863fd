// The mixer's volume rules, the glide of a gain change, a device's lead, the
// seamless loops that NoteSynth renders, and a clip made when first played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/World.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/AudioSource.h"
#include "platform/media/NoteSynth.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

/// Records what the mixer queues; `lead` plays the part of a device's.
struct Sink : AudioOutput {
  std::vector<float>* played;
  size_t lead = 0;
  explicit Sink(std::vector<float>* p, size_t l = 0) : played(p), lead(l) {}
  void Queue(const float* samples, size_t count) override { played->insert(played->end(), samples, samples + count); }
  size_t QueuedSamples() const override { return 0; }
  size_t LeadSamples() const override { return lead; }
};

/// A clip that holds one level, so that what is mixed is the gain itself.
std::shared_ptr<AudioClip> Level(float level, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), level);
  return clip;
}

struct Mixing : ::testing::Test {
  testing_support::TestWorld tw;
  std::vector<float> played;
  AudioMixer& mixer = World::Get().Service<AudioMixer>();
  Mixing() { mixer.SetOutput(std::make_unique<Sink>(&played)); }

  AudioSource& Source(AudioKind kind, float volume) {
    auto& s = CreateObject("Speaker").Add<AudioSource>();
    s.clip = Level(0.5f, 1);
    s.kind = kind;
    s.volume = volume;
    s.loop = true;
    return s;
  }
};

TEST_F(Mixing, GainIsTheSourceVolumeTimesTheVolumeOfItsKind) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    AudioKind kind;
    float source, effects, music, gain;
  };
  const Case cases[] = {
      {AudioKind::Effects, 1, 0.5f, 1, 0.5f},   {AudioKind::Effects, 0.5f, 0.5f, 0, 0.25f},
      {AudioKind::Music, 0.8f, 1, 0.25f, 0.2f}, {AudioKind::Music, 1, 1, 0, 0},      // a saved 0 silences
      {AudioKind::Effects, 1, 0, 1, 0},         {AudioKind::Effects, 1, nan, 1, 0},  // a broken setting too
      {AudioKind::Music, 2, 1, 0.5f, 0.5f},                                          // volumes hold to 0..1
  };
  for (const Case& c : cases) {
    mixer.Volume(AudioKind::Effects, c.effects);
    mixer.Volume(AudioKind::Music, c.music);
    AudioSource& s = Source(c.kind, c.source);
    s.Play();
    played.clear();
    tw.StepFrames(1);
    ASSERT_FALSE(played.empty());
    for (float v : played) ASSERT_NEAR(v, 0.5f * c.gain, 1e-6f) << c.source << " x " << c.effects << "/" << c.music;
    s.Stop();
  }
}

TEST_F(Mixing, AVolumeChangeGlidesInsteadOfJumping) {
  AudioSource& s = Source(AudioKind::Music, 1);
  s.Play();
  tw.StepFrames(2);
  played.clear();
  mixer.Volume(AudioKind::Music, 0);  // a slider dragged to the left in one frame
  tw.StepFrames(1);
  ASSERT_GT(played.size(), AudioMixer::kGainGlide);
  float biggestStep = 0.5f - played.front();
  for (size_t i = 1; i < played.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(played[i] - played[i - 1]));
  EXPECT_LE(biggestStep, 0.5f / AudioMixer::kGainGlide + 1e-5f);
  EXPECT_FLOAT_EQ(played[AudioMixer::kGainGlide - 1], 0);
  EXPECT_FLOAT_EQ(played.back(), 0);
}

TEST_F(Mixing, ADeviceIsKeptItsLeadWhateverTheFrameLength) {
  mixer.SetOutput(std::make_unique<Sink>(&played, 3000));
  tw.StepFrames(1);
  EXPECT_EQ(played.size(), 3000u);  // an empty device gets its whole lead at once
}

TEST(NoteSynth, ALoopRunsOnAcrossItsEndWithoutASeam) {
  // A long ringing note over the loop's end: a render that cut it there would
  // jump from its level to silence at the seam.
  Score score;
  score.bpm = 120;
  score.lengthBeats = 4;
  Instrument bell;
  bell.harmonics = {1, 0.3f, 0, 0};
  bell.release = 0.5f;
  score.instruments = {bell};
  score.notes = {{3, 1.5, 69, 0, 1}, {1, 1, 76, 0, 0.6f}};
  auto clip = RenderScore("loop", score, true);
  const std::vector<float>& s = clip->samples;
  ASSERT_EQ(s.size(), 2u * 44100u);  // four beats at 120 bpm, exactly
  float inside = 0;
  for (size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), inside);
  float start = 0;  // the ringing note's tail, heard at the start
  for (size_t i = 0; i < 1000; ++i) start = std::max(start, std::fabs(s[i]));
  EXPECT_GT(start, 0.1f);
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  EXPECT_NEAR(loudest, score.peak, 1e-5f);
}

std::set<std::string> FilesUnder(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) names.insert(e.path().string());
  return names;
}

TEST_F(Mixing, AClipIsMadeWhenFirstPlayedAShareAFrameOnlyInMemory) {
  // Long notes on a rich instrument: more than one share's work.
  Score score;
  score.bpm = 60;
  score.lengthBeats = 8;
  Instrument organ;
  organ.harmonics = {1, 0.5f, 0.25f, 0.1f};
  organ.detuneCents = 5;
  score.instruments = {organ};
  for (int i = 0; i < 8; ++i) score.notes.push_back({static_cast<double>(i), 2, 60 + i, 0, 0.8f});
  const std::set<std::string> filesBefore = FilesUnder(tw.dataDir());

  auto clip = ScoreClip("piece", score, true);
  tw.StepFrames(3);
  EXPECT_FALSE(clip->ready());  // nothing is made before it plays
  EXPECT_TRUE(clip->samples.empty());

  auto& source = CreateObject("Speaker").Add<AudioSource>();
  source.clip = clip;
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  int frames = 0;
  while (!clip->ready() && frames < 600) {
    played.clear();
    tw.StepFrames(1);
    ++frames;
    if (!clip->ready()) {
      EXPECT_EQ(source.time(), 0.0f);  // waits at its start, silent
      EXPECT_TRUE(std::all_of(played.begin(), played.end(), [](float v) { return v == 0; }));
    }
  }
  EXPECT_GT(frames, 1);  // split across frames, not made in one
  EXPECT_LT(frames, 600);
  EXPECT_EQ(clip->samples, RenderScore("piece", score, true)->samples);  // the same sound as made at once
  tw.StepFrames(2);
  EXPECT_GT(source.time(), 0.0f);
  EXPECT_EQ(FilesUnder(tw.dataDir()), filesBefore);  // never written out
}

}  // namespace
