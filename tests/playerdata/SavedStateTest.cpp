#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/PreferencesStore.h"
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

// A balance edited in by hand with the sqlite3 shell ('1500' quoted, 1500.0,
// or as another kind) used to read as 0 without a word, and the next payment
// wrote over it: every coin of it was lost. What is a whole number reads as
// one; what is not says what it is, once, before play writes a new value.
TEST_F(SavedState, ABalanceEditedInAsAnotherTypeIsReadOrReportedNeverQuietlyZero) {
  struct Case {
    const char* kind;
    const char* value;  // an SQL literal
    int coins;          // PlayerData::Coins()
    const char* warning;
  };
  const Case cases[] = {
      {"int", "'1500'", 1500, nullptr},
      {"int", "1500.0", 1500, nullptr},
      {"int", "'-40'", 0, "Saved value 'coins' = -40 is out of range (0 to 2147483647); using 0"},
      {"int", "99999999999", 2147483647,
       "Saved value 'coins' = 99999999999 is out of range (0 to 2147483647); using 2147483647"},
      {"int", "1500.5", 0, "Saved value 'coins' is not a whole number (int 1500.5); using 0"},
      {"int", "'15OO'", 0, "Saved value 'coins' is not a whole number (int '15OO'); using 0"},
      {"string", "'1500'", 1500, nullptr},
      {"float", "1500.0", 1500, nullptr},
      {"string", "'a lot'", 0, "Saved value 'coins' is not a whole number (string 'a lot'); using 0"},
      {"int", "x'0102'", 0, "Saved value 'coins' is not a whole number (int bytes (2)); using 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.value);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((tw.dataDir() + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
    const std::string sql =
        std::string("insert or replace into prefs values('coins', '") + c.kind + "', " + c.value + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    tw.log().Clear();
    EXPECT_EQ(PlayerData::Coins(), c.coins);
    EXPECT_EQ(PlayerData::Coins(), c.coins);  // read again: still one line
    if (c.warning) {
      ASSERT_EQ(tw.log().Texts().size(), 1u);
      EXPECT_EQ(tw.log().Texts()[0], c.warning);
    } else {
      EXPECT_TRUE(tw.log().Texts().empty()) << tw.log().Texts()[0];
    }
  }
}

// A "SelectedLevel" edited above "Level" played a locked level, and the
// reward grows with the level (about 1.5 million coins at 9999).
TEST_F(SavedState, ASelectedLevelBeyondTheLevelsUnlockedReadsAsTheLevelToPlay) {
  struct Case {
    int level;
    int selected;  // as saved
    int read;
    const char* warning;
  };
  const Case cases[] = {
      {3, 2, 2, nullptr},
      {3, 3, 3, nullptr},
      {3, 9999, 3, "Saved value 'SelectedLevel' = 9999 is beyond the levels unlocked ('Level' = 3); using 3"},
      {0, 2147483647, 0,
       "Saved value 'SelectedLevel' = 2147483647 is beyond the levels unlocked ('Level' = 0); using 0"},
      {3, -1, 0, "Saved value 'SelectedLevel' = -1 is out of range (0 to 3); using 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.selected));
    Prefs::SetInt("coins", 70);
    Prefs::SetInt("Level", c.level);
    Prefs::SetInt("SelectedLevel", c.selected);
    tw.log().Clear();
    EXPECT_EQ(PlayerData::SelectedLevel(), c.read);
    EXPECT_EQ(PlayerData::SelectedLevel(), c.read);  // read again: still one line
    if (c.warning) {
      ASSERT_EQ(tw.log().Texts().size(), 1u);
      EXPECT_EQ(tw.log().Texts()[0], c.warning);
    } else {
      EXPECT_TRUE(tw.log().Texts().empty()) << tw.log().Texts()[0];
    }
    // Nothing else of the save moves, and the saved choice stays until play writes one.
    EXPECT_EQ(Prefs::GetInt("SelectedLevel", 0), c.selected);
    EXPECT_EQ(Prefs::GetInt("Level", 0), c.level);
    EXPECT_EQ(Prefs::GetInt("coins", 0), 70);
  }
}

// Two games on one save, both paying: an addition read the balance and
// wrote the sum as two steps, so a payment the other game made in between
// was written over and lost.
TEST_F(SavedState, TwoGamesPayingAtOnceLoseNoCoinAndNoSpin) {
  constexpr int kPayments = 400;
  const std::string file = tw.dataDir() + "/prefs.sqlite";
  Prefs::SetInt("coins", 0);
  Prefs::SetInt("spins", 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other game: its own connection to the same file.
    auto store = platform::PreferencesStore::Open(file);
    Prefs::Install(*store);
    close(ready[0]);
    (void)!write(ready[1], "g", 1);
    for (int i = 0; i < kPayments; ++i) {
      PlayerData::AddCoins(1);
      PlayerData::AddSpins(i % 2 == 0 ? 1 : -1);
    }
    // Payments that met this game's lock wait in memory; a game that closes
    // writes them out before it goes, as a Session's end does.
    store->FinishSaving(10);
    Prefs::Uninstall();
    store.reset();
    _exit(0);
  }
  close(ready[1]);
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  close(ready[0]);
  for (int i = 0; i < kPayments; ++i) {
    PlayerData::AddCoins(1);
    PlayerData::AddSpins(i % 2 == 0 ? 1 : -1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(PlayerData::Coins(), 2 * kPayments);
  EXPECT_EQ(PlayerData::Spins(), 0);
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
