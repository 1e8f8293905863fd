/*
 * Runs a game session inside a test, on a fresh temporary directory and a fixed seed, and advances
 * it only by whole frames of kFrame. The pointer helpers feed positions given as fractions of the
 * screen. Of them only Tap steps frames itself; after the others the caller steps.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Script.h"
#include "platform/services/ServiceScriptCommands.h"
#include "platform/ui/UiScriptCommands.h"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  // The process id keeps parallel test processes apart, the counter the directories within one
  // process.
  path_ = base / ("blingroad-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // A past process with the same id may have left files here.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing, which in a destructor would end the
  // process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() : dataDir_(dir_.str()) {
  platform::SessionOptions options;
  options.dataDir = dataDir_;
  options.seed = 1234;
  options.groupSeparator = ",";
  options.clock = DefaultClock();
  // The ad sandboxes are created empty on first use (tests script them with platform::ads::ScriptFill).
  session_ = std::make_unique<platform::Session>(options);
}

TestWorld::~TestWorld() = default;

void TestWorld::StepFrames(int n) {
  for (int i = 0; i < n; ++i) session_->Frame(kFrame);
}

void TestWorld::StepSeconds(double seconds) {
  // The slack absorbs rounding: summed frame times landing a hair under the target would otherwise
  // cost one extra frame.
  double end = world().clock().time + seconds - 1e-9;
  while (world().clock().time < end) session_->Frame(kFrame);
}

void TestWorld::Hold(float x) {
  held_ = true;
  platform::InputFeed::SetPointer(true, x * platform::Input::screenWidth(), platform::Input::screenHeight() * 0.5f);
}

// Keeps the pressed state of the last Hold or Release, so it drags or merely hovers.
void TestWorld::Move(float x) {
  platform::InputFeed::SetPointer(held_, x * platform::Input::screenWidth(), platform::Input::screenHeight() * 0.5f);
}

void TestWorld::Release() {
  held_ = false;
  platform::InputFeed::SetPointer(false, platform::Input::pointerX(), platform::Input::screenHeight() * 0.5f);
}

void TestWorld::Tap(float x, float y) {
  float px = x * platform::Input::screenWidth(), py = y * platform::Input::screenHeight();
  platform::InputFeed::SetPointer(true, px, py);
  // Press and release each get a frame; fed together, the release would overwrite the press.
  StepFrames(1);
  platform::InputFeed::SetPointer(false, px, py);
  StepFrames(1);
}

void TestWorld::LoadScene(const std::string& name) { ASSERT_TRUE(world().LoadSceneNow(name)) << name; }

void TestWorld::RunScript(const std::string& text) {
  platform::ScriptCommands commands;
  platform::AddBuiltinScriptCommands(commands);
  platform::AddUiScriptCommands(commands);
  platform::AddServiceScriptCommands(commands);
  platform::ScriptParseResult parsed = platform::ParseScript(text, commands);
  // A failed assertion returns from this helper only: the script is not added, but the calling
  // test goes on.
  ASSERT_EQ(parsed.error, "") << text;
  world().Service<platform::InputSystem>().AddSource(
      std::make_unique<platform::ScriptRunner>(std::move(parsed.lines), std::move(commands)));
}

void TestWorld::ReopenStore() { session_->ReopenStore(); }

}  // namespace testing_support
