// The daily reward screen, in the game's own scene, on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/Scenes.h"
#include "gameplay/GameManager.h"
#include "platform/core/World.h"
#include "platform/services/Notifications.h"
#include "platform/services/Review.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "playerdata/Settings.h"
#include "rewards/DailyRewardScene.h"
#include "rewards/TimeManager.h"
#include "support/StoreFaults.h"
#include "support/TestWorld.h"

using platform::UiSystem;
using platform::WallClock;

namespace {

class DailyReward : public ::testing::Test {
 protected:
  DailyReward() { content::RegisterScenes(tw.world()); }

  void Open() {
    tw.LoadScene("DailyReward");
    tw.StepSeconds(0.1);
  }
  static platform::GameObject* At(const std::string& path) { return platform::World::Get().FindByPath(path); }
  static std::string ClaimLabel() { return At("Canvas/ClaimButton/Label")->Get<platform::Text>()->text; }
  void Claim() {
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
    tw.StepSeconds(0.2);
  }

  testing_support::TestWorld tw;
};

TEST_F(DailyReward, TheFirstVisitPaysAtOnceTheRemindersAmountWithinFiftyToFiveThousand) {
  struct Case {
    int currentReward;
    int pays;
  };
  for (const Case c : {Case{0, 50}, Case{800, 800}, Case{3200, 3200}, Case{7000, 5000}, Case{10, 50}}) {
    SCOPED_TRACE(c.currentReward);
    // A fresh player each time.
    PlayerData::IsDailyNotFirstTime(0);
    PlayerData::Coins(100);
    GameManager::currentReward = c.currentReward;
    Open();
    EXPECT_EQ(ClaimLabel(), "CLAIM");
    EXPECT_FALSE(At("Canvas/RewardText")->activeSelf());
    Claim();
    EXPECT_EQ(PlayerData::Coins(), 100 + c.pays);
    EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
    EXPECT_TRUE(At("Canvas/RewardText")->activeSelf());
    EXPECT_EQ(At("Canvas/RewardText")->Get<platform::Text>()->text, std::to_string(c.pays));
    EXPECT_FALSE(At("Canvas/RewardImage")->activeSelf());
  }
}

TEST_F(DailyReward, AClaimMovesTheDailyRemindersAndAsksForAReview) {
  Settings::isNotifications(true);
  auto& service = tw.world().Service<platform::NotificationService>();
  Open();
  Claim();
  for (int id = 5; id <= 8; ++id) {
    auto n = service.Find(id);
    ASSERT_TRUE(n) << id;
    EXPECT_EQ(n->notification.fireTime.ToEpochSeconds() - WallClock::Now().ToEpochSeconds(), (id - 4) * 4 * 3600) << id;
    EXPECT_EQ(n->notification.number, id - 4);
    EXPECT_EQ(n->notification.intentData, "DailyReward_" + std::to_string((id - 4) * 4) + "H");
    EXPECT_EQ(n->notification.text, "\U0001F381 Your reward is available get it now\nCollect Now");
  }
  EXPECT_EQ(tw.world().Service<platform::ReviewService>().requestCount(), 1);
}

TEST_F(DailyReward, AfterAClaimTheButtonCountsDownFromTheFirstVisitAndNothingIsPaid) {
  Open();  // the first visit stamps the clock
  WallClock::Advance(10 * 60);
  Claim();
  tw.StepSeconds(1);
  EXPECT_EQ(ClaimLabel(), "03:49:59");
  tw.StepSeconds(1);
  EXPECT_EQ(ClaimLabel(), "03:49:58");

  const int coins = PlayerData::Coins();
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  tw.StepFrames(1);
  EXPECT_EQ(PlayerData::Coins(), coins);
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());
  EXPECT_EQ(At("Canvas/InsuficientPanel/Box/Text")->Get<platform::Text>()->text, "Next Reward Available In 03:49:58");

  WallClock::Advance(3 * 3600 + 49 * 60 + 58);  // to the end of the wait
  tw.StepSeconds(1.1);
  EXPECT_EQ(ClaimLabel(), "CLAIM");
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 1);
}

TEST_F(DailyReward, AwayForThreeDaysOneRewardWaitsAndTheWaitRestartsAtTheVisit) {
  Open();
  Claim();
  tw.LoadScene("HomeScreen");
  WallClock::Advance(3 * 86400);
  Open();
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 1);
  EXPECT_EQ(PlayerData::GetTime(GameConstants::DailyRewardTimeKey), TimeManager::GetCurrentTime());
  const int coins = PlayerData::Coins();
  Claim();
  EXPECT_EQ(PlayerData::Coins(), coins + 50);
}

// A claim is one change of the store. Taking the present and paying it used
// to be two commits: when the payment's write failed (a full disk; a process
// killed between them), the present was gone and nothing was paid.
TEST_F(DailyReward, AClaimCutShortLeavesThePresentWaiting) {
  Open();
  testing_support::FailWritesOf(tw.dataDir() + "/prefs.sqlite", "coins");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 1);
  testing_support::FailWritesOf(tw.dataDir() + "/prefs.sqlite", "");
  Claim();
  EXPECT_EQ(PlayerData::Coins(), 50);
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
}

// Two games on one save, both showing the present: the other claims it while
// this one is tapped. The claim read "a present waits" before it took the
// store, so it paid the present a second time once the other had written.
// A tap while the other holds the store is refused with one line and pays
// nothing; the next tap, once the other has written, finds nothing waiting.
TEST_F(DailyReward, APresentTheOtherGameIsClaimingIsNotPaidTwice) {
  Open();
  PlayerData::Coins(0);
  {
    testing_support::AnotherGameWriting other(tw.dataDir() + "/prefs.sqlite",
                                              "UPDATE prefs SET value = 0 WHERE key = 'AvilableDailyReward';"
                                              "UPDATE prefs SET value = 50 WHERE key = 'coins';",
                                              300);
    ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_FALSE(At("Canvas/InsuficientPanel")->activeSelf());
    const std::vector<std::string> said = tw.log().Texts();
    EXPECT_EQ(std::count(said.begin(), said.end(), std::string("Daily present: saving is blocked, try again")), 1);
  }
  tw.StepSeconds(0.2);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  EXPECT_EQ(PlayerData::Coins(), 50);  // the other game's claim alone
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());  // this one says nothing waits
}

// A present waits and its next wait is over too. A claim in the screen's
// first frame, before its once-a-second check had run, took the present, and
// the check then armed a second one for the same wait (a tap at 0.02 s paid
// 100). The claim now makes the check itself first.
TEST_F(DailyReward, AClaimBeforeTheScreensFirstCheckTakesTheOnePresentThereIs) {
  PlayerData::IsDailyNotFirstTime(1);
  PlayerData::AvilableDailyReward(1);
  PlayerData::SetTime(GameConstants::DailyRewardTimeKey, TimeManager::GetTimeBefore(5 * 3600));
  PlayerData::Coins(0);
  tw.LoadScene("DailyReward");
  tw.StepFrames(1);  // started; its check waits for the next frame
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  tw.StepSeconds(2.5);
  EXPECT_EQ(PlayerData::Coins(), 50);
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
  EXPECT_NE(ClaimLabel(), "CLAIM");
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  EXPECT_EQ(PlayerData::Coins(), 50);
}

// Two games on one fresh save open the daily screen together: the other makes
// its first visit and claims its present while this one opens. This one read
// "never visited" before it took the store, then armed a second present once
// the other had written, and paid it (9 of 20 paired runs paid 100).
TEST_F(DailyReward, AFirstVisitTheOtherGameIsMakingArmsNoSecondPresent) {
  PlayerData::Coins(0);
  const CustomTime now = TimeManager::GetCurrentTime();
  std::string stamp;
  for (auto [part, value] :
       {std::pair{"_date", now.date}, std::pair{"_min", now.min}, std::pair{"_year", now.year},
        std::pair{"_hour", now.hour}, std::pair{"_month", now.month}, std::pair{"_seconds", now.seconds}})
    stamp += "INSERT OR REPLACE INTO prefs VALUES ('" + GameConstants::DailyRewardTimeKey + part + "', 'int', " +
             std::to_string(value) + ");";
  {
    testing_support::AnotherGameWriting other(tw.dataDir() + "/prefs.sqlite",
                                              "INSERT OR REPLACE INTO prefs VALUES ('DailyRewardFirst', 'int', 1);"
                                              "INSERT OR REPLACE INTO prefs VALUES ('AvilableDailyReward', 'int', 0);"
                                              "INSERT OR REPLACE INTO prefs VALUES ('coins', 'int', 50);" +
                                                  stamp,
                                              300);
    tw.LoadScene("DailyReward");
  }
  tw.StepSeconds(0.1);
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  tw.StepSeconds(0.2);
  EXPECT_EQ(PlayerData::Coins(), 50);  // the other game's claim alone
  EXPECT_EQ(PlayerData::AvilableDailyReward(), 0);
  EXPECT_TRUE(At("Canvas/InsuficientPanel")->activeSelf());
}

// Back pressed within the 0.1 s after a claim: its reminders had been
// withdrawn and the call that posts them again went with the screen.
TEST_F(DailyReward, LeavingJustAfterAClaimStillPostsTheDailyReminders) {
  Settings::isNotifications(true);
  Open();
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/ClaimButton"));
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
  tw.StepSeconds(0.5);
  auto& service = tw.world().Service<platform::NotificationService>();
  for (int id = 5; id <= 8; ++id) EXPECT_TRUE(service.Find(id)) << id;
}

TEST_F(DailyReward, BackGoesHome) {
  Open();
  ASSERT_TRUE(UiSystem::ClickButtonAtPath("Canvas/BackButton"));
  tw.StepFrames(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "HomeScreen");
}

}  // namespace
