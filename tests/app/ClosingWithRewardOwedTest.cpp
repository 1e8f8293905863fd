// Closing the game while a screen still owes coins: the result panel left on
// show, a won level still waiting for its panel, and the prize wheel stopped
// mid-turn pay what they owe as the run ends (the won level opens the next one
// too), the next start finds the coins in the store, and the report gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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
      // The finish is at about 24.5 s and the panel opens 4 s later.
      {"a won level closed before its panel opened", "Game", "0 hold 0.5\n26 quit\n", true, false},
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
    } else {
      EXPECT_EQ(store->GetInt("spins", 0), 4);
      EXPECT_GT(coins, 0);
    }
  }
}

}  // namespace
