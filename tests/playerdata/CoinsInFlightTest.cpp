// Coins on their way to the player, kept in the store: what a run that died
// left owed is paid at the next start, once, with one line; a promise that
// another start paid already is not paid a second time.
#include <gtest/gtest.h>

#include "platform/store/PreferencesStore.h"
#include "playerdata/CoinsInFlight.h"
#include "playerdata/PlayerData.h"
#include "support/TestWorld.h"

using platform::Prefs;

namespace {

TEST(CoinsInFlight, WhatADeadRunOwedIsPaidAtTheNextStartOnceWithOneLineEach) {
  struct Case {
    const char* what;
    int owedReward;  // 0: no key (an older save)
    int spinInFlight;
    int lines;
  };
  const Case cases[] = {
      {"an older save without the keys", 0, 0, 0},
      {"a result never collected", 1480, 0, 1},
      {"a spin cut off mid-turn", 0, 200, 1},
      {"both", 2400, 50, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    PlayerData::Coins(100);
    if (c.owedReward) Prefs::SetInt(CoinsInFlight::kOwedReward, c.owedReward);
    if (c.spinInFlight) Prefs::SetInt(CoinsInFlight::kSpinInFlight, c.spinInFlight);
    tw.log().Clear();
    CoinsInFlight::PayWhatAnEndedRunOwed();
    EXPECT_EQ(PlayerData::Coins(), 100 + c.owedReward + c.spinInFlight);
    EXPECT_EQ(tw.log().Texts().size(), static_cast<size_t>(c.lines));
    for (const std::string& line : tw.log().Texts()) EXPECT_NE(line.find("is paid now"), std::string::npos) << line;
    EXPECT_FALSE(Prefs::HasKey(CoinsInFlight::kOwedReward));
    EXPECT_FALSE(Prefs::HasKey(CoinsInFlight::kSpinInFlight));
    CoinsInFlight::PayWhatAnEndedRunOwed();  // the start after: nothing is owed any more
    EXPECT_EQ(PlayerData::Coins(), 100 + c.owedReward + c.spinInFlight);
  }
}

// Two games on one save: one shows a result while the other starts and pays
// what the store says is owed. The first one's collect then pays nothing more.
// Two promises at once add up, and each payment takes only its own.
TEST(CoinsInFlight, APromiseIsPaidOnceThoughAnotherStartPaidItFirst) {
  testing_support::TestWorld tw;
  CoinsInFlight::Promise(CoinsInFlight::kOwedReward, 1200);
  CoinsInFlight::Promise(CoinsInFlight::kOwedReward, 300);  // the other game's result
  EXPECT_EQ(CoinsInFlight::Held(CoinsInFlight::kOwedReward), 1500);
  EXPECT_EQ(CoinsInFlight::Pay(CoinsInFlight::kOwedReward, 300), 300);
  EXPECT_EQ(CoinsInFlight::Held(CoinsInFlight::kOwedReward), 1200);
  CoinsInFlight::PayWhatAnEndedRunOwed();  // a third start pays what is left
  EXPECT_EQ(PlayerData::Coins(), 1500);
  tw.log().Clear();
  EXPECT_EQ(CoinsInFlight::Pay(CoinsInFlight::kOwedReward, 1200), 0);
  EXPECT_EQ(PlayerData::Coins(), 1500);
  EXPECT_TRUE(tw.log().Contains("paid already by another start of the game"));
}

}  // namespace
