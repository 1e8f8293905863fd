// SIGTERM, SIGINT and SIGHUP end a headless run at the next frame: the usual
// summary line, the values the run saved kept, and the status shells expect
// (128 + the signal), also when the signal comes before the first frame.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

bool FileContains(const std::string& path, const std::string& fragment) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str().find(fragment) != std::string::npos;
}

}  // namespace

TEST(StopSignal, TermIntAndHupEndALongRunWithTheSummaryAndTheStoreKept) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    testing_support::TempDir dir;
    const std::string script = dir.str() + "/flip.txt", log = dir.str() + "/run.log";
    // Flip the vibration setting (a saved value), then leave a mark in the
    // log that says the flip is done and the run is under way.
    std::ofstream(script) << "0 scene SettingsScene\n0.5 click Canvas/VibrationButton\n1 click Canvas/Mark\n";
    testing_support::ChildProcess child(BLINGROAD_BINARY, {"--headless", "--seconds", "1e12", "--data-dir",
                                                           dir.str() + "/data", "--script", script, "--log", log});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!FileContains(log, "Canvas/Mark") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(FileContains(log, "Canvas/Mark")) << "the run never reached its mark";
    child.Signal(signal);
    ASSERT_TRUE(child.Wait(60)) << "the run went on after the signal";
    EXPECT_EQ(child.termSignal(), 0);
    EXPECT_EQ(child.exitCode(), 128 + signal) << child.output();
    EXPECT_NE(child.output().find("scene=SettingsScene frames="), std::string::npos) << child.output();

    auto store = platform::PreferencesStore::Open(dir.str() + "/data/prefs.sqlite");
    EXPECT_TRUE(store->HasKey("isHapticsOn"));
  }
}

namespace {

/// True once the process has a handler of its own for `signal` (the caught
/// set in /proc/PID/status).
bool CatchesSignal(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

}  // namespace

// A stop signal in the first milliseconds of a start (a tool that starts the
// game and changes its mind) used to kill it the default way, with no summary
// line, because the handlers came only after the stores had opened. They are
// now the first thing main() does: seen before the data folder is even made,
// and a signal at that moment still ends the run with its line and status.
TEST(StopSignal, ASignalAtTheVeryStartStillEndsTheRunWithItsSummary) {
  bool seenBeforeTheDataFolder = false;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    testing_support::TempDir dir;
    const std::string data = dir.str() + "/data";
    testing_support::ChildProcess child(BLINGROAD_BINARY, {"--headless", "--seconds", "1e12", "--data-dir", data});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!CatchesSignal(child.pid(), signal) && std::chrono::steady_clock::now() < deadline) {
    }
    seenBeforeTheDataFolder = seenBeforeTheDataFolder || !std::filesystem::exists(data);
    child.Signal(signal);
    ASSERT_TRUE(child.Wait(60)) << "the run went on after the signal";
    EXPECT_EQ(child.termSignal(), 0) << child.output();
    EXPECT_EQ(child.exitCode(), 128 + signal) << child.output();
    EXPECT_NE(child.output().find("frames=0 time=0.000"), std::string::npos) << child.output();
  }
  // The look and the folder race by a millisecond at most; one start in three
  // seen first is enough to show the order, and without it none ever is.
  EXPECT_TRUE(seenBeforeTheDataFolder) << "the handlers were set only after the data folder was made";
}
