// Closing the game while a screen still owes coins: the result panel left on
// show, a won level still waiting for its panel (or for its win event, a
// second after the finish), and the prize wheel stopped mid-turn pay what they
// owe as the run ends (the won level opens the next one too), the next start
// finds the coins in the store, and the report gives them. A game killed with
// the result on show pays its reward at the next start, once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

TEST(ClosingWithRewardOwed, TheRunEndsWithTheOwedCoinsSaved) {
  struct Case {
    const char* what;
    const char* scene;
    const char* script;
    bool paysTheLevelsReward;  // else a prize of the wheel: more than nothing
    bool panelOpens = true;    // else the reward is the one the same run's panel offered
  };
  const Case cases[] = {
      {"a won level's panel, never collected", "Game", "0 hold 0.5\n26 release\n34 quit\n", true},
      // The finish is at about 24.5 s, the win event a second later and the panel 3 s after that.
      {"a won level closed before its panel opened", "Game", "0 hold 0.5\n26 quit\n", true, false},
      // Between entering the finish and the win event nothing was saved, though the report said "won".
      {"a won level closed between the finish and the win event", "Game", "0 hold 0.5\n25 quit\n", true, false},
      {"the wheel still turning", "Spin", "1 key space\n1.3 quit\n", false},
  };
  int offered = -1;  // what the won level's panel offered, from the first case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir dir;
    const std::string script = dir.str() + "/run.txt", report = dir.str() + "/r.json";
    std::ofstream(script) << c.script;
    testing_support::ChildProcess child(
        BLINGROAD_BINARY, {"--headless", "--seed", "1", "--scene", c.scene, "--seconds", "60", "--script", script,
                           "--data-dir", dir.str() + "/data", "--report", report});
    ASSERT_TRUE(child.Wait(120));
    ASSERT_EQ(child.exitCode(), 0) << child.output();
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    const auto run = nlohmann::json::parse(text.str());

    auto store = platform::PreferencesStore::Open(dir.str() + "/data/prefs.sqlite");
    const int coins = store->GetInt("coins", 0);
    EXPECT_EQ(run["coins"].get<int>(), coins) << "the report must give the coins the store keeps";
    if (c.paysTheLevelsReward) {
      ASSERT_EQ(run["level"]["outcome"], "won");
      if (c.panelOpens) {
        offered = run["level"]["reward"].get<int>();
        EXPECT_GT(offered, 0);
      } else {
        EXPECT_TRUE(run["level"]["panelAt"].is_null()) << "the game must close before the panel opens";
      }
      EXPECT_EQ(coins, offered);
      EXPECT_EQ(store->GetInt("Level", 0), 1) << "the won level opens the next one";
      EXPECT_TRUE(store->HasKey("levelStars0")) << "the won level keeps its stars";
      EXPECT_FALSE(store->HasKey("owedReward")) << "paid as the game closed, so nothing is owed";
    } else {
      EXPECT_EQ(store->GetInt("spins", 0), 4);
      EXPECT_GT(coins, 0);
    }
  }
}

// SIGKILL while the result panel shows: the level and its stars were kept,
// but the reward lived only in memory and was lost. It is saved as owed with
// the outcome, and the next start pays it with one line; the start after that
// pays nothing more.
TEST(ClosingWithRewardOwed, AGameKilledWithTheResultOnShowPaysItAtTheNextStartOnce) {
  testing_support::TempDir dir;
  const std::string script = dir.str() + "/run.txt", log = dir.str() + "/run.log", data = dir.str() + "/data";
  // The panel opens at about 28.5 s; the mark says the run is past it.
  std::ofstream(script) << "0 hold 0.5\n26 release\n31 click Canvas/Mark\n";
  {
    testing_support::ChildProcess child(
        BLINGROAD_BINARY, {"--headless", "--seed", "1", "--scene", "Game", "--seconds", "1e12", "--script", script,
                           "--data-dir", data, "--log", log});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testing_support::ReadFile(log).find("Canvas/Mark") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(testing_support::ReadFile(log).find("Canvas/Mark"), std::string::npos)
        << "the run never reached its mark";
    child.Signal(SIGKILL);
    child.Wait(30);
    ASSERT_EQ(child.termSignal(), SIGKILL);
  }
  int owed = 0;
  {
    auto store = platform::PreferencesStore::Open(data + "/prefs.sqlite");
    EXPECT_EQ(store->GetInt("Level", 0), 1);
    EXPECT_EQ(store->GetInt("coins", 0), 0);
    owed = store->GetInt("owedReward", 0);
    ASSERT_GT(owed, 0) << "the reward on show is saved as owed";
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the next start" : "the start after");
    testing_support::ChildProcess next(BLINGROAD_BINARY, {"--headless", "--frames", "1", "--data-dir", data});
    ASSERT_TRUE(next.Wait(60));
    EXPECT_EQ(next.exitCode(), 0) << next.output();
    size_t lines = 0;
    for (const std::string& line : next.Lines()) lines += line.find("Coins owed: ") != std::string::npos;
    EXPECT_EQ(lines, start == 0 ? 1u : 0u) << next.output();
    auto store = platform::PreferencesStore::Open(data + "/prefs.sqlite");
    EXPECT_EQ(store->GetInt("coins", 0), owed);
    EXPECT_FALSE(store->HasKey("owedReward"));
  }
}

}  // namespace
