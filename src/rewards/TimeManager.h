// TimeManager: the reward clock. Waits between rewards (a spin refill, the
// next daily reward) are measured from a CustomTime stamp saved under a base
// key against the device's local wall-clock time, so a wait goes on counting
// while the game is closed, and a clock set by hand moves it by as much.
// Every duration is a signed whole number of seconds. Main thread only.
#pragma once

#include <chrono>
#include <string>

#include "playerdata/CustomTime.h"

class TimeManager {
 public:
  using Duration = std::chrono::seconds;

  /// The local date and time now, from one reading of the clock.
  static CustomTime GetCurrentTime();
  /// The local date and time `seconds` before now.
  static CustomTime GetTimeBefore(int seconds);
  /// Now minus `LastTime`; negative for a stamp in the future, zero for no
  /// stamp (`date` 0) or for one that is not a real date.
  static Duration TimePassed(const CustomTime& LastTime);
  /// (`LastTime` + `WaitTotalSec`) minus now; zero for no stamp (or one that
  /// is not a real date), negative once the wait is over.
  static Duration TimeRemaining(const CustomTime& LastTime, int WaitTotalSec);
  /// The once-a-second check of a reward screen. When at least one whole
  /// wait of `totalWaitInmin` minutes (> 0) has passed since the stamp under
  /// `key`: adds the number of whole waits to `totalReward`, sets
  /// `canGiveReward`, stamps now under `key` and returns "". Otherwise leaves
  /// everything as it is and returns the time left as text.
  /// A stamp more than one wait ahead of the clock (the clock set back, or a
  /// hand edit) is waited for on the game's running time instead: one wait
  /// from the check that first sees it, one reward, and the stamp moved on by
  /// one wait, so that the clock set right again pays nothing twice. So the
  /// text is never longer than two waits (HH:MM:SS for the game's waits).
  static std::string GetTimeDifrance(bool& canGiveReward, int& totalReward, const std::string& key, int totalWaitInmin);
  static double TimePassedInSeconds(const CustomTime& LastTime);
  /// Seconds divided by 86400: 36 hours give 1.5.
  static double TimePassedInDays(const CustomTime& LastTime);
  /// "-" for a negative duration, whole days and "." when there is one or
  /// more, then HH:MM:SS: 00:04:59, 1.10:00:00, -00:00:30.
  static std::string GetTimeSpanDifranceInString(Duration difference);
  /// "HH:MM" of now: 09:05.
  static std::string GetCurrentTimeInString();
  /// "date/month/year    -hour:min" without leading zeros: 5/3/2024    -9:7.
  static std::string ToString(const CustomTime& date);
};
