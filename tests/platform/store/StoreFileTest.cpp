// Tests of the open path both SQLite stores share: the preferences store and
// the notification schedule each meet a locked, damaged, wrongly shaped,
// read-only or unmovable file, and must keep what can be kept and say so in
// one honest line.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/services/Notifications.h"
#include "platform/store/PreferencesStore.h"
#include "platform/store/StoreFile.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using testing_support::TempDir;
namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::WriteFile;

std::vector<std::string> AsideFiles(const fs::path& dir, const std::string& file) {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(file + ".corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void RawExec(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

/// Damages index `index` of the closed store `file` so that every b-tree page
/// stays well formed and only the index's content is wrong: the last letter
/// of `key` inside the index's root page becomes the letter before it (so the
/// key order on the page still holds). quick_check does not look at index
/// content; a lookup by key then misses the row.
void DamageIndex(const std::string& file, const std::string& index, const std::string& key) {
  ASSERT_FALSE(fs::exists(file + "-wal")) << "the store must be closed and checkpointed";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  int root = 0, pageSize = 0;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &s, nullptr);
  sqlite3_bind_text(s, 1, index.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(s) == SQLITE_ROW) root = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &s, nullptr);
  if (sqlite3_step(s) == SQLITE_ROW) pageSize = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  ASSERT_GT(root, 1) << index;
  ASSERT_GT(pageSize, 0);

  std::string bytes = ReadFile(file);
  size_t begin = static_cast<size_t>(root - 1) * pageSize;
  ASSERT_LE(begin + pageSize, bytes.size());
  size_t at = bytes.find(key, begin);
  ASSERT_TRUE(at != std::string::npos && at + key.size() <= begin + pageSize) << key << " not in " << index;
  bytes[at + key.size() - 1] = static_cast<char>(bytes[at + key.size() - 1] - 1);
  WriteFile(file, bytes);
}

// --- The two stores, seen the same way ----------------------------------------

/// One of the stores, opened on a file.
class OpenedStore {
 public:
  virtual ~OpenedStore() = default;
  /// What the store holds, as text a test can compare.
  virtual std::string Contents() const = 0;
  /// One change of the kind a running game makes.
  virtual void Change() = 0;
  virtual bool sessionOnly() const = 0;
  virtual std::string path() const = 0;
};

class OpenedPrefs : public OpenedStore {
 public:
  explicit OpenedPrefs(const std::string& file) : store_(platform::PreferencesStore::Open(file)) {}
  std::string Contents() const override {
    std::string text = "coins=" + std::to_string(store_->GetInt("coins")) +
                       " Level=" + std::to_string(store_->GetInt("Level")) + " name=" + store_->GetString("name");
    if (store_->HasKey("spins")) text += " spins=" + std::to_string(store_->GetInt("spins"));
    return text;
  }
  void Change() override {
    store_->SetInt("spins", 7);
    store_->SetInt("coins", store_->GetInt("coins") + 100);
  }
  bool sessionOnly() const override { return store_->sessionOnly(); }
  std::string path() const override { return store_->path(); }
  platform::PreferencesStore& store() { return *store_; }

 private:
  std::unique_ptr<platform::PreferencesStore> store_;
};

platform::Notification Reminder(int day, const std::string& text) {
  return {"Bling Road", text, {2099, 1, day, 12, 0, 0}, 1, "GiveCoin_200"};
}

class OpenedSchedule : public OpenedStore {
 public:
  explicit OpenedSchedule(const std::string& file) { service_.Open(file); }
  std::string Contents() const override {
    std::string text = service_.FindChannel("channel_id") ? "channel_id:" : "no channel:";
    for (auto& n : service_.List()) text += " " + std::to_string(n.id) + "=" + n.notification.text;
    return text;
  }
  void Change() override {
    service_.RegisterChannel({"channel_id", "Default Channel", "Generic notifications"});
    service_.Post(Reminder(9, "spin"), "channel_id", 9);
  }
  bool sessionOnly() const override { return service_.sessionOnly(); }
  std::string path() const override { return service_.path(); }

 private:
  platform::NotificationService service_;
};

struct StoreKind {
  const char* name;
  const char* file;
  std::unique_ptr<OpenedStore> (*open)(const std::string& file);
  void (*fill)(const std::string& file);  // the saved state each case starts from
  std::string filled;                     // its Contents()
  std::string changed;                    // Contents() after Change()
  std::string freshChanged;               // Contents() of an empty store after Change()
  const char* index;                      // a key index, and a key in it, for DamageIndex
  const char* indexKey;
  const char* wrongShape;  // SQL that makes a table of the store's name with other columns
  bool waitsForLock;       // keeps its changes for a locked file and saves them once it is free
};

const StoreKind kPrefs{
    "Preferences",
    "prefs.sqlite",
    [](const std::string& f) -> std::unique_ptr<OpenedStore> { return std::make_unique<OpenedPrefs>(f); },
    [](const std::string& f) {
      auto store = platform::PreferencesStore::Open(f);
      store->SetInt("coins", 1500);
      store->SetInt("Level", 4);
      store->SetString("name", "Ann");
    },
    "coins=1500 Level=4 name=Ann",
    "coins=1600 Level=4 name=Ann spins=7",
    "coins=100 Level=0 name= spins=7",
    "sqlite_autoindex_prefs_1",
    "coins",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 5);",
    true,
};

const StoreKind kSchedule{
    "Notifications",
    "notifications.sqlite",
    [](const std::string& f) -> std::unique_ptr<OpenedStore> { return std::make_unique<OpenedSchedule>(f); },
    [](const std::string& f) {
      platform::NotificationService service;
      service.Open(f);
      service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications"});
      for (int id = 1; id <= 8; ++id) service.Post(Reminder(id, "coins" + std::to_string(id)), "channel_id", id);
    },
    "channel_id: 1=coins1 2=coins2 3=coins3 4=coins4 5=coins5 6=coins6 7=coins7 8=coins8",
    "channel_id: 1=coins1 2=coins2 3=coins3 4=coins4 5=coins5 6=coins6 7=coins7 8=coins8 9=spin",
    "channel_id: 9=spin",
    "sqlite_autoindex_channels_1",
    "channel_id",
    "CREATE TABLE notifications(id INTEGER PRIMARY KEY, text TEXT NOT NULL);",
    false,
};

void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

/// Runs `body` in a child process for which file permissions hold (root
/// gives up its rights and runs as nobody), so a read-only file or folder is
/// read-only to it. Returns the body's findings ("" when all held), or how
/// the child failed.
std::string RunWithoutPrivileges(const std::function<std::string()>& body) {
  return testing_support::FindingsOfChild([&body]() -> std::string {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      return "cannot drop root";
    return body();
  });
}

/// "" when `got` equals `want`, else a line saying what differs.
std::string Differs(const std::string& what, const std::string& got, const std::string& want) {
  return got == want ? "" : what + ": got '" + got + "', want '" + want + "'\n";
}

class StoreFileOpen : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    fs::permissions(dir.path(), fs::perms::all);  // the unprivileged child works here too
    GetParam().fill(File());
    log.Clear();
  }
  void TearDown() override {
    fs::permissions(dir.path(), fs::perms::owner_all);
    std::error_code ec;
    if (fs::exists(File())) fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write, ec);
  }
  std::string File() const { return dir.str() + "/" + GetParam().file; }
  std::vector<std::string> Errors() const { return log.Texts(LogLevel::Error); }

  TempDir dir;
  LogCapture log;
};

TEST_P(StoreFileOpen, AWriteLockHeldByAnotherProgramIsNotDamage) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; CREATE TABLE other_program(x);", nullptr, nullptr, nullptr),
            SQLITE_OK);

  auto store = GetParam().open(File());
  EXPECT_EQ(store->Contents(), GetParam().filled);
  EXPECT_EQ(store->path(), File());
  EXPECT_FALSE(store->sessionOnly());
  EXPECT_TRUE(AsideFiles(dir.path(), GetParam().file).empty());
  EXPECT_TRUE(log.Lines().empty()) << log.Texts()[0];

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->Change();
  store.reset();
  EXPECT_EQ(GetParam().open(File())->Contents(), GetParam().changed);
}

// Another program writing to a file not yet in WAL mode keeps the store from
// switching it (SQLite answers busy at once, as waiting could deadlock):
// nothing is moved and this run still sees the saved rows. The preferences
// keep this run's changes and save them once the lock goes; the schedule
// keeps them in memory and the file keeps its rows.
TEST_P(StoreFileOpen, AnotherProgramsWriteToAFileWithoutWalIsNotDamage) {
  RawExec(File(), "PRAGMA journal_mode=DELETE");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; CREATE TABLE other_program(x);", nullptr, nullptr, nullptr),
            SQLITE_OK);

  const bool waits = GetParam().waitsForLock;
  auto store = GetParam().open(File());
  EXPECT_EQ(store->Contents(), GetParam().filled);
  EXPECT_EQ(store->sessionOnly(), !waits);
  store->Change();
  EXPECT_EQ(store->Contents(), GetParam().changed);
  EXPECT_TRUE(AsideFiles(dir.path(), GetParam().file).empty());
  const std::vector<std::string> said = waits ? log.Texts(LogLevel::Warning) : Errors();
  ASSERT_EQ(log.Lines().size(), 1u);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("is locked by another program"), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("kept all its"), std::string::npos) << said[0];

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.reset();
  EXPECT_EQ(GetParam().open(File())->Contents(), waits ? GetParam().changed : GetParam().filled);
}

TEST_P(StoreFileOpen, TwoDamagedFilesInOneSecondAreBothKeptUnderTheirOwnNames) {
  for (const char* junk : {"first junk", "second junk"}) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File() + suffix);
    WriteFile(File(), junk);
    GetParam().open(File());
  }
  auto aside = AsideFiles(dir.path(), GetParam().file);
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{ReadFile(dir.path() / aside[0]), ReadFile(dir.path() / aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first junk", "second junk"}));
  ASSERT_EQ(Errors().size(), 2u);
  for (auto& line : Errors()) EXPECT_NE(line.find("moved it to " + dir.str() + "/"), std::string::npos) << line;
}

// A store path that names a device (a data folder whose prefs.sqlite links to
// /dev/null) is not opened: SQLite took the empty device for a new store and
// wrote its journal beside it, which for /dev/null is /dev/null-journal.
TEST_P(StoreFileOpen, ADeviceInPlaceOfTheFileIsNeitherOpenedNorWrittenBeside) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File() + suffix);
  if (mknod(File().c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "making a device needs root";
  auto store = GetParam().open(File());
  EXPECT_TRUE(store->sessionOnly());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("cannot use " + File() + " (it is not a regular file but a device)"), std::string::npos)
      << Errors()[0];
  std::vector<std::string> beside;
  for (auto& entry : fs::directory_iterator(dir.path())) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{GetParam().file});
  EXPECT_TRUE(fs::is_character_file(File()));
  store->Change();  // the run goes on in memory
  EXPECT_EQ(store->Contents(), GetParam().freshChanged);
}

TEST_P(StoreFileOpen, ATableOfAnotherShapeIsDamage) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File() + suffix);
  RawExec(File(), GetParam().wrongShape);
  std::string original = ReadFile(File());

  auto store = GetParam().open(File());
  auto aside = AsideFiles(dir.path(), GetParam().file);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / aside[0]), original);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("has the wrong columns"), std::string::npos) << Errors()[0];
  EXPECT_EQ(store->path(), File());
  store->Change();
  store.reset();
  EXPECT_EQ(GetParam().open(File())->Contents(), GetParam().freshChanged);
}

TEST_P(StoreFileOpen, ADamagedIndexIsFoundAndEveryRowIsCarriedIntoTheFreshStore) {
  DamageIndex(File(), GetParam().index, GetParam().indexKey);
  std::string damaged = ReadFile(File());

  auto store = GetParam().open(File());
  EXPECT_EQ(store->Contents(), GetParam().filled);
  EXPECT_EQ(store->path(), File());
  auto aside = AsideFiles(dir.path(), GetParam().file);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / aside[0]), damaged);
  ASSERT_EQ(Errors().size(), 1u);
  std::string line = Errors()[0];
  EXPECT_NE(line.find("integrity_check"), std::string::npos) << line;
  EXPECT_NE(line.find("moved it to " + dir.str() + "/" + aside[0]), std::string::npos) << line;
  EXPECT_NE(line.find("kept all its"), std::string::npos) << line;

  // The fresh store is whole: one row per key, found through its index.
  store->Change();
  store.reset();
  log.Clear();
  EXPECT_EQ(GetParam().open(File())->Contents(), GetParam().changed);
  EXPECT_TRUE(log.Lines().empty()) << log.Texts()[0];
}

// A read-only file, or a good file in a read-only folder (where the WAL's
// -shm cannot be made, so SQLite cannot even read it in the usual way).
TEST_P(StoreFileOpen, AStoreThatCannotBeWrittenKeepsTheRunInMemoryAndSaysSoOnce) {
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto readOnlyFolder = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    fs::path sub = dir.path() / (folder ? "folder" : "file");
    fs::create_directory(sub);
    fs::permissions(sub, fs::perms::all);
    std::string file = (sub / GetParam().file).string();
    GetParam().fill(file);
    std::string before = ReadFile(file);
    fs::permissions(folder ? sub : fs::path(file), folder ? readOnlyFolder : readOnly);
    StoreKind kind = GetParam();
    std::string findings = RunWithoutPrivileges([&] {
      LogCapture childLog;
      auto store = kind.open(file);
      std::string out = Differs("contents at open", store->Contents(), kind.filled);
      store->Change();
      out += Differs("contents after a change", store->Contents(), kind.changed);
      for (int i = 0; i < 20; ++i) store->Change();  // a level's worth of writes: still the one line
      if (!store->sessionOnly()) out += "not marked session-only\n";
      auto errors = childLog.Texts(LogLevel::Error);
      if (errors.size() != 1 || errors[0].find("cannot be written") == std::string::npos ||
          errors[0].find("lost when the game closes") == std::string::npos) {
        out += "want one error line saying the file cannot be written, got:";
        for (auto& e : childLog.Texts()) out += "\n  " + e;
      }
      return out;
    });
    EXPECT_EQ(findings, "");
    fs::permissions(sub, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_TRUE(AsideFiles(sub, GetParam().file).empty());
  }
}

TEST_P(StoreFileOpen, ADamagedFileInAReadOnlyFolderIsLeftAndNoLineClaimsAMove) {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File() + suffix);
  WriteFile(File(), "not a database, and the folder is read-only");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  StoreKind kind = GetParam();
  std::string file = File();
  std::string findings = RunWithoutPrivileges([&] {
    LogCapture childLog;
    auto store = kind.open(file);
    std::string out;
    if (!store->sessionOnly()) out += "not marked session-only\n";
    store->Change();
    out += Differs("contents after a change", store->Contents(), kind.freshChanged);
    auto errors = childLog.Texts(LogLevel::Error);
    if (errors.size() != 1 || errors[0].find("could not be moved aside") == std::string::npos ||
        errors[0].find("moved it to") != std::string::npos) {
      out += "want one error line saying nothing moved, got:";
      for (auto& e : childLog.Texts()) out += "\n  " + e;
    }
    return out;
  });
  EXPECT_EQ(findings, "");
  EXPECT_EQ(ReadFile(File()), "not a database, and the folder is read-only");
  EXPECT_TRUE(AsideFiles(dir.path(), GetParam().file).empty());
}

INSTANTIATE_TEST_SUITE_P(BothStores, StoreFileOpen, ::testing::Values(kPrefs, kSchedule),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the fix a damaged key index went unnoticed: the coins read as 0 and
// the next set wrote a second 'coins' row beside the first.
TEST(StoreFileDamagedIndex, CoinsAreStillThereAndNoSecondRowIsWritten) {
  TempDir dir;
  std::string file = dir.str() + "/prefs.sqlite";
  kPrefs.fill(file);
  DamageIndex(file, "sqlite_autoindex_prefs_1", "coins");
  LogCapture log;
  {
    auto store = platform::PreferencesStore::Open(file);
    EXPECT_EQ(store->GetInt("coins"), 1500);
    store->SetInt("coins", 1501);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*), max(value) FROM prefs NOT INDEXED WHERE key = 'coins'", -1, &s, nullptr);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(s, 0), 1);
  EXPECT_EQ(sqlite3_column_int(s, 1), 1501);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

// A lock that keeps readers out (another program in exclusive locking mode)
// outlasts the busy timeout: the file is left as it is and nothing is moved.
TEST(StoreFileLocked, IsLeftAsItIsAndTheRunGoesOnInMemory) {
  TempDir dir;
  std::string file = dir.str() + "/rows.sqlite";
  const platform::StoreFileSetup setup{"Rows", "the rows", "CREATE TABLE IF NOT EXISTS t(id INTEGER PRIMARY KEY)", 50};
  sqlite3* first = platform::OpenStoreFile(file, setup).db;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(sqlite3_exec(first, "INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(first);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; INSERT INTO t VALUES(2);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  LogCapture log;
  platform::StoreFile locked = platform::OpenStoreFile(file, setup);
  EXPECT_FALSE(locked.onFile);
  EXPECT_TRUE(locked.sessionOnly);
  ASSERT_NE(locked.db, nullptr);
  EXPECT_EQ(sqlite3_exec(locked.db, "INSERT INTO t VALUES(3)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(locked.db);
  ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts()[0].find("is locked by another program"), std::string::npos) << log.Texts()[0];
  EXPECT_TRUE(AsideFiles(dir.path(), "rows.sqlite").empty());
  sqlite3_close(other);

  platform::StoreFile reopened = platform::OpenStoreFile(file, setup);
  EXPECT_TRUE(reopened.onFile);
  int rows = 0;
  sqlite3_exec(
      reopened.db, "SELECT count(*) FROM t",
      [](void* n, int, char** v, char**) { return *static_cast<int*>(n) = std::atoi(v[0]), 0; }, &rows, nullptr);
  EXPECT_EQ(rows, 2);
  sqlite3_close(reopened.db);
}

}  // namespace
