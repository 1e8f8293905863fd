// --report and --bot on the real program: the report of a scripted first
// level agrees with what the store saved, and bad values stop the run with a
// one-line message before anything is touched.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
  Result r = RunProgram("--headless --scene Game --seed 1 --seconds 60 --script " + (dir.path() / "hold.txt").string() +
                        " --data-dir " + dir.str() + "/data --report " + report);
  ASSERT_EQ(r.exit, 0) << r.output;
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

}  // namespace
