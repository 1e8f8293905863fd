// Log texts carry downloaded data: every sink gets them with control
// characters written out, so a line stays one line and cannot drive a
// terminal.
#include <gtest/gtest.h>

#include "platform/core/Log.h"

using platform::EscapeControlCharacters;

TEST(LogEscape, ControlCharactersAreWrittenOutAndTextIsKept) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"\x1b[2J\x1b]0;pwned\x07", "\\x1b[2J\\x1b]0;pwned\\x07"},  // clear screen, set title, bell
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\u009b31m"},  // C1 CSI as UTF-8
      {"\x9b"
       "31m",
       "\\x9b31m"},                                                                 // a lone C1 byte, not UTF-8
      {"\xc0\xaf \xed\xa0\x80 \xe2\x82", "\\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82"},  // overlong, surrogate, cut short
      {"Café \xc2\xa0\xf0\x9f\x92\xb0 ok", "Café \xc2\xa0\xf0\x9f\x92\xb0 ok"},     // real UTF-8 kept
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControlCharacters(c.in), c.out) << c.out;
}

TEST(LogEscape, EverySinkGetsTheEscapedLine) {
  platform::LogCapture capture;
  platform::Log::Warning("catalogue name \x1b[31mRED\x1b[0m\nforged line");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].text, "catalogue name \\x1b[31mRED\\x1b[0m\\nforged line");
}
