// Rewarded videos across the real screens, played headless from automation
// scripts: a finished video is paid once, by the screen whose button asked for
// it, also when the player leaves that screen at once, and by no other screen.
#include <gtest/gtest.h>

#include <functional>

#include "content/Scenes.h"
#include "gameplay/GameCompleteUIPanel.h"
#include "platform/input/Script.h"
#include "platform/services/ServiceScriptCommands.h"
#include "platform/ui/UiScriptCommands.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "rewards/TimeManager.h"
#include "support/TestWorld.h"

namespace {

using platform::Prefs;

/// A wheel visited before, with no spin left and the clock just restarted.
void NoSpinsLeft() {
  PlayerData::IsSpinsNotFirstTime(1);
  PlayerData::Spins(0);
  PlayerData::SetTime(GameConstants::spinTimeKey, TimeManager::GetCurrentTime());
}

TEST(RewardedVideoScenes, AFinishedVideoPaysOnceAndOnlyTheScreenThatAskedForIt) {
  struct Case {
    const char* what;
    std::function<void()> store;  // set up before the run, or none
    const char* scene;
    const char* script;
    double seconds;
    int coins;  // in the store at the end, plus `rewards` times the result panel's reward
    int spins;
    int rewards = 0;
    double rewardAt = 0;  // when the result panel's reward is read
  };
  const Case cases[] = {
      {"two videos on the free-coins screen pay 50 and 100", nullptr, "RewardedVideo",
       "0 ads A fill\n3 click Canvas/WatchButton\n6 click Canvas/WatchButton\n", 8, 150, 0},
      {"free coins left at once, then the shop: the free-coins screen pays, the shop does not", nullptr,
       "RewardedVideo",
       "0 ads A fill\n3.5 click Canvas/WatchButton\n3.55 click Canvas/BackButton\n5 click Canvas/ShopButton\n", 8, 50,
       0},
      {"free coins left at once, then the wheel: no spin for it", nullptr, "RewardedVideo",
       "0 ads A fill\n3.5 click Canvas/WatchButton\n3.55 click Canvas/BackButton\n5 click Canvas/SpinButton\n", 8, 50,
       5},
      {"the wheel's video left at once, then the shop: one spin, no coins", NoSpinsLeft, "Spin",
       "0 ads A fill\n3 click Canvas/SpinButton\n3.1 click Canvas/InsuficientPanel/Box/WatchVideoButton\n"
       "3.15 click Canvas/BackButton\n5 click Canvas/ShopButton\n",
       8, 0, 1},
      {"a skipped doubling video is not paid with another screen's finished one", nullptr, "RewardedVideo",
       "0 ads A fill\n3.5 click Canvas/WatchButton\n3.55 click Canvas/BackButton\n4 ads outcome skip\n"
       "5 click Canvas/PlayButton\n9 click Canvas/Viewport/Page0/LevelButton/ActiveBg\n"
       "11 click Canvas/StartOffer/RvButton/PlayButton\n11 hold 0.5\n"
       "45 click Canvas/CompletePanel/Body/RvButtons/VideoButton\n",
       46, 50, 0},
      {"the doubling video, leaving the level at once: the doubled reward is paid", nullptr, "Game",
       "0 ads A fill\n0 hold 0.5\n30 click Canvas/CompletePanel/Body/RvButtons/VideoButton\n"
       "30.02 click Canvas/CompletePanel/Body/HomeButton\n",
       32, 0, 0, 2, 29.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    if (c.store) c.store();
    tw.LoadScene(c.scene);
    tw.RunScript(c.script);
    int reward = 0;
    if (c.rewardAt > 0) {
      tw.StepSeconds(c.rewardAt);
      auto* panel = platform::World::Get().FindByPath("Canvas/CompletePanel");
      ASSERT_TRUE(panel && panel->activeInHierarchy());
      ASSERT_TRUE(platform::World::Get().FindByPath("Canvas/CompletePanel/Body/RvButtons")->activeInHierarchy());
      reward = panel->Get<GameCompleteUIPanel>()->reward;
      ASSERT_GT(reward, 0);
    }
    tw.StepSeconds(c.seconds - platform::Time::preciseTime());
    EXPECT_EQ(Prefs::GetInt("coins", 0), c.coins + c.rewards * reward);
    EXPECT_EQ(Prefs::GetInt("spins", 0), c.spins);
    EXPECT_EQ(tw.log().Count(platform::LogLevel::Error), 0u)
        << testing::PrintToString(tw.log().Texts(platform::LogLevel::Error));
  }
}

}  // namespace
