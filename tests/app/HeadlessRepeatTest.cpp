// Headless runs repeat when remote settings come over HTTP: the real program,
// against a loopback server this test starts on 127.0.0.1 that answers at
// once or only after a pause, applies them at the same frame. A run without
// --seed lays a track of its own, and the seed it names plays it again.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/Loopback.h"
#include "support/TestWorld.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(HeadlessRepeat, SettingsThatArriveLateApplyAtTheSameFrame) {
  testing_support::Loopback<> web;
  std::atomic<int> delayMs{0};
  web.server.Get("/s.json", [&](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
    res.set_content(R"({"isLocationNetworkFirst":0})", "application/json");  // network B first
  });
  web.Start();
  testing_support::TempDir dir;
  const std::string script = dir.str() + "/videos.txt";
  std::ofstream(script) << "0 ads both fill\n0 ads outcome finish\n"
                           "3 click Canvas/WatchButton\n6 click Canvas/WatchButton\n"
                           "9 click Canvas/WatchButton\n12 click Canvas/WatchButton\n15 quit\n";
  std::string logs[2];
  for (int run = 0; run < 2; ++run) {
    delayMs = run == 0 ? 0 : 400;  // a headless run plays its 15 s in far less than that
    const std::string data = dir.str() + "/data" + std::to_string(run), log = dir.str() + "/log" + std::to_string(run);
    const std::string command = std::string(BLINGROAD_BINARY) + " --headless --scene RewardedVideo --seed 5" +
                                " --script " + script + " --data-dir " + data + " --log " + log +
                                " --url adsettings=" + web.Url("/s.json") + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    logs[run] = ReadAll(log);
  }
  EXPECT_EQ(logs[0], logs[1]);
  // Network A had a video ready every time, but B came first: the settings were in before the first video.
  for (const std::string& log : logs) {
    EXPECT_GE(Occurrences(log, "didCacheRewardedVideo"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "didDisplayRewardedVideo"), 0u) << log;
  }
}

// Each start of the game used to draw from the same fixed seed, so the first
// level played after a launch had the same track, gates and scenery every time.
TEST(HeadlessRepeat, ARunWithoutASeedLaysItsOwnTrackAndNamesTheSeedThatPlaysItAgain) {
  testing_support::TempDir dir;
  auto play = [&](const std::string& name, const std::string& seed) {
    const std::string base = dir.str() + "/" + name;
    const std::string command = std::string(BLINGROAD_BINARY) + " --headless --scene Game --seconds 1" + seed +
                                " --data-dir " + base + ".data --log " + base + ".log --screenshot " + base +
                                ".png >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return std::pair{ReadAll(base + ".png"), ReadAll(base + ".log")};
  };
  const auto [first, firstLog] = play("first", "");
  const auto [second, secondLog] = play("second", "");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second) << "two starts of the game showed the same level";
  std::smatch named;
  ASSERT_TRUE(
      std::regex_search(firstLog, named, std::regex("random seed: (\\d+) \\(--seed \\1 plays this run again\\)")))
      << firstLog;
  const auto [again, againLog] = play("again", " --seed " + named[1].str());
  EXPECT_EQ(again, first);
  EXPECT_EQ(againLog.find("random seed"), std::string::npos);
}

}  // namespace
