// Format: number patterns shown to the player.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct Format {
  /// The "0,0" pattern: at least two digits, the culture's group separator
  /// between groups of three (5 -> "05", 1234 -> "1,234", -20 -> "-20").
  static std::string Grouped(int64_t value);
  /// The group separator in use: taken from the environment's locale at
  /// first use ("," when the locale has none).
  static std::string GroupSeparator();
  static void GroupSeparator(const std::string& separator);
  /// `text` on one line, as log lines are written (EscapeControlCharacters):
  /// line breaks and tabs as \n, \r and \t, other control bytes as \xHH, so
  /// that line- and tab-separated output stays readable.
  static std::string OneLine(const std::string& text);
};

}  // namespace platform
