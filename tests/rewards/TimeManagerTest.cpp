// The reward clock: waits measured from saved stamps against the local clock.
#include <gtest/gtest.h>

#include <ostream>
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
      {"clock turned back three minutes", {2026, 12, 22, 12, 0, 0}, -180, 5, false, 0, "00:08:00"},
      // More than one wait back: one wait, on the game's running time.
      {"clock turned back an hour", {2026, 12, 22, 12, 0, 0}, -3600, 5, false, 0, "00:05:00"},
      {"stamp thirty hours ahead", {2026, 12, 22, 12, 0, 0}, -30 * 3600, 240, false, 0, "04:00:00"},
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

/// What one check gave: rewards added and the text.
struct Check {
  int rewards;
  std::string text;
  bool operator==(const Check&) const = default;
};
void PrintTo(const Check& c, std::ostream* os) { *os << c.rewards << " '" << c.text << "'"; }

// A stamp far ahead of the clock (the clock set back, or a stamp edited into
// year 9999) held the spins and the daily reward until the clock passed it,
// and the spin button read 2912085.07:10:33 over its label. It is waited for
// on the game's running time, one wait at most, and neither the clock set
// right again nor moved back and forth pays a wait twice.
TEST_F(RewardClock, AStampMoreThanOneWaitAheadIsWaitedForOnPlayTimeAndNothingIsPaidTwice) {
  const std::string key = GameConstants::spinTimeKey;
  auto check = [&] {
    bool canGiveReward = false;
    int totalReward = 0;
    std::string text = TimeManager::GetTimeDifrance(canGiveReward, totalReward, key, 5);
    EXPECT_EQ(canGiveReward, totalReward > 0);
    return Check{totalReward, text};
  };
  WallClock::SetFake({2026, 12, 22, 12, 0, 0});
  const CustomTime stamp = TimeManager::GetCurrentTime();
  PlayerData::SetTime(key, stamp);

  WallClock::Advance(-86400);  // a day back
  tw.log().Clear();
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));
  tw.StepSeconds(299.5);
  EXPECT_EQ(check(), (Check{0, "00:00:01"}));
  ASSERT_EQ(tw.log().Texts().size(), 1u);  // said once, when first seen
  EXPECT_EQ(tw.log().Texts()[0],
            "The saved time under SpinTime is 1.00:00:00 ahead of the clock (set back, or edited); the wait counts "
            "00:05:00 of play from now");
  tw.StepSeconds(0.5);
  EXPECT_EQ(check(), (Check{1, ""}));
  EXPECT_EQ(PlayerData::GetTime(key), CustomTime(2026, 12, 22, 12, 5, 0));  // moved on by the wait paid
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));

  // Set right, the clock finds the wait it was behind for already paid.
  WallClock::Advance(86400);
  EXPECT_EQ(TimeManager::GetCurrentTime(), CustomTime(2026, 12, 22, 12, 5, 0));
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));
  // Back and forth pays nothing, and the text never runs past two waits.
  for (int64_t jump : {-3600, 3600, -7 * 86400, 7 * 86400, -299, 299}) {
    WallClock::Advance(jump);
    const Check c = check();
    EXPECT_EQ(c.rewards, 0) << jump;
    EXPECT_LE(c.text, "00:10:00") << jump;
    EXPECT_EQ(c.text.size(), 8u) << jump;
  }

  // Another game on this save is paid a held wait: this one starts over, so
  // two games pay no faster than one.
  WallClock::Advance(-86400);
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));
  tw.StepSeconds(200);
  PlayerData::SetTime(key, CustomTime(2026, 12, 22, 12, 10, 0));
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));

  // Set back by a little more than one wait: as the stamp comes within one
  // wait of the clock, the countdown on play time goes on down; it does not
  // jump up to the wall clock's longer one.
  PlayerData::SetTime(key, TimeManager::GetCurrentTime());
  WallClock::Advance(-310);
  EXPECT_EQ(check(), (Check{0, "00:05:00"}));
  tw.StepSeconds(20.5);
  EXPECT_EQ(check(), (Check{0, "00:04:40"}));
  tw.StepSeconds(280);
  EXPECT_EQ(check(), (Check{1, ""}));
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
