// Format: number patterns shown to the player.
#pragma once

#include <cstddef>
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
  /// `text` when it has at most `characters` characters (UTF-8 code points),
  /// else its first `characters` - 1 and "…": for text from outside the game
  /// (a download, a store edited by hand) on a plate of one size.
  static std::string Shortened(const std::string& text, size_t characters);
};

}  // namespace platform
