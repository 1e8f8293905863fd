#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "gameplay/GameManager.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/Script.h"
#include "platform/services/Notifications.h"
#include "platform/services/ServiceScriptCommands.h"
#include "platform/ui/UiScriptCommands.h"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  path_ = base / ("blingroad-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() : dataDir_(dir_.str()) {
  world_ = std::make_unique<platform::World>();
  GameManager::RestoreInitialValues();
  platform::Input::Reset();
  platform::Random::Seed(1234);
  platform::Format::GroupSeparator(",");
  platform::WallClock::SetFake(DefaultClock());
  platform::Prefs::Install(platform::PreferencesStore::Open(dataDir_ + "/prefs.sqlite"));
  // The notification schedule in the temporary data dir; the ad sandboxes are
  // created empty on first use (tests script them with platform::ads::ScriptFill).
  world_->Service<platform::NotificationService>().Open(dataDir_ + "/notifications.sqlite");
}

TestWorld::~TestWorld() {
  world_.reset();
  // The run state is static and outlives the world: the next test starts from the app's own start.
  GameManager::RestoreInitialValues();
  platform::Prefs::Uninstall();
  platform::WallClock::ClearFake();
}

void TestWorld::StepFrames(int n) {
  for (int i = 0; i < n; ++i) world_->Frame(kFrame);
}

void TestWorld::StepSeconds(double seconds) {
  double end = platform::Time::timeD + seconds - 1e-9;
  while (platform::Time::timeD < end) world_->Frame(kFrame);
}

void TestWorld::Hold(float x) {
  held_ = true;
  platform::Input::SetPointer(true, x * platform::Input::screenWidth(), platform::Input::screenHeight() * 0.5f);
}

void TestWorld::Move(float x) {
  platform::Input::SetPointer(held_, x * platform::Input::screenWidth(), platform::Input::screenHeight() * 0.5f);
}

void TestWorld::Release() {
  held_ = false;
  platform::Input::SetPointer(false, platform::Input::pointerX(), platform::Input::screenHeight() * 0.5f);
}

void TestWorld::Tap(float x, float y) {
  float px = x * platform::Input::screenWidth(), py = y * platform::Input::screenHeight();
  platform::Input::SetPointer(true, px, py);
  StepFrames(1);
  platform::Input::SetPointer(false, px, py);
  StepFrames(1);
}

void TestWorld::LoadScene(const std::string& name) { ASSERT_TRUE(world_->LoadSceneNow(name)) << name; }

void TestWorld::RunScript(const std::string& text) {
  platform::ScriptCommands commands;
  platform::AddBuiltinScriptCommands(commands);
  platform::AddUiScriptCommands(commands);
  platform::AddServiceScriptCommands(commands);
  platform::ScriptParseResult parsed = platform::ParseScript(text, commands);
  ASSERT_EQ(parsed.error, "") << text;
  world_->Service<platform::InputSystem>().AddSource(
      std::make_unique<platform::ScriptRunner>(std::move(parsed.lines), std::move(commands)));
}

void TestWorld::ReopenStore() {
  platform::Prefs::Uninstall();
  platform::Prefs::Install(platform::PreferencesStore::Open(dataDir_ + "/prefs.sqlite"));
}

}  // namespace testing_support
