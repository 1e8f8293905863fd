// SIGTERM and SIGINT end a headless run at the next frame: the usual summary
// line, the values the run saved kept, and the status shells expect (128 +
// the signal).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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

TEST(StopSignal, TermAndIntEndALongRunWithTheSummaryAndTheStoreKept) {
  for (int signal : {SIGTERM, SIGINT}) {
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
