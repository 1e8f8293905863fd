// The --notifications and --open-notification options of the real program.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/services/Notifications.h"
#include "support/TestWorld.h"

namespace {

// Starts the real program through a pipe and checks its exit code and the exact text it prints.
// The test writes a schedule into the data folder with NotificationService, then lets separate
// runs list it, open one entry and list it again. The database in that folder is all the runs
// share, so their order matters.
struct Run {
  int code;
  std::string out;
};

Run Blingroad(const std::string& args) {
  std::string command = std::string(BLINGROAD_BINARY) + " " + args + " 2>/dev/null";
  FILE* p = ::popen(command.c_str(), "r");
  Run run{-1, ""};
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) run.out.append(buf, n);
  // The pipe is read to its end first; closing it earlier could cut the output short. The close
  // also waits for the program and yields its status.
  int status = ::pclose(p);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(NotificationOptions, ListIsEmptyOnANewDataDirAndShowsTheSchedule) {
  testing_support::TempDir dir;
  auto listed = Blingroad("--notifications --data-dir " + dir.str());
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.out, "");

  {
    platform::NotificationService s;
    s.Open(dir.str() + "/notifications.sqlite");
    s.RegisterChannel({"channel_id", "Default Channel", "Generic notifications"});
    s.Post({"Bling Road", "Collect \nNow", {2030, 1, 2, 3, 4, 5}, 1, "GiveCoin_200"}, "channel_id", 0);
    s.Post({"Bling Road", "Spin", {2030, 1, 3, 0, 0, 0}, 2, "spin"}, "channel_id", 9);
  }
  listed = Blingroad("--notifications --data-dir " + dir.str());
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(listed.out,
            "0\t2030-01-02 03:04:05\tBling Road\tCollect \\nNow\tGiveCoin_200\tscheduled\n"
            "9\t2030-01-03 00:00:00\tBling Road\tSpin\tspin\tscheduled\n");

  // Coin reminder 0, fired: tapping it opens the game with it and takes it out of the tray.
  auto run =
      Blingroad("--headless --frames 1 --open-notification 0 --clock '2030-01-02 03:04:05' --data-dir " + dir.str());
  EXPECT_EQ(run.code, 0);
  listed = Blingroad("--notifications --data-dir " + dir.str());
  EXPECT_EQ(listed.out, "9\t2030-01-03 00:00:00\tBling Road\tSpin\tspin\tscheduled\n");

  // Spin reminder 9 cannot be tapped a second before it fires: it opens
  // nothing (one warning, no data string handed over) and stays scheduled.
  const std::string log = dir.str() + "/early.log";
  auto early = Blingroad("--headless --frames 1 --open-notification 9 --clock '2030-01-02 23:59:59' --log " + log +
                         " --data-dir " + dir.str());
  EXPECT_EQ(early.code, 0);
  std::stringstream said;
  said << std::ifstream(log).rdbuf();
  EXPECT_NE(said.str().find("warning\tnotifications: notification 9 has not fired yet"), std::string::npos)
      << said.str();
  EXPECT_EQ(said.str().find("info\tspin\n"), std::string::npos) << said.str();
  listed = Blingroad("--notifications --data-dir " + dir.str());
  EXPECT_EQ(listed.out, "9\t2030-01-03 00:00:00\tBling Road\tSpin\tspin\tscheduled\n");
}

}  // namespace
