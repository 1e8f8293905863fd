// The command line: each bad value is refused with one line that names the
// option and the value; good values reach Options.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::ParseCommandLine;

// Feeds argument lists straight to ParseCommandLine, without starting the program, and reads the
// result's error and options. A refused list is compared with the whole error text, so rewording a
// message means changing its row here. A good list must leave the error empty before its options
// are looked at.
TEST(CommandLine, BadValuesAreRefusedWithALineThatSaysWhy) {
  // Several rows sit just past a limit: 63 is one below the smallest window side, 2023 has no 29
  // February, and 1e999 is too large for a double. Others are forms a lenient number parser would
  // take, such as "nan", " 5" and "0x10".
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--fly"}, "unknown option '--fly' (see --help)"},
      {{"--headless", "--frames"}, "option --frames needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
      {{"--frames", "12x"}, "--frames needs a whole number of frames, not '12x'"},
      {{"--seconds", "nan"}, "--seconds needs a number of seconds, not 'nan'"},
      {{"--seconds", "1e999"}, "--seconds needs a number of seconds, not '1e999'"},
      {{"--seconds", " 5"}, "--seconds needs a number of seconds, not ' 5'"},
      {{"--seconds", "0x10"}, "--seconds needs a number of seconds, not '0x10'"},
      {{"--seed", "-3"}, "--seed needs a whole number, not '-3'"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--script", ""}, "--script needs a file"},
      {{"--clock", "2024-1-5 1:2:3"}, "--clock needs a local time as \"YYYY-MM-DD HH:MM:SS\", not '2024-1-5 1:2:3'"},
      {{"--clock", "2023-02-29 10:00:00"},
       "--clock needs a local time as \"YYYY-MM-DD HH:MM:SS\", not '2023-02-29 10:00:00'"},
      {{"--url", "cdn=http://x"},
       "--url needs NAME=URL with NAME one of probe, adsettings, catalogue1, catalogue2, not 'cdn=http://x'"},
      {{"--window", "63x100"}, "--window needs WIDTHxHEIGHT in pixels (64 to 16384), not '63x100'"},
      {{"--window", "100"}, "--window needs WIDTHxHEIGHT in pixels (64 to 16384), not '100'"},
      {{"--open-notification", "x"}, "--open-notification needs a notification id, not 'x'"},
      {{"--renderer", "vulkan"}, "--renderer needs auto, gl or software, not 'vulkan'"},
      // The first bad option is the one named.
      {{"--frames", "x", "--fly"}, "--frames needs a whole number of frames, not 'x'"},
  };
  // The label printed on failure is the first argument, so every row needs at least one. It may
  // not be the option at fault: the row with a missing frame count is labelled --headless.
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

TEST(CommandLine, GoodValuesReachTheOptions) {
  // One call mixes flags with options that take a value, so each value must be consumed without
  // swallowing the option after it. -h comes last, and the options before it must still be filled
  // in.
  auto r = ParseCommandLine({"--headless", "--frames", "5", "--seconds", "2.5", "--seed", "7", "--clock",
                             "2024-02-29 23:59:59", "--url", "probe=http://127.0.0.1:1/p", "--window", "320x480",
                             "--script", "s.txt", "--renderer", "software", "-h"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 5);
  // 2.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(r.options.seconds, 2.5);
  EXPECT_EQ(r.options.seed, 7u);
  // 2024 is a leap year, so this date must pass where the same day in 2023 is refused. The
  // parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(r.options.clock, (platform::LocalDateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(r.options.urls.at("probe"), "http://127.0.0.1:1/p");
  EXPECT_EQ(r.options.windowWidth, 320);
  EXPECT_EQ(r.options.windowHeight, 480);
  EXPECT_EQ(r.options.scriptFile, "s.txt");
  EXPECT_EQ(r.options.renderer, app::RendererChoice::Software);
  // An empty command line is valid too, and leaves the renderer on Auto.
  EXPECT_EQ(ParseCommandLine({}).options.renderer, app::RendererChoice::Auto);
  EXPECT_EQ(ParseCommandLine({"--renderer", "gl"}).options.renderer, app::RendererChoice::Gl);
  EXPECT_TRUE(r.options.help);
}
