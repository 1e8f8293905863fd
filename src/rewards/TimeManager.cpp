// TimeManager: the stamps' read and write, the waits' arithmetic in whole
// seconds and the remaining-time text. Depends on platform/core (wall clock)
// and playerdata. Main thread.
#include "rewards/TimeManager.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"
#include "playerdata/PlayerData.h"

namespace {

using platform::LocalDateTime;

LocalDateTime AsLocal(const CustomTime& t) { return {t.year, t.month, t.date, t.hour, t.min, t.seconds}; }

/// A stamp that can be measured: set, and a real calendar moment. Only a
/// store edited outside the game holds a set stamp that is not one.
bool Measurable(const CustomTime& t) { return t.date != 0 && AsLocal(t).IsValid(); }

int64_t NowSeconds() { return platform::WallClock::Now().ToEpochSeconds(); }

CustomTime FromEpoch(int64_t seconds) {
  const LocalDateTime t = LocalDateTime::FromEpochSeconds(seconds);
  return CustomTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

/// A wait held on the game's own running time, for a stamp more than one
/// wait ahead of the clock, by key. Kept in memory: running time means
/// nothing to another run, and the wall clock is what cannot be trusted.
struct HeldWait {
  uint64_t store = 0;  // Prefs::generation() it was started for
  CustomTime stamp;    // the saved stamp when it last started over
  double since = 0;    // Time::preciseUnscaledTime() then, seconds
};
/// The held waits of the World now running (its running time is theirs).
struct HeldWaits final : platform::Subsystem {
  static constexpr platform::FrameSlot kFrameSlot = platform::FrameSlot::State;
  std::map<std::string, HeldWait> byKey;
};

/// The check of a key whose stamp lies more than one wait ahead of the clock:
/// only a clock set back (or a hand edit) puts it there. Waiting for the clock
/// to pass it could take years, and a stamp rewritten to the clock would pay
/// again as soon as the clock is set right; so the wait is counted on the
/// game's running time instead, one wait at most from when it is first seen,
/// and each wait paid so moves the stamp on by one wait: setting the clock
/// right afterwards finds those waits already paid. Such a wait goes on
/// until the wall clock's own wait is as short (so the countdown never jumps
/// up); none: the wall clock's wait is the one that counts.
std::optional<std::string> CheckHeldWait(bool& canGiveReward, int& totalReward, const std::string& key,
                                         const CustomTime& stamp, int64_t waitSeconds, int64_t passed) {
  const double now = platform::Time::preciseUnscaledTime();
  auto& heldWaits = platform::World::Get().Service<HeldWaits>().byKey;
  auto found = heldWaits.find(key);
  const bool running =
      found != heldWaits.end() && found->second.store == platform::Prefs::generation() && now >= found->second.since;
  if (!running && passed >= -waitSeconds) {
    heldWaits.erase(key);
    return std::nullopt;
  }
  HeldWait& held = heldWaits[key];
  if (!running) {
    held = {platform::Prefs::generation(), stamp, now};
    platform::Log::Warning("The saved time under " + key + " is " +
                           TimeManager::GetTimeSpanDifranceInString(TimeManager::Duration(-passed)) +
                           " ahead of the clock (set back, or edited); the wait counts " +
                           TimeManager::GetTimeSpanDifranceInString(TimeManager::Duration(waitSeconds)) +
                           " of play from now");
  } else if (!(held.stamp == stamp)) {
    // Another game on this save was paid a wait: this one starts over.
    held.stamp = stamp;
    held.since = now;
  }
  const double left = static_cast<double>(waitSeconds) - (now - held.since);
  if (static_cast<double>(waitSeconds - passed) <= left) {
    heldWaits.erase(key);
    return std::nullopt;
  }
  if (left > 0) return TimeManager::GetTimeSpanDifranceInString(TimeManager::Duration(std::llround(std::ceil(left))));
  totalReward = PlayerData::SaturatingAdd(totalReward, 1);
  canGiveReward = true;
  const int64_t movedOn = AsLocal(stamp).ToEpochSeconds() + waitSeconds;
  if (movedOn <= platform::kLastEpochSecond) {
    held.stamp = FromEpoch(movedOn);
    PlayerData::SetTime(key, held.stamp);
  }
  held.since = now;
  return std::string();
}

}  // namespace

CustomTime TimeManager::GetCurrentTime() {
  LocalDateTime now = platform::WallClock::Now();
  return CustomTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

CustomTime TimeManager::GetTimeBefore(int seconds) { return FromEpoch(NowSeconds() - seconds); }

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
  if (stamp.date != 0)
    if (std::optional<std::string> held = CheckHeldWait(canGiveReward, totalReward, key, stamp, w, passed.count()))
      return *held;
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
