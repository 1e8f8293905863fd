// The end of a run on the real "Game" scene: what the result panel shows and
// pays, and what the store keeps, for short scripted sessions. Events the
// battle and the walk raise (a hit on the enemy base, an enemy at the cannon,
// the character going broke) are raised at fixed times, so each case tells
// its own story whatever the giants happen to do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayerBehaviorController.h"
#include "gameplay/battle/AnemySpawner.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;

enum class Happening {
  BaseHit,        // a player giant reaches the enemy base
  EnemyAtCannon,  // an enemy giant reaches the cannon
  Broke,          // poor pick-ups take the character's points below 0
};

struct Timed {
  double at;
  Happening what;
};

constexpr int kAny = -2;     // not checked
constexpr int kAbsent = -1;  // no such key in the store

struct Case {
  const char* name;
  std::map<std::string, int> store;  // before the run
  std::string script;
  std::vector<Timed> happenings;
  double seconds;
  // What the panel showed, last seen.
  const char* title;
  bool nextShown;
  const char* collectLabel;  // nullptr: not checked (the panel was left)
  // Coins at the end, in rewards as the panel first showed it.
  int rewardsPaid;
  // The store at the end.
  int level, selectedLevel;
  int starsOfPlayedLevel;
  const char* sceneAtEnd;
};

std::string Collects(int from, int to) {
  std::string s;
  for (int t = from; t <= to; ++t) s += std::to_string(t) + " click Canvas/CompletePanel/Body/CollectButton\n";
  return s;
}

// The first level is won about 25 s into the hold and its panel opens 3 s later.
const std::string kWalkTheFirstLevel = "0 hold 0.5\n26 release\n";

const Case kCases[] = {
    {"collect tapped every second pays one reward",
     {},
     kWalkTheFirstLevel + Collects(25, 55),
     {},
     60,
     "Complete",
     true,
     "Collected",
     1,
     1,
     0,
     kAny,
     "Game"},
    {"next level pays the reward left on the panel",
     {},
     kWalkTheFirstLevel + "55 click Canvas/CompletePanel/Body/NextButton\n",
     {},
     56,
     "Complete",
     true,
     nullptr,
     1,
     1,
     1,
     kAny,
     "Game"},
    {"back to the level choice pays it too",
     {},
     kWalkTheFirstLevel + "55 click Canvas/CompletePanel/Body/BackButton\n",
     {},
     56,
     "Complete",
     true,
     nullptr,
     1,
     1,
     0,
     kAny,
     "LevelSelection"},
    {"a doubling video doubles once and nothing pays after it",
     {},
     "0 ads both fill\n0 ads outcome finish\n" + kWalkTheFirstLevel +
         "35 click Canvas/CompletePanel/Body/RvButtons/VideoButton\n"
         "36 click Canvas/CompletePanel/Body/RvButtons/VideoButton\n"
         "37 click Canvas/CompletePanel/Body/RvButtons/NoThanksButton\n" +
         Collects(38, 40) + "45 click Canvas/CompletePanel/Body/NextButton\n",
     {},
     46,
     "Complete",
     true,
     nullptr,
     2,
     1,
     1,
     kAny,
     "Game"},
    {"a doubling video and no thanks tapped in one frame: the video watched doubles",
     {},
     "0 ads both fill\n0 ads outcome finish\n" + kWalkTheFirstLevel +
         "35 click Canvas/CompletePanel/Body/RvButtons/VideoButton\n"
         "35 click Canvas/CompletePanel/Body/RvButtons/NoThanksButton\n",
     {},
     40,
     "Complete",
     true,
     "Collected",
     2,
     1,
     0,
     kAny,
     "Game"},
    {"a base hit while going broke does not win the lost run",
     {},
     Collects(10, 11),
     {{1, Happening::Broke}, {2, Happening::BaseHit}},
     12,
     "Try Again",
     false,
     "Collected",
     1,
     0,
     0,
     kAbsent,
     "Game"},
    {"an enemy at the cannon before the panel shows does not lose the won run",
     {},
     Collects(6, 7),
     {{1, Happening::BaseHit}, {2, Happening::EnemyAtCannon}},
     8,
     "Complete",
     true,
     "Collected",
     1,
     1,
     0,
     kAny,
     "Game"},
    {"a lost first attempt offers no next level; leaving pays the 500",
     {},
     "8 click Canvas/CompletePanel/Body/NextButton\n9 click Canvas/CompletePanel/Body/BackButton\n",
     {{1, Happening::Broke}},
     10,
     "Try Again",
     false,
     nullptr,
     1,
     0,
     0,
     kAbsent,
     "LevelSelection"},
    {"a lost replay of a cleared level keeps next and its stars",
     {{"Level", 3}, {"SelectedLevel", 1}, {"levelStars1", 2}},
     "8 click Canvas/CompletePanel/Body/NextButton\n",
     {{1, Happening::Broke}},
     9,
     "Try Again",
     true,
     nullptr,
     1,
     3,
     2,
     2,
     "Game"},
    {"once won, the pause button rests: its Home cannot leave before the win is booked and paid",
     {},
     "1.5 click Canvas/HUD/PauseButton\n2 click Canvas/PausePanel/HomeButton\n" + Collects(6, 6),
     {{1, Happening::BaseHit}},
     7,
     "Complete",
     true,
     "Collected",
     1,
     1,
     0,
     kAny,
     "Game"},
    {"once lost, the pause button rests too: its Levels cannot skip the result",
     {},
     "1.5 click Canvas/HUD/PauseButton\n2 click Canvas/PausePanel/BackButton\n" + Collects(8, 8),
     {{1, Happening::Broke}},
     9,
     "Try Again",
     false,
     "Collected",
     1,
     0,
     0,
     kAbsent,
     "Game"},
    {"a worse win on a replay keeps the stars earned",
     {{"Level", 1}, {"levelStars0", 2}},
     Collects(6, 6),
     {{1, Happening::BaseHit}},
     7,
     "Complete",
     true,
     "Collected",
     1,
     1,
     0,
     2,
     "Game"},
};

void Raise(Happening what) {
  switch (what) {
    case Happening::BaseHit: {
      // What the base announces for a small giant; the HUD turns it into a win.
      auto* base = platform::FindFirst<AnemySpawner>();
      ASSERT_NE(base, nullptr);
      AnemySpawner::healthReduce.Invoke(base->maxHealth, base->health() - 1);
      break;
    }
    case Happening::EnemyAtCannon:
      GameManager::CallGameOver();  // what the cannon's trigger does
      break;
    case Happening::Broke: {
      auto* player = platform::FindFirst<PlayerBehaviorController>();
      ASSERT_NE(player, nullptr);
      while (player->currentPoint >= 0) player->moneyLose();
      break;
    }
  }
}

platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }

std::string TextAt(const std::string& path) {
  platform::GameObject* o = At(path);
  auto* text = o ? o->Get<platform::Text>() : nullptr;
  return text ? text->text : "";
}

// Plays one case; a fatal failure ends only this case.
void Play(const Case& c) {
  testing_support::TestWorld tw;
  content::RegisterScenes(tw.world());
  for (const auto& [key, value] : c.store) Prefs::SetInt(key, value);
  const int played = Prefs::GetInt("SelectedLevel", 0);
  tw.LoadScene("Game");
  tw.RunScript(c.script);

  int shownReward = -1;
  std::string title, collectLabel;
  bool nextShown = false;
  size_t raised = 0;
  while (platform::Time::preciseTime() < c.seconds - 1e-9) {
    while (raised < c.happenings.size() && c.happenings[raised].at <= platform::Time::preciseTime())
      Raise(c.happenings[raised++].what);
    tw.StepFrames(1);
    platform::GameObject* panel = At("Canvas/CompletePanel/Body");
    if (!panel || !panel->activeInHierarchy()) continue;
    const std::string line = TextAt("Canvas/CompletePanel/Body/RewardLine");
    const std::string prefix = "Reward :";
    if (shownReward < 0 && line.rfind(prefix, 0) == 0) shownReward = std::stoi(line.substr(prefix.size()));
    title = TextAt("Canvas/CompletePanel/Body/Title");
    collectLabel = TextAt("Canvas/CompletePanel/Body/CollectButton/Label");
    nextShown = At("Canvas/CompletePanel/Body/NextButton")->activeInHierarchy();
  }

  EXPECT_GT(shownReward, 0) << "the panel showed no reward, or a negative one";
  EXPECT_EQ(title, c.title);
  EXPECT_EQ(nextShown, c.nextShown);
  if (c.collectLabel) {
    EXPECT_EQ(collectLabel, c.collectLabel);
  }
  EXPECT_EQ(PlayerData::Coins(), c.rewardsPaid * shownReward) << "reward shown: " << shownReward;
  EXPECT_EQ(Prefs::GetInt("Level", 0), c.level);
  EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), c.selectedLevel);
  const std::string stars = "levelStars" + std::to_string(played);
  if (c.starsOfPlayedLevel == kAbsent) {
    EXPECT_FALSE(Prefs::HasKey(stars));
  } else if (c.starsOfPlayedLevel != kAny) {
    EXPECT_EQ(Prefs::GetInt(stars, -1), c.starsOfPlayedLevel);
  }
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), c.sceneAtEnd);
  EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 0u);
}

TEST(ResultPanelScene, ARunSettlesOnceAndItsResultPaysOnce) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Play(c);
  }
}

}  // namespace
