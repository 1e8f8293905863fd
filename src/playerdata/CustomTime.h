// CustomTime: a saved calendar moment (local wall-clock time, no time zone)
// as six integers. A `date` of 0 means "no stamp".
#pragma once

#include <cstdint>

struct CustomTime {
  int32_t date = 0;
  int32_t hour = 0;
  int32_t min = 0;
  int32_t year = 0;
  int32_t month = 0;
  int32_t seconds = 0;

  CustomTime() = default;
  /// Note the order: year, month, date, hour, min, seconds.
  CustomTime(int32_t year_, int32_t month_, int32_t date_, int32_t hour_, int32_t min_, int32_t seconds_)
      : date(date_), hour(hour_), min(min_), year(year_), month(month_), seconds(seconds_) {}
  bool operator==(const CustomTime&) const = default;
};
