// --report and --bot on the real program: the report of a scripted first
// level agrees with what the store saved, and bad values stop the run with a
// one-line message before anything is touched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using Result = testing_support::ProgramResult;
using testing_support::ReadFile;
using testing_support::RunProgram;

TEST(ReportOption, AHeldFirstLevelIsReportedAsTheStoreSavedIt) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "hold.txt") << "0 hold 0.5\n";
  std::string report = (dir.path() / "r.json").string();
  // A file of the player's whose name is the report's and ".part": it was
  // emptied, written and moved over the report.
  std::ofstream(report + ".part") << "mine";
  Result r = RunProgram("--headless --scene Game --seed 1 --seconds 60 --script " + (dir.path() / "hold.txt").string() +
                        " --data-dir " + dir.str() + "/data --report " + report);
  ASSERT_EQ(r.exit, 0) << r.output;
  EXPECT_EQ(ReadFile(report + ".part"), "mine");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);  // no file of ours left behind
  auto j = nlohmann::json::parse(ReadFile(report));
  EXPECT_EQ(j["scene"], "Game");
  EXPECT_EQ(j["seed"], 1);
  EXPECT_NEAR(j["time"].get<double>(), 60, 0.02);
  const auto& level = j["level"];
  ASSERT_TRUE(level.is_object());
  EXPECT_EQ(level["index"], 0);
  EXPECT_EQ(level["outcome"], "won");
  ASSERT_TRUE(level["panelAt"].is_number());
  EXPECT_LT(level["decidedAt"].get<double>(), level["panelAt"].get<double>());

  auto store = platform::PreferencesStore::Open(dir.str() + "/data/prefs.sqlite");
  EXPECT_EQ(level["stars"], store->GetInt("levelStars0", -1));
  EXPECT_EQ(j["coins"], store->GetInt("coins", 0));
  EXPECT_EQ(store->GetInt("Level", 0), 1);
}

TEST(ReportOption, BadReportPathsAndBotNamesStopTheRunWithOneLine) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "folder");
  std::ofstream(dir.path() / "kept.json") << "old";
  const std::string base = "--headless --frames 5 --data-dir " + dir.str() + "/data ";
  for (const std::string& bad : {"--report " + dir.str() + "/missing/r.json", "--report " + dir.str() + "/folder",
                                 std::string("--bot flying"), std::string("--report")}) {
    Result r = RunProgram(base + bad);
    EXPECT_EQ(r.exit, 2) << bad;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << bad << ": " << r.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite"));
  EXPECT_EQ(ReadFile(dir.path() / "kept.json"), "old");
}

// A report path that is no plain file (a pipe another program reads, as with
// --report /dev/stdout) is written into, never replaced: the report went to
// PATH.part and was renamed over it, which as root turned /dev/null into a
// file. A FIFO that nobody reads is one line and exit 1, not a hang. A link
// is followed, and stays a link.
TEST(ReportOption, APipeOrALinkIsWrittenThroughAndNeverReplaced) {
  testing_support::TempDir dir;
  const std::string fifo = dir.str() + "/report.fifo";
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read ? "read by another program" : "read by nobody");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader;
    if (read) {
      const int in = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(in, 0);
      reader = std::thread([in, &received] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        char buffer[4096];
        while (std::chrono::steady_clock::now() < until) {
          const ssize_t n = ::read(in, buffer, sizeof buffer);
          if (n > 0) received.append(buffer, static_cast<size_t>(n));
          if (n == 0 && !received.empty()) break;  // the writer is done
          if (n <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        close(in);
      });
    }
    testing_support::ChildProcess child(
        BLINGROAD_BINARY, {"--headless", "--frames", "5", "--data-dir", dir.str() + "/data", "--report", fifo});
    ASSERT_TRUE(child.Wait(60)) << child.output();
    if (reader.joinable()) reader.join();
    struct stat st {};
    ASSERT_EQ(stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_FALSE(std::filesystem::exists(fifo + ".part"));
    if (read) {
      EXPECT_EQ(child.exitCode(), 0) << child.output();
      EXPECT_EQ(nlohmann::json::parse(received)["frames"], 5) << received;
    } else {
      EXPECT_EQ(child.exitCode(), 1) << child.output();
      const std::string said =
          "blingroad: cannot write the report '" + fifo + "': it is a FIFO that no program is reading";
      EXPECT_NE(child.output().find(said), std::string::npos) << child.output();
    }
    std::filesystem::remove(fifo);
  }
  std::ofstream(dir.path() / "kept.json") << "old";
  std::filesystem::create_symlink(dir.path() / "kept.json", dir.path() / "link.json");
  testing_support::ChildProcess linked(BLINGROAD_BINARY, {"--headless", "--frames", "5", "--data-dir",
                                                          dir.str() + "/data", "--report", dir.str() + "/link.json"});
  ASSERT_TRUE(linked.Wait(60)) << linked.output();
  EXPECT_EQ(linked.exitCode(), 0) << linked.output();
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.json"));
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "kept.json"))["frames"], 5);
}

}  // namespace
