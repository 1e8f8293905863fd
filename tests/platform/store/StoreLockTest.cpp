// The preferences store under another program's lock: amounts added to what
// the other program saved meanwhile, claims refused while it holds the lock,
// a batch rolled back while its sets wait, the close that waits and then
// names what it could not write, and a file locked against readers at the
// start (a rollback journal's writer).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferencesStore;
using platform::PrefsTransaction;
using testing_support::TempDir;

/// Another program's connection to the store file, holding its write lock
/// with `sql` run inside the open transaction, until Release.
class OtherProgram {
 public:
  OtherProgram(const std::string& file, const std::string& begin, const std::string& sql = "") {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, (begin + ";" + sql).c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
  }
  ~OtherProgram() { Release(); }
  void Release(const char* end = "COMMIT") {
    if (!db_) return;
    EXPECT_EQ(sqlite3_exec(db_, end, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

/// The store's next try comes only after its retry interval.
void RetryLater(PreferencesStore& store) {
  std::this_thread::sleep_for(std::chrono::milliseconds(PreferencesStore::kRetryIntervalMs + 10));
  store.RetryWaitingSaves();
}

class StoreLock : public ::testing::Test {
 protected:
  std::string File() const { return dir.str() + "/prefs.sqlite"; }
  TempDir dir;
  LogCapture log;
};

// Coins earned while another game on the save holds the lock and pays its
// own: the amount is added to what that game saved, not written over it.
TEST_F(StoreLock, AnAmountThatWaitsIsAddedToWhatTheOtherProgramSavedMeanwhile) {
  auto store = PreferencesStore::Open(File());
  store->SetInt("coins", 100);
  store->SetInt("spins", 4);
  OtherProgram other(File(), "BEGIN IMMEDIATE", "UPDATE prefs SET value = 130 WHERE key = 'coins'");
  store->AddInt("coins", 50, 0, INT_MAX);
  store->AddInt("spins", 3, 0, 5);         // held to the stock's end
  EXPECT_EQ(store->GetInt("coins"), 150);  // what this game knows of: 100 + 50
  EXPECT_EQ(store->GetInt("spins"), 5);
  other.Release();
  RetryLater(*store);
  EXPECT_FALSE(store->savesWaiting());
  EXPECT_EQ(store->GetInt("coins"), 180);
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins"), 180);
}

// A claim looks at the store and pays what it finds: while another program
// holds the lock it is refused with one line; a plain batch waits instead,
// and one rolled back drops only its own sets. Once the lock goes the claim
// goes on, after everything that waited.
TEST_F(StoreLock, AClaimIsRefusedWhileTheLockHoldsAndAPlainBatchWaits) {
  auto store = PreferencesStore::Open(File());
  store->SetInt("present", 1);
  OtherProgram other(File(), "BEGIN IMMEDIATE");
  {
    auto claim = PrefsTransaction::Claim("Daily present", *store);
    EXPECT_TRUE(claim.refused());
  }
  {
    PrefsTransaction batch(*store);
    EXPECT_FALSE(batch.refused());
    store->SetInt("stamp", 7);
    store->AddInt("coins", 10, 0, INT_MAX);
  }
  try {
    PrefsTransaction cut(*store);
    store->SetInt("stamp", 8);
    store->SetInt("half", 1);
    throw std::runtime_error("cut short");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(store->GetInt("stamp"), 7);
  EXPECT_FALSE(store->HasKey("half"));
  const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);  // the refusal; then, once a change waits, that saves wait
  EXPECT_EQ(warnings[0], "Daily present: saving is blocked, try again");
  EXPECT_NE(warnings[1].find("saves wait and are retried"), std::string::npos) << warnings[1];

  other.Release();
  {
    auto claim = PrefsTransaction::Claim("Daily present", *store);
    ASSERT_FALSE(claim.refused());
    EXPECT_EQ(store->GetInt("present"), 1);
    store->SetInt("present", 0);
    store->AddInt("coins", 50, 0, INT_MAX);
  }
  EXPECT_FALSE(store->savesWaiting());
  store.reset();
  auto reopened = PreferencesStore::Open(File());
  EXPECT_EQ(reopened->GetInt("coins"), 60);
  EXPECT_EQ(reopened->GetInt("stamp"), 7);
  EXPECT_EQ(reopened->GetInt("present"), 0);
  EXPECT_FALSE(reopened->HasKey("half"));
}

// The game closes while the lock still holds: it waits for it (here a short
// while), then one line names every key that did not reach the file.
TEST_F(StoreLock, ACloseUnderTheLockWaitsThenNamesTheKeysNotWritten) {
  auto store = PreferencesStore::Open(File());
  OtherProgram other(File(), "BEGIN IMMEDIATE");
  store->SetInt("Level", 1);
  store->AddInt("coins", 80, 0, INT_MAX);
  store->SetInt("levelStars0", 1);
  store->SetInt("Level", 1);
  store->FinishSaving(0.2);
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("was still locked by another program after waiting 0.2 s as the game closed; these changes "
                           "are not in it: coins, levelStars0, Level"),
            std::string::npos)
      << errors[0];
  store.reset();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);  // said once
  other.Release();
  EXPECT_FALSE(PreferencesStore::Open(File())->HasKey("Level"));
}

TEST_F(StoreLock, ACloseUnderTheLockSavesAsSoonAsTheLockGoes) {
  auto store = PreferencesStore::Open(File());
  auto other = std::make_unique<OtherProgram>(File(), "BEGIN IMMEDIATE");
  store->SetInt("Level", 1);
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other->Release();
  });
  store->FinishSaving(10);
  release.join();
  EXPECT_FALSE(store->savesWaiting());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(File())->GetInt("Level"), 1);
}

// A file in rollback-journal mode whose writer keeps even readers out: the
// start waited out two busy timeouts and then began from nothing. Now the
// rows are read as the file stands, without waiting, the store is not a
// session in memory, and this run's changes reach the file once it is free.
TEST_F(StoreLock, AFileLockedAgainstReadersIsReadAtOnceAndSavedOnceFree) {
  {
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins", 1500);
    store->SetInt("Level", 4);
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  OtherProgram other(File(), "BEGIN EXCLUSIVE", "UPDATE prefs SET value = 1 WHERE key = 'Level'");
  auto store = PreferencesStore::Open(File());
  EXPECT_EQ(store->GetInt("coins"), 1500);
  EXPECT_EQ(store->GetInt("Level"), 4);
  EXPECT_FALSE(store->sessionOnly());
  EXPECT_TRUE(store->savesWaiting());
  const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(log.Lines().size(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("is locked by another program"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("kept all its 2 rows"), std::string::npos) << warnings[0];
  store->AddInt("coins", 20, 0, INT_MAX);
  store->SetInt("Level", 5);
  RetryLater(*store);
  EXPECT_TRUE(store->savesWaiting());

  other.Release("ROLLBACK");
  RetryLater(*store);
  EXPECT_FALSE(store->savesWaiting());
  EXPECT_EQ(store->GetInt("coins"), 1520);
  store.reset();
  auto reopened = PreferencesStore::Open(File());
  EXPECT_EQ(reopened->GetInt("coins"), 1520);
  EXPECT_EQ(reopened->GetInt("Level"), 5);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The disk fills during a run (here a file size limit, in a child process
// that ignores SIGXFSZ as the game does): the change that failed and every
// later one are kept in memory, where reads see them, and it is said once.
TEST_F(StoreLock, ADiskThatFillsDuringARunKeepsTheChangesInMemoryAndSaysSoOnce) {
  {
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins", 100);
  }
  const std::string findings = testing_support::FindingsOfChild([this] {
    std::string findings;
    LogCapture childLog;
    std::signal(SIGXFSZ, SIG_IGN);
    auto store = PreferencesStore::Open(File());
    // The -shm is made; from now on no file may grow.
    const rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    store->AddInt("coins", 50, 0, INT_MAX);
    store->SetString("name", std::string(4000, 'n'));
    store->SetInt("Level", 3);
    if (store->GetInt("coins") != 150) findings += "coins read " + std::to_string(store->GetInt("coins")) + "; ";
    if (store->GetString("name").size() != 4000) findings += "the name was not kept; ";
    if (store->GetInt("Level") != 3) findings += "Level was not kept; ";
    if (!store->sessionOnly()) findings += "not said to be in memory; ";
    store.reset();
    const std::vector<std::string> errors = childLog.Texts(LogLevel::Error);
    if (errors.size() != 2 || errors[0].find("the disk is full and progress cannot be saved") == std::string::npos ||
        errors[1].find("these changes are not in " + File() + ": coins, name, Level") == std::string::npos) {
      findings += "lines:";
      for (auto& e : childLog.Texts()) findings += " [" + e + "]";
    }
    return findings;
  });
  EXPECT_EQ(findings, "");
  EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins"), 100);  // the file as it was
}

}  // namespace
