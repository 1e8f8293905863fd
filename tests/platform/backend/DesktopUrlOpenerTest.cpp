// The desktop's URL opener, with a stand-in for xdg-open that writes down the
// arguments it was given.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/DesktopUrlOpener.h"
#include "support/TestWorld.h"

using platform::DesktopUrlOpener;

namespace {

/// The stand-in's record once it is complete (it renames the file into
/// place), or "" when none appears within a few seconds.
std::string AwaitRecord(const std::filesystem::path& path) {
  for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopUrlOpener, StartsTheProgramWithTheAddressAsItsOneArgument) {
  testing_support::TempDir dir;
  const auto record = dir.path() / "args";
  const auto program = dir.path() / "opener";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '" << record.string()
           << ".part' '" << record.string() << "'\n";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  DesktopUrlOpener opener(program.string());
  const std::string url = "https://example.invalid/$(id);`id`|x&y'\"*";
  ASSERT_TRUE(opener.Open(url));
  EXPECT_EQ(AwaitRecord(record), "1\n" + url + "\n");
}

TEST(DesktopUrlOpener, AProgramThatCannotStartIsAFailure) {
  testing_support::TempDir dir;
  DesktopUrlOpener opener((dir.path() / "no-such-opener").string());
  EXPECT_FALSE(opener.Open("https://example.invalid/"));
}

}  // namespace
