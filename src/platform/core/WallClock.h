// WallClock: the device's local date and time in whole seconds. A fake can be
// installed (tests, --clock); the fake then moves with game time.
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
  /// Installs a fake clock starting at `start`; it advances with game time
  /// (Time::unscaledTime) from the moment it is set.
  static void SetFake(const LocalDateTime& start);
  /// Moves the fake (or a real clock's offset) by `seconds`. The offset
  /// saturates at the width of the valid range, so no sum of jumps overflows.
  static void Advance(int64_t seconds);
  /// Back to the device clock.
  static void ClearFake();
  static bool IsFake();
};

}  // namespace platform
