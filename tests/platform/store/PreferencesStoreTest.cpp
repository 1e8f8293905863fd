// Tests of the SQLite preferences store: typed values and defaults, lasting
// across reopen and a killed process, bad files moved aside, saves that wait
// for another program's lock, and the file being plain SQLite for other tools.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferencesStore;
using testing_support::TempDir;
namespace fs = std::filesystem;

using testing_support::ReadFile;
using testing_support::WriteFile;

/// Files in `dir` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

/// Runs SQL on the file with a connection of the test's own.
void RawExec(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

class PreferencesStoreTest : public ::testing::Test {
 protected:
  std::string File() const { return dir.str() + "/prefs.sqlite"; }
  TempDir dir;
  LogCapture log;
};

// One stored value of each type and the readings of it under every type.
struct TypedCase {
  const char* key;
  enum { Int, Float, String } kind;
  int i;
  float f;
  std::string s;
};

const std::vector<TypedCase>& TypedCases() {
  static const std::vector<TypedCase> cases = {
      {"int.zero", TypedCase::Int, 0, 0, ""},
      {"int.min", TypedCase::Int, std::numeric_limits<int>::min(), 0, ""},
      {"int.max", TypedCase::Int, std::numeric_limits<int>::max(), 0, ""},
      {"float.tenth", TypedCase::Float, 0, 0.1f, ""},
      {"float.third", TypedCase::Float, 0, -1.0f / 3.0f, ""},
      {"float.tiny", TypedCase::Float, 0, std::numeric_limits<float>::denorm_min(), ""},
      {"float.max", TypedCase::Float, 0, std::numeric_limits<float>::max(), ""},
      {"float.whole", TypedCase::Float, 0, 3.0f, ""},
      {"float.negzero", TypedCase::Float, 0, -0.0f, ""},
      {"float.inf", TypedCase::Float, 0, std::numeric_limits<float>::infinity(), ""},
      {"string.empty", TypedCase::String, 0, 0, ""},
      {"string.text", TypedCase::String, 0, 0, "Bling 'Road' \"1.0\""},
      {"string.utf8", TypedCase::String, 0, 0, "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
      {"string.nul", TypedCase::String, 0, 0, std::string("a\0b", 3)},
      {"", TypedCase::String, 0, 0, "empty key"},
  };
  return cases;
}

void SetCase(PreferencesStore& store, const TypedCase& c) {
  switch (c.kind) {
    case TypedCase::Int:
      store.SetInt(c.key, c.i);
      break;
    case TypedCase::Float:
      store.SetFloat(c.key, c.f);
      break;
    case TypedCase::String:
      store.SetString(c.key, c.s);
      break;
  }
}

// The reader's own type gives the value (floats bit for bit); the other two
// give the reader's default.
void ExpectCase(const PreferencesStore& store, const TypedCase& c) {
  SCOPED_TRACE(std::string("key '") + c.key + "'");
  EXPECT_TRUE(store.HasKey(c.key));
  EXPECT_EQ(store.GetInt(c.key, -7), c.kind == TypedCase::Int ? c.i : -7);
  float f = store.GetFloat(c.key, -7.5f);
  float want = c.kind == TypedCase::Float ? c.f : -7.5f;
  EXPECT_EQ(std::memcmp(&f, &want, sizeof f), 0) << f << " vs " << want;
  EXPECT_EQ(store.GetString(c.key, "dflt"), c.kind == TypedCase::String ? c.s : "dflt");
}

TEST_F(PreferencesStoreTest, EachTypeReadsBackAndOtherTypesGiveTheDefaultAcrossReopen) {
  {
    auto store = PreferencesStore::Open(File());
    EXPECT_EQ(store->path(), File());
    for (auto& c : TypedCases()) SetCase(*store, c);
    for (auto& c : TypedCases()) ExpectCase(*store, c);
  }
  auto store = PreferencesStore::Open(File());
  for (auto& c : TypedCases()) ExpectCase(*store, c);
  EXPECT_TRUE(log.Lines().empty()) << log.Texts()[0];
}

TEST_F(PreferencesStoreTest, MissingKeysGiveDefaultsAndKeysChangeTypeDeleteAndClear) {
  auto store = PreferencesStore::Open(File());
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins"), 0);
  EXPECT_EQ(store->GetInt("coins", 5), 5);
  EXPECT_EQ(store->GetFloat("volume"), 0.0f);
  EXPECT_EQ(store->GetFloat("volume", 0.8f), 0.8f);
  EXPECT_EQ(store->GetString("name"), "");
  EXPECT_EQ(store->GetString("name", "Player"), "Player");

  store->SetInt("coins", 10);
  store->SetInt("coins", 25);  // overwrite keeps one row
  store->SetString("level", "3");
  store->SetFloat("level", 3.5f);  // a key holds the type of its last set
  EXPECT_EQ(store->GetInt("coins"), 25);
  EXPECT_EQ(store->GetString("level", "none"), "none");
  EXPECT_EQ(store->GetFloat("level"), 3.5f);

  store->DeleteKey("coins");
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins", 1), 1);
  EXPECT_TRUE(store->HasKey("level"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("level"));

  // NaN cannot be stored; the previous value stays and one error says why.
  store->SetFloat("speed", 2.0f);
  store->SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store->GetFloat("speed"), 2.0f);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);

  store.reset();
  EXPECT_FALSE(PreferencesStore::Open(File())->HasKey("level"));
}

TEST_F(PreferencesStoreTest, InMemoryStoreWorksAndLeavesNoFile) {
  auto store = PreferencesStore::InMemory();
  EXPECT_EQ(store->path(), "");
  for (auto& c : TypedCases()) SetCase(*store, c);
  for (auto& c : TypedCases()) ExpectCase(*store, c);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesStoreTest, PrefsFacadeReachesTheTestWorldsFileStore) {
  testing_support::TestWorld world;
  platform::Prefs::SetInt("Coins", 120);
  platform::Prefs::SetString("Skin", "gold");
  world.ReopenStore();
  EXPECT_EQ(platform::Prefs::GetInt("Coins"), 120);
  EXPECT_EQ(platform::Prefs::GetString("Skin"), "gold");
  EXPECT_TRUE(fs::exists(world.dataDir() + "/prefs.sqlite"));
}

TEST_F(PreferencesStoreTest, ProcessKilledRightAfterASetLosesNothing) {
  PreferencesStore::Open(File())->SetInt("before", 1);  // the file exists and was closed cleanly

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own connection (none is carried across fork) and
    // dies by SIGKILL the moment the last set returns: no destructor, no
    // checkpoint, no close.
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins", 4321);
    store->SetFloat("volume", 0.3f);
    store->SetString("skin", "bling");
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  // The commits are still only in the -wal; reopening must replay them.
  EXPECT_TRUE(fs::exists(File() + "-wal"));

  auto store = PreferencesStore::Open(File());
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("coins"), 4321);
  EXPECT_EQ(store->GetFloat("volume"), 0.3f);
  EXPECT_EQ(store->GetString("skin"), "bling");
  EXPECT_TRUE(log.Lines().empty());
}

// How a bad file comes to be, and which -wal/-shm files lie beside it.
struct BadFileCase {
  const char* name;
  void (*make)(const std::string& file);
  // A file with SQLite's header is opened by SQLite before it can be judged,
  // and SQLite rebuilds the -shm (its lock and index memory, no data) from
  // the -wal; anything else is moved aside before SQLite sees it.
  bool shmKeepsItsBytes;
};

void MakeText(const std::string& file) { WriteFile(file, "coins=100\nthis is not a database at all\n"); }

void MakeWrongColumns(const std::string& file) {
  RawExec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 5);");
}

void MakeDamagedPage(const std::string& file) {
  std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);";
  sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) ";
  sql += "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%0200d', i) FROM n;";
  RawExec(file, sql);
  // Overwrite the middle of the file (B-tree pages, not the header) with junk.
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 8192u);
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 2048; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
  WriteFile(file, bytes);
}

// A store whose table was dropped (or another program's database under the
// store's name): it was used as it stood, from nothing, without a word.
void MakeNoTable(const std::string& file) {
  RawExec(file,
          "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
          "INSERT INTO prefs VALUES('coins', 'int', 1500); DROP TABLE prefs;");
}

class BadFileTest : public PreferencesStoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, IsMovedAsideWithItsWalAndShmAndAFreshStoreStarts) {
  GetParam().make(File());
  WriteFile(File() + "-wal", "old wal bytes");
  WriteFile(File() + "-shm", "old shm bytes");
  std::string original = ReadFile(File());
  log.Clear();

  auto store = PreferencesStore::Open(File());

  // Moved, not copied, overwritten or deleted: the three files under one new name.
  auto moved = FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
  ASSERT_EQ(moved.size(), 3u) << (moved.empty() ? "" : moved[0]);
  std::string base = moved[0];
  EXPECT_EQ(moved[1], base + "-shm");
  EXPECT_EQ(moved[2], base + "-wal");
  EXPECT_EQ(ReadFile(dir.path() / base), original);
  EXPECT_EQ(ReadFile(dir.path() / (base + "-wal")), "old wal bytes");
  if (GetParam().shmKeepsItsBytes) {
    EXPECT_EQ(ReadFile(dir.path() / (base + "-shm")), "old shm bytes");
  }

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find(File()), std::string::npos) << log.Lines()[0].text;
  EXPECT_NE(log.Lines()[0].text.find(dir.str() + "/" + base), std::string::npos) << log.Lines()[0].text;

  // The fresh store is empty, works, and lasts.
  EXPECT_EQ(store->path(), File());
  EXPECT_FALSE(store->HasKey("coins"));
  store->SetInt("coins", 7);
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins"), 7);
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadFileTest,
                         ::testing::Values(BadFileCase{"NotADatabase", MakeText, true},
                                           BadFileCase{"WrongColumns", MakeWrongColumns, false},
                                           BadFileCase{"DamagedPage", MakeDamagedPage, false},
                                           BadFileCase{"NoPrefsTable", MakeNoTable, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file cut to half its size: SQLite refuses it whole (its header promises
// more pages than it has), and it was replaced by an empty store although
// most of its rows could still be read. They are carried over, counted.
TEST_F(PreferencesStoreTest, AFileCutToHalfItsSizeHasItsReadableRowsCarriedOver) {
  {
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins", 1500);
    store->SetInt("Level", 4);
    for (int i = 0; i < 60; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
  }
  RawExec(File(), "PRAGMA wal_checkpoint(TRUNCATE)");
  const std::string whole = ReadFile(File());
  ASSERT_GT(whole.size(), 4096u);
  WriteFile(File(), whole.substr(0, whole.size() / 2));
  const std::string cut = ReadFile(File());

  auto store = PreferencesStore::Open(File());
  int carried = 0;  // which rows are left depends on where the pages lie
  if (store->HasKey("coins")) carried += store->GetInt("coins") == 1500;
  if (store->HasKey("Level")) carried += store->GetInt("Level") == 4;
  for (int i = 0; i < 60; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (store->HasKey(key)) carried += store->GetString(key) == std::string(40, 'a' + i % 26);
  }
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("is not a usable store"), std::string::npos) << errors[0];
  const size_t kept = errors[0].find("; kept the ");
  ASSERT_NE(kept, std::string::npos) << errors[0];
  const int rows = std::atoi(errors[0].c_str() + kept + std::strlen("; kept the "));
  EXPECT_LT(rows, 62);
  // As they were saved; the one row whose cell the cut went through may come
  // back with its value cut short, as the sqlite3 tool's .dump gives it.
  EXPECT_GT(carried, 0);
  EXPECT_GE(carried, rows - 1);
  EXPECT_NE(errors[0].find(" rows (prefs " + std::to_string(rows) + ") that could still be read; the rest are lost"),
            std::string::npos)
      << errors[0];
  auto moved = FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
  ASSERT_FALSE(moved.empty());  // with the -wal and -shm the first look made
  EXPECT_EQ(ReadFile(dir.path() / moved[0]), cut);
}

// SQLite's -wal and -shm left beside a store whose own file is gone (moved
// aside by hand): SQLite threw the log away as it made the new file. They
// are kept aside under one name, as a damaged file's are.
TEST_F(PreferencesStoreTest, ALogLeftBesideAMissingFileIsMovedAsideNotThrownAway) {
  WriteFile(File() + "-wal", "old wal bytes");
  WriteFile(File() + "-shm", "old shm bytes");
  auto store = PreferencesStore::Open(File());
  store->SetInt("coins", 5);
  auto moved = FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
  ASSERT_EQ(moved.size(), 2u);
  const std::string base = moved[0].substr(0, moved[0].size() - 4);
  EXPECT_EQ(moved[0], base + "-shm");
  EXPECT_EQ(moved[1], base + "-wal");
  EXPECT_EQ(ReadFile(dir.path() / moved[1]), "old wal bytes");
  EXPECT_EQ(ReadFile(dir.path() / moved[0]), "old shm bytes");
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("is missing but its -wal and -shm were left beside it; moved them to " + dir.str() + "/" +
                           base + "-wal/-shm"),
            std::string::npos)
      << errors[0];
  store.reset();
  EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins"), 5);
}

TEST_F(PreferencesStoreTest, ASecondBadFileNeverReplacesTheFirstOneMovedAside) {
  for (const char* text : {"first junk", "second junk", "third junk"}) {
    WriteFile(File(), text);
    PreferencesStore::Open(File());
    fs::remove(File());
    fs::remove(File() + "-wal");
    fs::remove(File() + "-shm");
  }
  auto moved = FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
  ASSERT_EQ(moved.size(), 3u);
  std::vector<std::string> contents;
  for (auto& name : moved) contents.push_back(ReadFile(dir.path() / name));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first junk", "second junk", "third junk"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(PreferencesStoreTest, AFolderThatCannotHoldTheFileGivesAWorkingStoreInMemory) {
  WriteFile(dir.path() / "data", "a file where the folder should be");
  std::string file = dir.str() + "/data/prefs.sqlite";
  auto store = PreferencesStore::Open(file);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find(file), std::string::npos) << log.Lines()[0].text;
  EXPECT_EQ(store->path(), "");
  store->SetInt("coins", 3);
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(ReadFile(dir.path() / "data"), "a file where the folder should be");
}

// Another program (the sqlite3 tool, a second copy of the game) holds the
// write lock: each set returned only after the 5 s busy timeout, and failed
// for good after it. Now every set returns at once, reads give it back as it
// was set (each type, a delete), and it reaches the file once the lock goes,
// beside what the other program wrote; one warning line each way.
TEST_F(PreferencesStoreTest, SetsMeetingAnotherProgramsWriteLockAreReadBackAndSavedOnceItGoes) {
  auto store = PreferencesStore::Open(File());
  store->SetInt("gone", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('held', 'int', 9);", nullptr, nullptr, nullptr),
      SQLITE_OK);
  for (const TypedCase& c : TypedCases()) SetCase(*store, c);
  store->DeleteKey("gone");
  EXPECT_TRUE(store->savesWaiting());
  for (const TypedCase& c : TypedCases()) ExpectCase(*store, c);
  EXPECT_FALSE(store->HasKey("gone"));
  std::this_thread::sleep_for(std::chrono::milliseconds(PreferencesStore::kRetryIntervalMs + 10));
  store->RetryWaitingSaves();  // still held: nothing changes
  EXPECT_TRUE(store->savesWaiting());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  std::this_thread::sleep_for(std::chrono::milliseconds(PreferencesStore::kRetryIntervalMs + 10));
  store->RetryWaitingSaves();
  EXPECT_FALSE(store->savesWaiting());
  store.reset();

  auto reopened = PreferencesStore::Open(File());
  for (const TypedCase& c : TypedCases()) ExpectCase(*reopened, c);
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_EQ(reopened->GetInt("held"), 9);
  const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("is locked by another program (database is locked); saves wait"), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find("is free again; the " + std::to_string(TypedCases().size() + 1) + " waiting changes"),
            std::string::npos)
      << warnings[1];
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PreferencesStoreTest, TheSavedFileIsPlainSqliteForTheCommandLineTool) {
  {
    auto store = PreferencesStore::Open(File());
    store->SetInt("Coins", 1500);
    store->SetFloat("Volume", 0.5f);
    store->SetString("Skin", "gold chain");
  }
  std::string command = "sqlite3 '" + File() + "' \"select key,kind,value from prefs order by key\" 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  ASSERT_EQ(pclose(pipe), 0) << output;
  EXPECT_EQ(output, "Coins|int|1500\nSkin|string|gold chain\nVolume|float|0.5\n");
}

}  // namespace
