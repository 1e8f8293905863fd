// The reward clock: waits measured from saved stamps against the local clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/core/WallClock.h"
#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "rewards/TimeManager.h"
#include "support/TestWorld.h"

using platform::LocalDateTime;
using platform::WallClock;
using Duration = TimeManager::Duration;

namespace {

class RewardClock : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
};

TEST_F(RewardClock, TheCheckCountsWholeWaitsAndRestartsTheStampWhenTheWaitIsOver) {
  struct Case {
    const char* what;
    LocalDateTime stampAt;
    int64_t clockMoves;  // seconds from the stamp to the check
    int waitMinutes;
    bool available;
    int rewardsAdded;
    const char* text;
  };
  const Case cases[] = {
      {"exactly one wait", {2026, 12, 22, 12, 0, 0}, 300, 5, true, 1, ""},
      {"a second short", {2026, 12, 22, 12, 0, 0}, 299, 5, false, 0, "00:00:01"},
      {"three waits and ten seconds", {2026, 12, 22, 12, 0, 0}, 910, 5, true, 3, ""},
      {"clock turned back an hour", {2026, 12, 22, 12, 0, 0}, -3600, 5, false, 0, "01:05:00"},
      {"stamp thirty hours ahead", {2026, 12, 22, 12, 0, 0}, -30 * 3600, 240, false, 0, "1.10:00:00"},
      {"clock moved two days on", {2026, 12, 22, 12, 0, 0}, 2 * 86400, 240, true, 12, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WallClock::SetFake(c.stampAt);
    const CustomTime stamp = TimeManager::GetCurrentTime();
    PlayerData::SetTime(GameConstants::spinTimeKey, stamp);
    WallClock::Advance(c.clockMoves);

    bool canGiveReward = false;
    int totalReward = 2;  // what the caller already had is kept
    std::string text =
        TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::spinTimeKey, c.waitMinutes);

    EXPECT_EQ(canGiveReward, c.available);
    EXPECT_EQ(totalReward, 2 + c.rewardsAdded);
    EXPECT_EQ(text, c.text);
    // A finished wait restarts from now (what lay beyond whole waits is dropped);
    // an unfinished one leaves the stamp alone.
    EXPECT_EQ(PlayerData::GetTime(GameConstants::spinTimeKey), c.available ? TimeManager::GetCurrentTime() : stamp);
  }
}

TEST_F(RewardClock, AStampSavedJustBeforeMidnightOnNewYearsEveIsFiveMinutesOldFiveMinutesLater) {
  WallClock::SetFake({2024, 12, 31, 23, 59, 59});
  const CustomTime stamp = TimeManager::GetCurrentTime();
  WallClock::Advance(300);
  EXPECT_EQ(TimeManager::GetCurrentTime(), CustomTime(2025, 1, 1, 0, 4, 59));
  EXPECT_EQ(TimeManager::TimePassed(stamp), Duration(300));
  EXPECT_EQ(TimeManager::TimeRemaining(stamp, 600), Duration(300));
}

TEST_F(RewardClock, AKeyNeverStampedIsNeverAvailableAndIsNotWritten) {
  WallClock::Advance(10 * 86400);
  bool canGiveReward = false;
  int totalReward = 0;
  EXPECT_EQ(TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::DailyRewardTimeKey, 240),
            "00:00:00");
  EXPECT_FALSE(canGiveReward);
  EXPECT_EQ(totalReward, 0);
  EXPECT_EQ(PlayerData::GetInt(std::string(GameConstants::DailyRewardTimeKey) + "_date", -1), -1);
  EXPECT_EQ(TimeManager::TimePassed(CustomTime()), Duration(0));
  EXPECT_EQ(TimeManager::TimeRemaining(CustomTime(), 300), Duration(0));
}

TEST_F(RewardClock, AStampThatIsNotADateCountsAsOneFinishedWaitAndIsReplaced) {
  // Only a store edited outside the game can hold this: month 13.
  PlayerData::SetTime(GameConstants::DailyRewardTimeKey, CustomTime(2026, 13, 5, 10, 0, 0));
  EXPECT_EQ(TimeManager::TimePassed(CustomTime(2026, 13, 5, 10, 0, 0)), Duration(0));
  bool canGiveReward = false;
  int totalReward = 0;
  EXPECT_EQ(TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::DailyRewardTimeKey, 240), "");
  EXPECT_TRUE(canGiveReward);
  EXPECT_EQ(totalReward, 1);
  EXPECT_TRUE(tw.log().Contains("is not a date"));
  EXPECT_EQ(PlayerData::GetTime(GameConstants::DailyRewardTimeKey), TimeManager::GetCurrentTime());

  // From then on the wait runs as usual.
  canGiveReward = false;
  EXPECT_EQ(TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::DailyRewardTimeKey, 240),
            "04:00:00");
  EXPECT_FALSE(canGiveReward);
}

TEST_F(RewardClock, AWaitOfNoMinutesIsRefused) {
  bool canGiveReward = false;
  int totalReward = 0;
  EXPECT_THROW(TimeManager::GetTimeDifrance(canGiveReward, totalReward, GameConstants::spinTimeKey, 0),
               platform::Error);
}

TEST_F(RewardClock, TextForms) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  const Case spans[] = {
      {299, "00:04:59"},
      {34 * 3600, "1.10:00:00"},
      {-30, "-00:00:30"},
      {0, "00:00:00"},
      {86400, "1.00:00:00"},
      {-(86400 + 3661), "-1.01:01:01"},
      {400 * 86400 + 59, "400.00:00:59"},
  };
  for (const Case& c : spans)
    EXPECT_EQ(TimeManager::GetTimeSpanDifranceInString(Duration(c.seconds)), c.text) << c.seconds;

  WallClock::SetFake({2024, 3, 5, 9, 5, 42});
  EXPECT_EQ(TimeManager::GetCurrentTimeInString(), "09:05");
  EXPECT_EQ(TimeManager::ToString(CustomTime(2024, 3, 5, 9, 7, 30)), "5/3/2024    -9:7");
  EXPECT_EQ(TimeManager::ToString(TimeManager::GetCurrentTime()), "5/3/2024    -9:5");
}

TEST_F(RewardClock, ElapsedTimeInSecondsAndDays) {
  const CustomTime stamp = TimeManager::GetCurrentTime();
  WallClock::Advance(36 * 3600);
  EXPECT_DOUBLE_EQ(TimeManager::TimePassedInSeconds(stamp), 36 * 3600.0);
  EXPECT_DOUBLE_EQ(TimeManager::TimePassedInDays(stamp), 1.5);
  WallClock::Advance(-48 * 3600);  // the clock set back past the stamp
  EXPECT_DOUBLE_EQ(TimeManager::TimePassedInDays(stamp), -0.5);
}

}  // namespace
