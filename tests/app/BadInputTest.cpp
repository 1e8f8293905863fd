// Bad command lines, scripts and paths end the program before the run starts,
// with status 2 and one line that says what is wrong, and never take more
// memory than a run needs (the child runs under a memory limit).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using testing_support::ChildProcess;

struct BadInput {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's folder
  std::string says;               // a fragment of the one line printed
};

std::vector<std::string> InFolder(std::vector<std::string> args, const std::string& folder) {
  for (auto& a : args)
    for (size_t at; (at = a.find('@')) != std::string::npos;) a.replace(at, 1, folder);
  return args;
}

}  // namespace

TEST(BadInput, EachEndsWithStatusTwoAndOneLine) {
  testing_support::TempDir dir;
  const std::string d = dir.str();
  {
    // One byte over the cap, all of it a comment: the size alone is refused.
    std::ofstream big(d + "/big.txt", std::ios::binary);
    big << "# " << std::string((size_t{1} << 20) - 1, 'x');
  }
  std::ofstream(d + "/far.txt") << "0 clock +9223372036854775807\n";
  std::ofstream(d + "/back.txt") << "1 clock +30\n2 clock -100\n";
  std::ofstream(d + "/ahead.txt") << "0 clock +253402300000\n";
  std::ofstream(d + "/good.txt") << "0 quit\n";
  ASSERT_EQ(mkfifo((d + "/unread.fifo").c_str(), 0600), 0);  // opening it to write would wait for a reader

  const std::vector<BadInput> cases{
      {"a folder as the script", {"--script", "@"}, "it is a folder"},
      {"process memory as the script", {"--script", "/proc/self/mem"}, "cannot read the script '/proc/self/mem'"},
      {"an endless device as the script", {"--script", "/dev/zero"}, "it is not a regular file but a device"},
      // No writer: opening it to read used to wait for one, silently, forever.
      {"a FIFO as the script", {"--script", "@/unread.fifo"}, "it is not a regular file but a FIFO"},
      {"an oversize script", {"--script", "@/big.txt"}, "longer than 1048576 bytes"},
      {"a missing script", {"--script", "@/none.txt"}, "No such file"},
      {"a clock jump past int64", {"--script", "@/far.txt"}, "script line 1: clock"},
      {"clock jumps before 1970",
       {"--clock", "1970-01-01 00:01:00", "--script", "@/back.txt"},
       "script line 2: clock: the jumps take the wall clock outside the years 1970 to 9999"},
      {"a clock jump past 9999", {"--script", "@/ahead.txt"}, "script line 1: clock"},
      {"a folder as the screenshot", {"--script", "@/good.txt", "--screenshot", "@"}, "it is a folder"},
      {"a screenshot in a missing folder",
       {"--screenshot", "@/missing/end.png"},
       "cannot write the screenshot '" + d + "/missing/end.png': the folder"},
      {"a FIFO nobody reads as the log",
       {"--log", "@/unread.fifo"},
       "cannot write the log file '" + d + "/unread.fifo': it is a FIFO that no program is reading"},
      {"an unknown option", {"--fly"}, "unknown option '--fly'"},
      {"a bad number", {"--frames", "ten"}, "--frames needs a whole number"},
      {"a terminal escape in a value", {"--frames", "\x1b[2J"}, "not '\\x1b[2J'"},
  };
  for (const BadInput& c : cases) {
    std::vector<std::string> args{"--headless", "--frames", "3", "--data-dir", d + "/data"};
    for (auto& a : InFolder(c.args, d)) args.push_back(a);
    ChildProcess child(BLINGROAD_BINARY, args);
    ASSERT_TRUE(child.Wait(60)) << c.name;
    EXPECT_EQ(child.termSignal(), 0) << c.name << ": " << child.output();
    EXPECT_EQ(child.exitCode(), 2) << c.name << ": " << child.output();
    ASSERT_EQ(child.Lines().size(), 1u) << c.name << ": " << child.output();
    EXPECT_NE(child.Lines()[0].find(c.says), std::string::npos) << c.name << ": " << child.output();
  }
}

// The screenshot is written at the end: a FIFO that nobody reads by then is
// one line and exit 1; the run used to wait at its end for a reader forever.
TEST(BadInput, AScreenshotIntoAFifoNobodyReadsEndsTheRunWithOneLine) {
  testing_support::TempDir dir;
  const std::string fifo = dir.str() + "/shot.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ChildProcess child(BLINGROAD_BINARY,
                     {"--headless", "--frames", "3", "--data-dir", dir.str() + "/data", "--screenshot", fifo});
  ASSERT_TRUE(child.Wait(30)) << child.output();
  EXPECT_EQ(child.exitCode(), 1) << child.output();
  EXPECT_NE(child.output().find("blingroad: screenshot: cannot write '" + fifo +
                                "': it is a FIFO that no program is reading"),
            std::string::npos)
      << child.output();
}

// A log file that stops taking lines (a full disk, here /dev/full) was lost
// without a word: the run says so once and goes on.
TEST(BadInput, ALogFileThatCannotBeWrittenIsSaidOnce) {
  testing_support::TempDir dir;
  ChildProcess child(BLINGROAD_BINARY,
                     {"--headless", "--frames", "30", "--data-dir", dir.str() + "/data", "--log", "/dev/full"});
  ASSERT_TRUE(child.Wait(30)) << child.output();
  EXPECT_EQ(child.exitCode(), 0) << child.output();
  const std::string said = "blingroad: cannot write the log file '/dev/full': No space left on device";
  size_t count = 0;
  for (const std::string& line : child.Lines()) count += line.find(said) != std::string::npos;
  EXPECT_EQ(count, 1u) << child.output();
}
