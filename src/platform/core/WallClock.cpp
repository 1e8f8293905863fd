// WallClock: the system's local time, the fake clock moved by game time (the
// state of both in the living WallClockControl), and date arithmetic and
// formatting. Depends on platform/core (Time). Main thread.
#include "platform/core/WallClock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/core/Error.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

/// The living control, if any (its owner, usually a Session, holds it).
WallClockControl* control = nullptr;

// Days from civil, Howard Hinnant's public-domain algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day is the last day of its year: January and February
  // go to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080,
  // and 4 * 146097 + 135080 - 719468 gives day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369 and doy 306, hence mp 10,
// which is January; the last line adds the year back for January and February, so 1969 becomes
// 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be 1 to 12; IsValid checks that range before it calls
// this.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

std::string LocalDateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

bool LocalDateTime::IsValid() const {
  if (year < 1970 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
  // Exactly "YYYY-MM-DD HH:MM:SS": sscanf alone would take signs, spaces and
  // one-digit fields ("2024-1-5 1:2:3", "2024-01-0510:00:00").
  static const char kShape[] = "dddd-dd-dd dd:dd:dd";
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    // Once this loop has passed, each field holds plain digits only, which the subtraction of '0'
    // in field relies on.
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto field = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  LocalDateTime t{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  // The shape alone lets "2024-02-30 10:00:00" through; the calendar check turns it down.
  if (!t.IsValid()) return std::nullopt;
  return t;
}

int64_t LocalDateTime::ToEpochSeconds() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
         minute * 60 + second;
}

LocalDateTime LocalDateTime::FromEpochSeconds(int64_t seconds) {
  // Rounds down rather than toward zero, so that rest stays within 0 to 86399 before 1970 too. For
  // -1, days is -1 and rest 86399, which is 1969-12-31 23:59:59.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t rest = seconds - days * 86400;
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int LocalDateTime::DayOfYear() const {
  return static_cast<int>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                          DaysFromCivil(year, 1, 1)) +
         1;
}

// Takes effect at once, in place of whichever control was current.
WallClockControl::WallClockControl() { control = this; }

WallClockControl::~WallClockControl() {
  // A control that is no longer current leaves the pointer alone. When the current one ends, no
  // earlier one comes back: the clock is the device's until another is made current.
  if (control == this) control = nullptr;
}

void WallClockControl::MakeCurrent(WallClockControl* next) { control = next; }

LocalDateTime WallClock::Now() {
  const int64_t offset = control ? control->offsetSeconds_ : 0;
  if (control && control->fake_) {
    // The small addition comes before the cut to whole seconds, so that 2.9999999 elapsed seconds
    // count as 3 and not 2.
    auto elapsed = static_cast<int64_t>(Time::preciseUnscaledTime() - control->startGameTime_ + 1e-6);
    return LocalDateTime::FromEpochSeconds(control->startEpoch_ + elapsed + offset);
  }
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  if (offset == 0) return t;
  // The jump is added to the calendar fields, without a time zone, so an hour's jump moves the
  // displayed time by exactly an hour.
  return LocalDateTime::FromEpochSeconds(t.ToEpochSeconds() + offset);
}

void WallClock::SetFake(const LocalDateTime& start) {
  BL_ASSERT(control != nullptr, "WallClock::SetFake needs a WallClockControl (a Session owns the run's)");
  control->fake_ = true;
  control->startEpoch_ = start.ToEpochSeconds();
  control->startGameTime_ = Time::preciseUnscaledTime();
  // Jumps made before the fake was set are dropped; Now adds the offset to the fake as well.
  control->offsetSeconds_ = 0;
}

void WallClock::Advance(int64_t seconds) {
  BL_ASSERT(control != nullptr, "WallClock::Advance needs a WallClockControl (a Session owns the run's)");
  constexpr int64_t kWidth = kLastEpochSecond - kFirstEpochSecond;
  int64_t& offset = control->offsetSeconds_;
  int64_t sum = 0;
  // Overflow needs both terms to have the same sign, so the sign of seconds tells which end of the
  // range to take. Without overflow the clamp below does the limiting: at kWidth, one more second
  // leaves kWidth.
  if (__builtin_add_overflow(offset, seconds, &sum)) sum = seconds > 0 ? kWidth : -kWidth;
  offset = std::clamp(sum, -kWidth, kWidth);
}

void WallClock::ClearFake() {
  if (!control) return;
  control->fake_ = false;
  control->startEpoch_ = 0;
  control->startGameTime_ = 0;
  control->offsetSeconds_ = 0;
}

bool WallClock::IsFake() { return control && control->fake_; }

}  // namespace platform
