// Two games in one process: each World owns its run (the run state, its
// events, its clock, its generator, its singletons) and each Session its
// store and addresses, so two levels played side by side, a frame of one and
// then a frame of the other, end exactly as the same levels played by two
// separate runs of the program do.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/GameFolders.h"
#include "content/Scenes.h"
#include "content/Urls.h"
#include "gameplay/PlayerBot.h"
#include "gameplay/RunRecorder.h"
#include "platform/core/WallClock.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Session.h"
#include "playerdata/PlayerData.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kClock = "2026-12-22 12:00:00";
constexpr const char* kBot = "random";

/// A report without its wall-clock figure (the longest gap between frames),
/// which no two runs share.
std::string GameTimeOnly(const std::string& report) {
  return std::regex_replace(report, std::regex(R"("maxFrameGap":[0-9.eE+-]+,)"), "");
}

/// One game as `blingroad --headless --scene Game --seed S --bot random` plays
/// it, on a Session of its own, stepped from outside one frame at a time.
class HeadlessGame {
 public:
  HeadlessGame(const std::string& dataDir, uint64_t seed) : seed_(seed) {
    session_ = std::make_unique<platform::Session>(
        platform::SessionOptions{.dataDir = dataDir, .seed = seed, .clock = platform::LocalDateTime::Parse(kClock)});
    auto in = session_->Enter();
    platform::World& world = session_->world();
    content::Urls::GameFilesFolder(app::FindGameFiles());
    content::RegisterScenes(world);
    recorder_ = &world.Service<RunRecorder>();
    platform::ads::ScriptFill(platform::ads::Network::Both, false);
    world.Service<platform::HttpClient>().lockstep(true);
    bot_ = &world.Service<platform::InputSystem>().AddSource(std::make_unique<PlayerBot>(*BotByName(kBot), seed));
    platform::InputFeed::SetScreenSize(540, 960);
    world.LoadSceneNow("Game");
  }

  bool finished() const { return bot_->finished(); }

  void Frame() {
    session_->Frame(1.0 / 60.0);
    ++frames_;
  }

  /// Ends the game as the program does and gives its report.
  std::string End() {
    auto in = session_->Enter();
    const std::string scene = platform::SceneManager::ActiveSceneName();
    const double time = session_->world().clock().time;
    const std::optional<LevelRecord> level = recorder_->level();
    session_->EndWorld();
    return RunReportJson(RunSummary{scene, seed_, frames_, time, PlayerData::Coins()}, level);
  }

 private:
  uint64_t seed_;
  std::unique_ptr<platform::Session> session_;
  RunRecorder* recorder_ = nullptr;
  const PlayerBot* bot_ = nullptr;
  long long frames_ = 0;
};

TEST(TwoGamesInOneProcess, EachPlaysItsLevelAsASeparateRunWouldWithTheSameSeed) {
  testing_support::TempDir dir;
  const uint64_t seeds[2] = {3, 8};
  std::string separate[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = dir.str() + "/alone" + std::to_string(i), report = data + ".json";
    std::filesystem::create_directories(data);
    const auto run =
        testing_support::RunProgram("--headless --scene Game --seed " + std::to_string(seeds[i]) + " --bot " + kBot +
                                    " --clock '" + kClock + "' --data-dir " + data + " --report " + report);
    ASSERT_EQ(run.exit, 0) << run.output;
    separate[i] = testing_support::ReadFile(report);
  }
  ASSERT_NE(separate[0], separate[1]) << "two seeds that play alike show nothing";

  std::filesystem::create_directories(dir.str() + "/side0");
  std::filesystem::create_directories(dir.str() + "/side1");
  HeadlessGame first(dir.str() + "/side0", seeds[0]);
  HeadlessGame second(dir.str() + "/side1", seeds[1]);
  // Turn about, as long as either plays; a frame cap keeps a broken game from running on.
  for (int frame = 0; frame < 60 * 120 && !(first.finished() && second.finished()); ++frame) {
    if (!first.finished()) first.Frame();
    if (!second.finished()) second.Frame();
  }
  ASSERT_TRUE(first.finished() && second.finished());
  EXPECT_EQ(GameTimeOnly(second.End()), GameTimeOnly(separate[1]));  // the later one ends first: any order works
  EXPECT_EQ(GameTimeOnly(first.End()), GameTimeOnly(separate[0]));
}

}  // namespace
