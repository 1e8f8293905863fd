// TimeManager: the stamps' read and write, the waits' arithmetic in whole
// seconds and the remaining-time text. Depends on platform/core (wall clock)
// and playerdata. Main thread.
#include "rewards/TimeManager.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "playerdata/PlayerData.h"

namespace {

using platform::LocalDateTime;

LocalDateTime AsLocal(const CustomTime& t) { return {t.year, t.month, t.date, t.hour, t.min, t.seconds}; }

/// A stamp that can be measured: set, and a real calendar moment. Only a
/// store edited outside the game holds a set stamp that is not one.
bool Measurable(const CustomTime& t) { return t.date != 0 && AsLocal(t).IsValid(); }

int64_t NowSeconds() { return platform::WallClock::Now().ToEpochSeconds(); }

}  // namespace

CustomTime TimeManager::GetCurrentTime() {
  LocalDateTime now = platform::WallClock::Now();
  return CustomTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

CustomTime TimeManager::GetTimeBefore(int seconds) {
  LocalDateTime then = LocalDateTime::FromEpochSeconds(NowSeconds() - seconds);
  return CustomTime(then.year, then.month, then.day, then.hour, then.minute, then.second);
}

TimeManager::Duration TimeManager::TimePassed(const CustomTime& LastTime) {
  if (!Measurable(LastTime)) return Duration(0);
  return Duration(NowSeconds() - AsLocal(LastTime).ToEpochSeconds());
}

TimeManager::Duration TimeManager::TimeRemaining(const CustomTime& LastTime, int WaitTotalSec) {
  if (!Measurable(LastTime)) return Duration(0);
  return Duration(AsLocal(LastTime).ToEpochSeconds() + WaitTotalSec - NowSeconds());
}

std::string TimeManager::GetTimeDifrance(bool& canGiveReward, int& totalReward, const std::string& key,
                                         int totalWaitInmin) {
  if (totalWaitInmin <= 0) throw platform::Error("GetTimeDifrance: the wait must be at least one minute");
  const CustomTime stamp = PlayerData::GetTime(key);
  const int64_t w = int64_t{totalWaitInmin} * 60;
  if (stamp.date != 0 && !Measurable(stamp)) {
    // Left as it is, such a stamp would hold the reward back for good, since
    // only a finished wait writes a new one: count it as one finished wait.
    platform::Log::Warning("The saved time under " + key + " is not a date; the wait counts as over");
    totalReward += 1;
    canGiveReward = true;
    PlayerData::SetTime(key, GetCurrentTime());
    return "";
  }
  const Duration passed = TimePassed(stamp);
  // Whole seconds as a 32-bit number, its size limited to 2147483647 either way.
  constexpr int64_t kLimit = 2147483647;
  const int64_t s = std::clamp<int64_t>(passed.count(), -kLimit, kLimit);
  if (s >= w) totalReward = PlayerData::SaturatingAdd(totalReward, static_cast<int>(s / w));
  if (passed.count() - w >= 0) {
    canGiveReward = true;
    PlayerData::SetTime(key, GetCurrentTime());
    return "";
  }
  return GetTimeSpanDifranceInString(TimeRemaining(stamp, static_cast<int>(w)));
}

double TimeManager::TimePassedInSeconds(const CustomTime& LastTime) {
  return static_cast<double>(TimePassed(LastTime).count());
}

double TimeManager::TimePassedInDays(const CustomTime& LastTime) { return TimePassedInSeconds(LastTime) / 86400.0; }

std::string TimeManager::GetTimeSpanDifranceInString(Duration difference) {
  const int64_t d = difference.count();
  // The magnitude as unsigned, so that even the most negative count has one.
  const uint64_t magnitude = d < 0 ? 0 - static_cast<uint64_t>(d) : static_cast<uint64_t>(d);
  const uint64_t days = magnitude / 86400, rest = magnitude % 86400;
  char buf[64];
  int at = 0;
  if (d < 0) buf[at++] = '-';
  if (days > 0) at += std::snprintf(buf + at, sizeof buf - static_cast<size_t>(at), "%" PRIu64 ".", days);
  std::snprintf(buf + at, sizeof buf - static_cast<size_t>(at), "%02u:%02u:%02u", static_cast<unsigned>(rest / 3600),
                static_cast<unsigned>(rest / 60 % 60), static_cast<unsigned>(rest % 60));
  return buf;
}

std::string TimeManager::GetCurrentTimeInString() {
  const CustomTime now = GetCurrentTime();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", now.hour, now.min);
  return buf;
}

std::string TimeManager::ToString(const CustomTime& date) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%d/%d/%d    -%d:%d", date.date, date.month, date.year, date.hour, date.min);
  return buf;
}
