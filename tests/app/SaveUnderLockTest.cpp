// The game's saves against what another program does to its save file: a
// write lock held by the sqlite3 tool while a level is won headless, and a
// file size limit (ulimit -f) that no write may pass.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/PreferencesStore.h"
#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {

using platform::PreferencesStore;
using testing_support::ChildProcess;
using testing_support::ReadFile;
using testing_support::TempDir;

size_t Occurrences(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

// The money bot wins level 1 while another program holds the store's write
// lock (as `sqlite3 prefs.sqlite` with an open BEGIN IMMEDIATE does). Each
// save used to wait 5 s and then fail for good, so the win never reached the
// file. Now the saves wait; the run ends, the game waits at its close, and
// once the lock goes everything is saved beside the other program's write.
TEST(SaveUnderLock, ALevelWonWhileAnotherProgramHoldsTheLockIsSavedOnceItGoes) {
  TempDir dir;
  const std::string data = dir.str() + "/data";
  std::filesystem::create_directories(data);
  const std::string file = data + "/prefs.sqlite";
  PreferencesStore::Open(file)->SetInt("Level", 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 'int', 1);", nullptr, nullptr, nullptr),
      SQLITE_OK);

  ChildProcess child(BLINGROAD_BINARY, {"--headless", "--scene", "Game", "--seed", "3", "--seconds", "180", "--bot",
                                        "money", "--data-dir", data, "--report", dir.str() + "/report.json"});
  // The run itself takes a fraction of a second; it then waits at its close.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(dir.str() + "/report.json") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(std::filesystem::exists(dir.str() + "/report.json")) << "the run never ended";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  ASSERT_TRUE(child.Wait(60));
  EXPECT_EQ(child.exitCode(), 0) << child.output();
  EXPECT_EQ(Occurrences(child.output(), "is locked by another program (database is locked); saves wait"), 1u)
      << child.output();
  EXPECT_EQ(Occurrences(child.output(), "is free again;"), 1u) << child.output();
  EXPECT_EQ(Occurrences(child.output(), "[error]"), 0u) << child.output();
  EXPECT_NE(ReadFile(dir.str() + "/report.json").find("\"outcome\":\"won\""), std::string::npos);

  auto store = PreferencesStore::Open(file);
  EXPECT_EQ(store->GetInt("Level"), 1);
  EXPECT_GE(store->GetInt("levelStars0"), 1);
  EXPECT_GT(store->GetInt("coins"), 0);
  EXPECT_EQ(store->GetInt("other"), 1);
}

// Under a file size limit smaller than the store's -shm, the game died of
// SIGXFSZ (status 153) without a line, and on a full disk it started from 0
// coins. Now each write past the limit is one line, the saved coins are
// loaded and the file is left byte for byte as it was.
TEST(SaveUnderLock, AFileSizeLimitIsAFullDiskNotTheGamesDeath) {
  TempDir dir;
  const std::string data = dir.str() + "/data";
  std::filesystem::create_directories(data);
  const std::string file = data + "/prefs.sqlite";
  PreferencesStore::Open(file)->SetInt("coins", 1500);
  ASSERT_FALSE(std::filesystem::exists(file + "-wal"));
  const std::string before = ReadFile(file);
  ASSERT_LT(before.size(), 4096u);

  // 8 blocks of 512 bytes: the store and the report fit, the -shm (32 KiB) does not.
  ChildProcess child("/bin/sh", {"-c", "ulimit -f 8 && exec \"$0\" \"$@\"", BLINGROAD_BINARY, "--headless", "--frames",
                                 "30", "--data-dir", data, "--report", dir.str() + "/report.json"});
  ASSERT_TRUE(child.Wait(60));
  EXPECT_EQ(child.termSignal(), 0) << child.output();
  EXPECT_EQ(child.exitCode(), 0) << child.output();
  EXPECT_EQ(
      Occurrences(child.output(), "prefs.sqlite cannot be written: the disk is full and progress cannot be saved"), 1u)
      << child.output();
  EXPECT_NE(child.output().find("kept all its 1 row"), std::string::npos) << child.output();
  EXPECT_NE(ReadFile(dir.str() + "/report.json").find("\"coins\":1500"), std::string::npos) << child.output();
  EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
