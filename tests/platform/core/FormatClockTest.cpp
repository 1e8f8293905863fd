// Number formats and the wall clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Format.h"
#include "platform/core/WallClock.h"
#include "support/TestWorld.h"

namespace {

using platform::Format;
using platform::LocalDateTime;
using platform::WallClock;

// Compares number formatting, date parsing and clock arithmetic with fixed expected texts and
// epoch seconds. Dates go through parsing, printing and epoch conversion and must come back
// unchanged. The group separator and the fake clock are static settings, so the tests that change
// them put them back at the end.
TEST(Format, GroupedFollowsTheZeroCommaZeroPattern) {
  struct Case {
    int64_t value;
    const char* separator;
    const char* text;
  };
  const Case cases[] = {
      {0, ",", "00"},
      {5, ",", "05"},
      {-5, ",", "-05"},
      {-20, ",", "-20"},
      {99, ",", "99"},
      {999, ",", "999"},
      {1000, ",", "1,000"},
      {1234, ",", "1,234"},
      {-1234, ",", "-1,234"},
      {123456, ",", "123,456"},
      {1234567, ",", "1,234,567"},
      {std::numeric_limits<int64_t>::max(), ",", "9,223,372,036,854,775,807"},
      {std::numeric_limits<int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
      {1234567, ".", "1.234.567"},
      {1234567, "\u202f", "1\u202f234\u202f567"},  // a multi-byte separator (narrow no-break space)
      {12, ".", "12"},
  };
  // At least two digits are written, not counting the sign, so -5 gives -05. The lowest int64_t
  // has no positive counterpart in its type, so it can't be handled by simply negating it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Format::GroupSeparator(c.separator);
    EXPECT_EQ(Format::Grouped(c.value), c.text);
  }
  // The last case leaves a dot as the separator, which later formatting would pick up.
  Format::GroupSeparator(",");
}

TEST(LocalDateTime, ParsesOnlyRealDatesInTheExactShape) {
  const std::pair<const char*, bool> cases[] = {
      {"2026-12-22 12:00:00", true},
      {"2024-02-29 23:59:59", true},  // leap year
      {"2000-02-29 00:00:00", true},  // divisible by 400
      {"1970-01-01 00:00:00", true},
      {"2023-02-29 00:00:00", false},
      {"1900-02-29 00:00:00", false},  // before the epoch (and not a leap year)
      {"2026-04-31 00:00:00", false},
      {"2026-13-01 00:00:00", false},
      {"2026-00-10 00:00:00", false},
      {"2026-12-00 00:00:00", false},
      {"2026-12-22 24:00:00", false},
      {"2026-12-22 12:60:00", false},
      {"2026-12-22 12:00:60", false},
      {"2026-1-5 1:2:3", false},
      {"2026-12-2212:00:00", false},
      {"2026-12-22  12:00:00", false},
      {"2026-12-22T12:00:00", false},
      {"+2026-12-22 12:00:00", false},
      {"2026-12-22 12:00:00 ", false},
      {"2026-12-22 12:00", false},
      {"", false},
      {"garbage", false},
  };
  for (auto& [text, valid] : cases) {
    SCOPED_TRACE(text);
    auto parsed = LocalDateTime::Parse(text);
    // A mismatch ends the test here, so an empty result is not dereferenced below.
    ASSERT_EQ(parsed.has_value(), valid);
    if (valid) {
      EXPECT_EQ(parsed->ToString(), text);
    }
  }
}

TEST(LocalDateTime, EpochSecondsRoundTripAcrossTheCalendar) {
  EXPECT_EQ((LocalDateTime{1970, 1, 1, 0, 0, 0}.ToEpochSeconds()), 0);
  EXPECT_EQ((LocalDateTime{2000, 1, 1, 0, 0, 0}.ToEpochSeconds()), 946684800);
  // One past the largest signed 32-bit value, 2147483647, so a 32-bit count could not hold it.
  EXPECT_EQ((LocalDateTime{2038, 1, 19, 3, 14, 8}.ToEpochSeconds()), int64_t{1} << 31);
  EXPECT_EQ((LocalDateTime{2024, 12, 31, 0, 0, 0}.DayOfYear()), 366);
  EXPECT_EQ((LocalDateTime{2025, 3, 1, 0, 0, 0}.DayOfYear()), 60);
  // Every day from 1970 to 2101 at a time that moves through the day.
  int64_t previous = -1;
  for (int64_t day = 0; day < 48000; ++day) {
    // The time of day moves on by 7919 s per day and wraps at 86400: day 10 gives 79190
    // (21:59:50), day 11 gives 709 (00:11:49). Even across a wrap s grows by 7919, so the order
    // check below holds.
    int64_t s = day * 86400 + (day * 7919) % 86400;
    LocalDateTime t = LocalDateTime::FromEpochSeconds(s);
    ASSERT_EQ(t.ToEpochSeconds(), s) << t.ToString();
    ASSERT_EQ(LocalDateTime::Parse(t.ToString()), t) << t.ToString();
    ASSERT_GT(s, previous);
    previous = s;
  }
}

TEST(WallClock, TheFakeMovesWithGameTimeAndJumps) {
  testing_support::TestWorld tw;
  WallClock::SetFake({2026, 12, 31, 23, 59, 58});
  EXPECT_TRUE(WallClock::IsFake());
  // 59 frames make 59/60 s, which is cut off; the next frame completes the second.
  tw.StepFrames(59);
  EXPECT_EQ(WallClock::Now().ToString(), "2026-12-31 23:59:58") << "whole seconds only";
  tw.StepFrames(1);
  EXPECT_EQ(WallClock::Now().ToString(), "2026-12-31 23:59:59");
  tw.StepSeconds(1);
  EXPECT_EQ(WallClock::Now().ToString(), "2027-01-01 00:00:00");
  // 31 days of January and 28 of February 2027 lead from 1 January to 1 March.
  WallClock::Advance(86400 * 59);
  EXPECT_EQ(WallClock::Now().ToString(), "2027-03-01 00:00:00");
  WallClock::Advance(-2);
  EXPECT_EQ(WallClock::Now().ToString(), "2027-02-28 23:59:58");
  WallClock::ClearFake();
  EXPECT_FALSE(WallClock::IsFake());
  EXPECT_GE(WallClock::Now().year, 2024) << "the device clock";
}

TEST(WallClock, HugeJumpsSaturateAndABackJumpUndoesThem) {
  testing_support::TestWorld tw;
  WallClock::SetFake({2026, 12, 31, 12, 0, 0});
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  WallClock::Advance(kMax);
  WallClock::Advance(kMax);  // would overflow the sum
  EXPECT_GT(WallClock::Now().year, 9999);
  WallClock::Advance(-kMax);
  // The clock must land before 1970. If the saturated offset were kMax itself, taking kMax off
  // would give 2026 again, whose epoch seconds are positive.
  EXPECT_LT(WallClock::Now().ToEpochSeconds(), 0) << "the offset went back by the whole range";
  WallClock::ClearFake();
}

}  // namespace

TEST(FormatOneLine, WritesLineBreaksAndTabsAsEscapes) {
  // Each character gets its own escape, so the adjacent return and tab become two.
  EXPECT_EQ(platform::Format::OneLine("a\nb\r\tc"), "a\\nb\\r\\tc");
  EXPECT_EQ(platform::Format::OneLine("plain"), "plain");
}
