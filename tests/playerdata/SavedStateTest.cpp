#include <gtest/gtest.h>
#include <sqlite3.h>

#include "playerdata/GameConstants.h"
#include "playerdata/PlayerData.h"
#include "playerdata/PlayerInfo.h"
#include "playerdata/Settings.h"
#include "support/TestWorld.h"

using platform::Prefs;

namespace {

class SavedState : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
};

TEST_F(SavedState, FreshInstallReadsTheDocumentedDefaults) {
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(PlayerData::Spins(), 0);
  EXPECT_TRUE(Settings::isHapticsOn());
  EXPECT_TRUE(PlayerData::isHapticsOn());
  EXPECT_TRUE(Settings::isCCPA_GDPR());
  EXPECT_TRUE(Settings::isSoundFx());
  EXPECT_TRUE(Settings::isMusicFx());
  EXPECT_FALSE(Settings::isNotifications());
  EXPECT_FLOAT_EQ(Settings::soundVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Settings::musicVolume(), 1.0f);
  EXPECT_EQ(Prefs::GetInt("Level", 0), 0);
  EXPECT_EQ(Prefs::GetInt("levelStars0", 0), 0);
  EXPECT_EQ(PlayerData::GetTime(GameConstants::spinTimeKey), CustomTime());
  EXPECT_EQ(GameConstants::totalSpins, 5);
}

TEST_F(SavedState, FlagEncodings) {
  struct Case {
    const char* key;
    int stored;
    bool (*read)();
    bool expected;
  };
  const Case cases[] = {
      {"isHapticsOn", 0, Settings::isHapticsOn, true},
      {"isHapticsOn", 1, Settings::isHapticsOn, false},
      {"isHapticsOn", 2, Settings::isHapticsOn, false},
      {"CCPA", 2, Settings::isCCPA_GDPR, false},
      {"isSoundFx", 1, Settings::isSoundFx, false},
      {"isMusicFx", 0, Settings::isMusicFx, true},
      {"isNotifications", 1, Settings::isNotifications, true},
      {"isNotifications", 2, Settings::isNotifications, false},
  };
  for (const Case& c : cases) {
    Prefs::SetInt(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.key << "=" << c.stored;
  }
  Settings::isHapticsOn(false);
  EXPECT_EQ(Prefs::GetInt("isHapticsOn", -1), 1);
  Settings::isNotifications(true);
  EXPECT_EQ(Prefs::GetInt("isNotifications", -1), 1);

  Prefs::SetInt("ball_3", 2);
  EXPECT_FALSE(PlayerData::isItemBaughted("ball_3"));
  PlayerData::setItemBaughted("ball_3");
  EXPECT_TRUE(PlayerData::isItemBaughted("ball_3"));
}

struct CoinListener {
  std::vector<int> seen;
  void OnCoins(int c) { seen.push_back(c); }
};

TEST_F(SavedState, CoinChangesReachEachRegistrationWithTheStoredValue) {
  CoinListener l;
  platform::Action<int> a(&l, &CoinListener::OnCoins);
  PlayerData::ResigterOnCoinsChange(a);
  PlayerData::ResigterOnCoinsChange(a);
  PlayerData::Coins(0);  // the same value still tells
  EXPECT_EQ(l.seen, (std::vector<int>{0, 0}));
  PlayerData::DeResigterOnCoinsChange(a);
  PlayerData::Coins(-20);  // stored as given, but a balance reads 0 at least
  EXPECT_EQ(l.seen, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(PlayerData::Coins(), 0);
  EXPECT_EQ(Prefs::GetInt("coins", 0), -20);
  PlayerData::DeResigterOnCoinsChange(a);
  PlayerData::Coins(5);
  EXPECT_EQ(l.seen.size(), 3u);
}

TEST_F(SavedState, TimeStampsUseSixSuffixedKeys) {
  CustomTime t(2026, 12, 22, 13, 45, 7);
  PlayerData::SetTime("SpinTime", t);
  EXPECT_EQ(Prefs::GetInt("SpinTime_year", 0), 2026);
  EXPECT_EQ(Prefs::GetInt("SpinTime_date", 0), 22);
  EXPECT_EQ(Prefs::GetInt("SpinTime_seconds", 0), 7);
  EXPECT_EQ(PlayerData::GetTime("SpinTime"), t);
  tw.ReopenStore();
  EXPECT_EQ(PlayerData::GetTime("SpinTime"), t);

  // New keys land in the table in the order they were first written.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((tw.dataDir() + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "select key from prefs where key like 'SpinTime%' order by rowid", -1, &st, nullptr),
            SQLITE_OK);
  std::vector<std::string> order;
  while (sqlite3_step(st) == SQLITE_ROW) order.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(order, (std::vector<std::string>{"SpinTime_date", "SpinTime_min", "SpinTime_year", "SpinTime_hour",
                                             "SpinTime_month", "SpinTime_seconds"}));
}

}  // namespace
