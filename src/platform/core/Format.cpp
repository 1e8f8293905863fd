// Format: digit grouping with the locale's or a set separator, and one-line
// text for logs. No engine state beyond the separator; main thread.
#include "platform/core/Format.h"

#include <clocale>
#include <optional>

#include "platform/core/Log.h"

namespace platform {
namespace {
std::optional<std::string>& Separator() {
  static std::optional<std::string> separator;
  return separator;
}

std::string SeparatorFromLocale() {
  // The locale the player's environment names; "C" has no grouping.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  std::string result = ",";
  if (std::setlocale(LC_NUMERIC, "")) {
    const std::lconv* conv = std::localeconv();
    if (conv && conv->thousands_sep && conv->thousands_sep[0] != '\0') result = conv->thousands_sep;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
  return result;
}
}  // namespace

std::string Format::GroupSeparator() {
  if (!Separator()) Separator() = SeparatorFromLocale();
  return *Separator();
}

void Format::GroupSeparator(const std::string& separator) { Separator() = separator; }

std::string Format::Grouped(int64_t value) {
  bool negative = value < 0;
  // Work on the unsigned magnitude so INT64_MIN is fine.
  uint64_t magnitude = negative ? (~static_cast<uint64_t>(value) + 1) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  std::string sep = GroupSeparator();
  std::string out;
  size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string Format::OneLine(const std::string& text) { return EscapeControlCharacters(text); }

std::string Format::Shortened(const std::string& text, size_t characters) {
  if (characters == 0) return "";
  // UTF-8: a byte 10xxxxxx continues the character before it.
  auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  size_t count = 0, cut = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    if (!starts(text[i])) continue;
    if (count == characters - 1) cut = i;  // where a long text is cut, before its "…"
    if (++count > characters) return text.substr(0, cut) + "\u2026";
  }
  return text;
}

}  // namespace platform
