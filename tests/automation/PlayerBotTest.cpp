// The bots' choice of lane from what they saw: the money bot heads for money
// and around junk, the junk bot the other way, and nearer things count more.
#include <gtest/gtest.h>

#include <cmath>

#include "automation/PlayerBot.h"

namespace {

PlayerBot::Snapshot View(std::initializer_list<PlayerBot::Seen> pickups) {
  PlayerBot::Snapshot s;
  s.character = {0, 0, 10};
  s.pickups = pickups;
  return s;
}

// A lane takes a pick-up when the character passes within reach of it.
bool Takes(float lane, float x) { return std::abs(lane - x) < 0.95f; }

TEST(PlayerBot, EachSeekerHeadsForItsOwnKindAndAroundTheOther) {
  const BotProfile money = *BotByName("money");
  const BotProfile junk = *BotByName("junk");
  // Money at +2.5 and junk at -2.5, both 4 m ahead.
  auto both = View({{{2.5f, 0, 14}, true}, {{-2.5f, 0, 14}, false}});
  float m = PlayerBot::ChooseLane(money, both, 0), j = PlayerBot::ChooseLane(junk, both, 0);
  EXPECT_TRUE(Takes(m, 2.5f) && !Takes(m, -2.5f)) << m;
  EXPECT_TRUE(Takes(j, -2.5f) && !Takes(j, 2.5f)) << j;

  // Junk straight ahead: the money bot steps out of its way, the junk bot stays on it.
  auto ahead = View({{{0, 0, 13}, false}});
  EXPECT_FALSE(Takes(PlayerBot::ChooseLane(money, ahead, 0), 0));
  EXPECT_TRUE(Takes(PlayerBot::ChooseLane(junk, ahead, 0), 0));

  // Of two moneys on opposite sides, the nearer one wins.
  auto two = View({{{-2.6f, 0, 12}, true}, {{2.6f, 0, 19}, true}});
  EXPECT_TRUE(Takes(PlayerBot::ChooseLane(money, two, 0), -2.6f));

  // What is already behind the character does not move the finger.
  EXPECT_FLOAT_EQ(PlayerBot::ChooseLane(money, View({{{3, 0, 9}, true}}), 0.4f), 0.4f);
}

TEST(PlayerBot, OnlyKnownNamesMakeBots) {
  for (const char* name : {"idle", "hold-centre", "random", "money", "junk"}) EXPECT_TRUE(BotByName(name)) << name;
  EXPECT_FALSE(BotByName("Money"));
  EXPECT_FALSE(BotByName(""));
  EXPECT_FALSE(BotByName("idle")->holds);
  EXPECT_TRUE(BotByName("random")->holds);
}

}  // namespace
