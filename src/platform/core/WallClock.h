// WallClock: the device's local date and time in whole seconds. What moves
// it in a run (a fake start, tests and --clock, that then moves with game
// time; jumps of the script's `clock` command) is held by a WallClockControl,
// which a Session owns; without one the clock is the device's and stays so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// The moments a valid LocalDateTime can name, in seconds since 1970-01-01
/// 00:00:00: from that moment to 9999-12-31 23:59:59.
inline constexpr int64_t kFirstEpochSecond = 0;
inline constexpr int64_t kLastEpochSecond = 253402300799;

struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
  /// "YYYY-MM-DD HH:MM:SS".
  std::string ToString() const;
  /// A real calendar moment: year 1970 to 9999, a day that its month has,
  /// hour 0 to 23, minute and second 0 to 59.
  bool IsValid() const;
  /// Parses "YYYY-MM-DD HH:MM:SS"; none when malformed or not a real date.
  static std::optional<LocalDateTime> Parse(const std::string& text);
  /// Seconds since 1970-01-01 00:00:00 of this calendar time (no time zone).
  int64_t ToEpochSeconds() const;
  static LocalDateTime FromEpochSeconds(int64_t seconds);
  int DayOfYear() const;
};

struct WallClock {
  /// The local date and time now.
  static LocalDateTime Now();
  /// Makes the clock a fake starting at `start`; it advances with game time
  /// (Time::unscaledTime) from the moment it is set. Needs a WallClockControl.
  static void SetFake(const LocalDateTime& start);
  /// Moves the fake (or the device clock, by an offset) by `seconds`. The
  /// offset saturates at the width of the valid range, so no sum of jumps
  /// overflows. Needs a WallClockControl.
  static void Advance(int64_t seconds);
  /// Back to the device clock, without jumps.
  static void ClearFake();
  static bool IsFake();
};

/// The settable part of the wall clock for one run: the fake start and the
/// jumps made since. The latest made is in effect until another is made
/// current (a Session makes its own current around each of its frames) or it
/// ends. Main thread only.
class WallClockControl {
 public:
  WallClockControl();
  ~WallClockControl();
  /// Puts `control` in effect (none: the device clock, unchanged).
  static void MakeCurrent(WallClockControl* control);
  WallClockControl(const WallClockControl&) = delete;
  WallClockControl& operator=(const WallClockControl&) = delete;

 private:
  friend struct WallClock;
  bool fake_ = false;
  int64_t startEpoch_ = 0;     // seconds since 1970 of the fake at the moment it was set
  double startGameTime_ = 0;   // Time::preciseUnscaledTime() at that moment, seconds
  int64_t offsetSeconds_ = 0;  // jumps (Advance), on the fake or the device clock
};

}  // namespace platform
