// What the game's scenes play, heard through the mixer: each scene's music
// and its seamless loop, the change of music between scenes, and the sounds
// of the game's events: the menus', the pick-ups', the battle's, the outcome's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <vector>

#include "content/GameAudio.h"
#include "content/GameMusic.h"
#include "content/PickupSounds.h"
#include "content/Scenes.h"
#include "content/SoundEffects.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/World.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioMixer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/PlayerData.h"
#include "rewards/SpinWheel.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct Sink : AudioOutput {
  std::vector<float>* played;
  explicit Sink(std::vector<float>* p) : played(p) {}
  void Queue(const float* samples, size_t count) override { played->insert(played->end(), samples, samples + count); }
  size_t QueuedSamples() const override { return 0; }
};

class SceneSounds : public ::testing::Test {
 protected:
  SceneSounds() {
    content::RegisterScenes(tw.world());
    mixer.SetOutput(std::make_unique<Sink>(&played));
  }
  /// The clips the mixer is playing now, by name, each heard (gain above 0).
  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const AudioSource* s : mixer.playing())
      if (s->clip && mixer.GainOf(*s) > 0) names.push_back(s->clip->name);
    return names;
  }
  bool Hears(const std::string& name) const {
    auto heard = Heard();
    return std::find(heard.begin(), heard.end(), name) != heard.end();
  }

  testing_support::TestWorld tw;
  AudioMixer& mixer = World::Get().Service<AudioMixer>();
  std::vector<float> played;
};

TEST_F(SceneSounds, MusicLoopsWithoutASeamAndChangesBetweenScenesWithoutAGap) {
  // Each piece's end runs on into its start: the step across the seam is no
  // bigger than the steps beside it.
  for (content::MusicTrack track : {content::MusicTrack::Menu, content::MusicTrack::Level}) {
    auto clip = content::MusicClip(track);
    ASSERT_TRUE(clip);
    const std::vector<float>& s = clip->MakeAll().samples;
    ASSERT_GT(clip->length(), 10.0f);
    float beside = 0;
    for (size_t i = 1; i < 400; ++i)
      beside = std::max({beside, std::fabs(s[i] - s[i - 1]), std::fabs(s[s.size() - i] - s[s.size() - i - 1])});
    EXPECT_LE(std::fabs(s.front() - s.back()), 1.5f * beside) << clip->name;
  }

  tw.LoadScene("HomeScreen");
  tw.StepSeconds(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"Menu music"});
  // The menus share one piece: another menu scene leaves it playing on.
  const AudioSource* menu = mixer.playing().front();
  const float before = menu->time();
  EXPECT_GT(before, 0.2f);  // made within the first second, and playing
  tw.LoadScene("SkinSelection");
  tw.StepFrames(2);
  EXPECT_EQ(mixer.playing().front(), menu);
  EXPECT_GT(menu->time(), before);

  // Into a level: the level's piece comes in as the menus' goes, with no
  // silence and no jump in between, and then plays alone.
  played.clear();
  tw.LoadScene("Game");
  tw.StepSeconds(1.5);
  EXPECT_EQ(Heard(), std::vector<std::string>{"Level music"});
  float quietest = 1, biggestStep = 0;
  for (size_t at = 0; at + 441 <= played.size(); at += 441) {
    float rms = 0;
    for (size_t i = at; i < at + 441; ++i) rms += played[i] * played[i];
    quietest = std::min(quietest, std::sqrt(rms / 441));
  }
  for (size_t i = 1; i < played.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(played[i] - played[i - 1]));
  EXPECT_GT(quietest, 0.01f);    // no 10 ms without music
  EXPECT_LT(biggestStep, 0.2f);  // no click
}

TEST_F(SceneSounds, TheDeskIsHeldByTheWorldWhileAwake) {
  // The battle's crowd reaches the desk through the World, so the place must
  // follow the desk's life: none before it, none while asleep or gone.
  EXPECT_EQ(content::GameAudio::Awake(), nullptr);
  content::GameAudio& desk = content::GameAudio::Ensure();
  EXPECT_EQ(content::GameAudio::Awake(), &desk);
  desk.gameObject().SetActive(false);
  EXPECT_EQ(content::GameAudio::Awake(), nullptr);
  desk.gameObject().SetActive(true);
  EXPECT_EQ(content::GameAudio::Awake(), &desk);
  World::Get().Destroy(desk.gameObject());
  EXPECT_EQ(content::GameAudio::Awake(), nullptr);
  EXPECT_NE(&content::GameAudio::Ensure(), nullptr);
  EXPECT_NE(content::GameAudio::Awake(), nullptr);
}

TEST_F(SceneSounds, EventsPlayTheirSounds) {
  tw.LoadScene("HomeScreen");
  tw.StepSeconds(0.5);
  ASSERT_FALSE(Hears("Tap"));
  // Every button taps, however it is clicked.
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/SpinButton"));
  tw.StepFrames(1);
  EXPECT_TRUE(Hears("Tap"));

  // Coins that come in burst; coins spent do not.
  tw.StepSeconds(1);
  PlayerData::Coins(500);
  tw.StepFrames(1);
  EXPECT_TRUE(Hears("Coin burst"));
  tw.StepSeconds(1);
  PlayerData::Coins(100);
  tw.StepFrames(1);
  EXPECT_FALSE(Hears("Coin burst"));

  // The wheel ticks while it turns and falls silent when it stops.
  PlayerData::Spins(1);
  tw.LoadScene("Spin");
  tw.StepSeconds(0.5);
  auto* wheel = World::Get().FindFirst<SpinWheel>();
  ASSERT_TRUE(wheel);
  wheel->Spin();
  int ticking = 0;
  for (int f = 0; f < 60; ++f) {
    tw.StepFrames(1);
    ticking += Hears("Wheel tick");
  }
  EXPECT_GT(ticking, 10);
  tw.StepSeconds(5);
  ASSERT_FALSE(wheel->spinning);
  tw.StepSeconds(0.2);
  EXPECT_FALSE(Hears("Wheel tick"));

  // A level's outcome: the jingle for a win, the lose sound for a loss.
  for (RunOutcome outcome : {RunOutcome::Won, RunOutcome::Lost}) {
    tw.LoadScene("Game");
    tw.StepSeconds(0.5);
    GameManager::SettleOutcome(outcome);
    tw.StepFrames(1);
    EXPECT_EQ(Hears("Win jingle"), outcome == RunOutcome::Won);
    EXPECT_EQ(Hears("Lose sound"), outcome == RunOutcome::Lost);
    tw.StepSeconds(3);  // the sound ends
  }
}

}  // namespace

namespace {

/// The share of a clip's energy above `hertz`, from its spectrum (a radix-2 FFT of the clip, zero-padded).
double EnergyAbove(const AudioClip& clip, double hertz) {
  size_t n = 1;
  while (n < clip.samples.size()) n <<= 1;
  std::vector<std::complex<double>> x(n);
  for (size_t i = 0; i < clip.samples.size(); ++i) x[i] = clip.samples[i];
  for (size_t i = 1, j = 0; i < n; ++i) {  // bit-reversed order
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
        x[i + k] = a + b, x[i + k + len / 2] = a - b;
      }
    }
  }
  double above = 0, all = 0;
  for (size_t k = 1; k < n / 2; ++k) {
    const double e = std::norm(x[k]);
    all += e;
    if (static_cast<double>(k) * clip.sampleRate / static_cast<double>(n) > hertz) above += e;
  }
  return all > 0 ? above / all : 0;
}

// Money sparkles: a good share of its cue lies above 4 kHz, at every step of its climb, where the junk cue is dull.
TEST(PickupCues, MoneySparklesAboveFourKilohertzAndJunkStaysDull) {
  testing_support::TestWorld tw;
  for (int step = 0; step <= 6; ++step) EXPECT_GE(EnergyAbove(*content::MoneyPickupClip(step), 4000), 0.10) << step;
  EXPECT_LT(EnergyAbove(*content::EffectClip(content::Effect::JunkPickup), 4000), 0.05);
}

// The level's moments a player cares about each sound: money taken and a
// poor pick-up, a giant through a gate (the higher the more giants it makes),
// one lost to the delete gate, giants meeting, a hit on the enemy base.
TEST_F(SceneSounds, TheLevelsPickUpsAndTheBattlesMomentsPlayTheirSounds) {
  tw.LoadScene("Game");
  tw.StepSeconds(0.5);
  auto& player = *FindFirst<PlayerBehaviorController>();
  player.moneyCollect();
  tw.StepFrames(1);
  EXPECT_TRUE(Hears("Money pick-up"));
  tw.StepSeconds(0.5);
  player.moneyLose();
  tw.StepFrames(1);
  EXPECT_TRUE(Hears("Junk pick-up"));
  // The decorative ball beside the track knocks on its case twice a second all through the level:
  // it sits well under the cues, at a third of a pick-up's loudness at most.
  auto loudest = [&](const AudioSource& source) {
    float peak = 0;
    for (float v : source.clip->MakeAll().samples) peak = std::max(peak, std::fabs(v));
    return peak * mixer.GainOf(source);
  };
  const AudioSource* ball = nullptr;
  for (AudioSource* source : World::Get().FindAll<AudioSource>())
    if (source->clip && source->clip->name.rfind("Ball impact", 0) == 0) ball = source;
  ASSERT_NE(ball, nullptr);
  EXPECT_LE(loudest(*ball), loudest(*player.Get<content::PickupSounds>()->gain) / 3);

  // Money in quick succession climbs a semitone a pick-up, up to six; after a pause it starts again at the bottom.
  tw.StepSeconds(1);
  std::vector<std::string> climb;
  for (int i = 0; i < 8; ++i) {
    player.moneyCollect();
    tw.StepFrames(1);
    climb.push_back(player.Get<content::PickupSounds>()->gain->clip->name);
    tw.StepSeconds(0.3);
  }
  EXPECT_EQ(climb,
            (std::vector<std::string>{"Money pick-up", "Money pick-up +1", "Money pick-up +2", "Money pick-up +3",
                                      "Money pick-up +4", "Money pick-up +5", "Money pick-up +6", "Money pick-up +6"}));
  tw.StepSeconds(0.6);
  player.moneyCollect();
  tw.StepFrames(1);
  EXPECT_TRUE(Hears("Money pick-up"));

  // The battle on its own, the cannon firing while the screen is held.
  tw.LoadScene("Battle");
  tw.StepFrames(1);  // the gates draw their factors
  std::set<std::string> gates;
  for (auto* gate : World::Get().FindAll<multiplaier>())
    if (!gate->canDelete) gates.insert("Gate x" + std::to_string(gate->numberToMul + 1));
  tw.Hold(0.5f);
  std::set<std::string> heard;
  int clashesAtOnce = 0;
  for (int f = 0; f < 60 * 40; ++f) {
    tw.StepFrames(1);
    int clashes = 0;
    for (const std::string& name : Heard()) heard.insert(name), clashes += name == "Giant clash";
    clashesAtOnce = std::max(clashesAtOnce, clashes);
  }
  for (const std::string& name : gates) EXPECT_TRUE(heard.count(name)) << name;
  for (const char* name : {"Delete gate", "Giant clash", "Base hit"}) EXPECT_TRUE(heard.count(name)) << name;
  EXPECT_LE(clashesAtOnce, 2);  // a crowd's hits are spaced, not piled up

  // The run a gate's notes make ends higher the more giants it makes: its last note has more zero crossings.
  auto crossingsAtTheEnd = [](int factor) {
    const std::vector<float>& s = content::GateClip(factor)->MakeAll().samples;
    int n = 0;
    for (size_t i = s.size() * 2 / 3; i + 1 < s.size(); ++i) n += (s[i] < 0) != (s[i + 1] < 0);
    return n;
  };
  EXPECT_GT(crossingsAtTheEnd(9), crossingsAtTheEnd(3));
}

}  // namespace
