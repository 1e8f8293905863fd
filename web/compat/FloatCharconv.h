// Floating-point from_chars and to_chars for the browser build, whose C++
// library (Debian's emscripten) has them for integers only. Included before
// every source file of the browser build (cmake/Web.cmake), so the game's
// code is the same on both front ends. The C library's strtod and snprintf do
// the work; the page's C locale is always "C", so the decimal point is '.'.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

namespace bl_web_compat {

template <class T>
inline from_chars_result FromChars(const char* first, const char* last, T& value, chars_format fmt) {
  // from_chars takes no leading space, no '+' and no "0x"; strtod would.
  if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
    return {first, errc::invalid_argument};
  const char* digits = (*first == '-') ? first + 1 : first;
  if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    if (fmt != chars_format::hex) {
      T zero = 0;
      value = *first == '-' ? -zero : zero;
      return {digits + 1, errc()};  // "0x1" reads as 0, as the standard's does
    }
  }
  std::string text(first, last);
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  const size_t used = static_cast<size_t>(end - text.c_str());
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE || (std::isinf(parsed) && std::strncmp(text.c_str() + (*first == '-'), "inf", 3) != 0 &&
                          std::strncmp(text.c_str() + (*first == '-'), "INF", 3) != 0))
    return {first + used, errc::result_out_of_range};
  value = static_cast<T>(parsed);
  return {first + used, errc()};
}

template <class T>
inline to_chars_result ToChars(char* first, char* last, T value, int maxDigits) {
  // The shortest precision that reads back as the same value.
  char buffer[64];
  int n = 0;
  for (int precision = 1; precision <= maxDigits; ++precision) {
    n = std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<size_t>(n));
  return {first + n, errc()};
}

}  // namespace bl_web_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
  return bl_web_compat::FromChars(first, last, value, fmt);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
  return bl_web_compat::FromChars(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return bl_web_compat::ToChars(first, last, value, 17);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return bl_web_compat::ToChars(first, last, value, 9);
}

}  // namespace std
