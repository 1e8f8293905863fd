// StoreFaults: triggers on the prefs table that abort the sets of one key,
// and a second connection's transaction held open from a thread.
#include "support/StoreFaults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

namespace testing_support {

void FailWritesOf(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Both triggers are dropped first, so at most one key fails at a time and an empty key just
  // clears them.
  std::string sql = "DROP TRIGGER IF EXISTS fail_insert; DROP TRIGGER IF EXISTS fail_update;";
  if (!key.empty()) {
    // %Q adds the quotes and doubles inner ones, so a key like it's becomes 'it''s'.
    char* quoted = sqlite3_mprintf("%Q", key.c_str());
    for (const char* when : {"INSERT", "UPDATE"})
      sql += std::string("CREATE TRIGGER fail_") + (when[0] == 'I' ? "insert" : "update") + " BEFORE " + when +
             " ON prefs WHEN NEW.key = " + quoted + " BEGIN SELECT RAISE(ABORT, 'disk full'); END;";
    sqlite3_free(quoted);
  }
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

AnotherGameWriting::AnotherGameWriting(const std::string& file, const std::string& sql, int holdMs) {
  EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  char* error = nullptr;
  // IMMEDIATE takes the write lock at once, before `sql` runs, so other connections cannot write
  // until the commit.
  EXPECT_EQ(sqlite3_exec(db_, ("BEGIN IMMEDIATE; " + sql).c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  committer_ = std::thread([this, holdMs] {
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  });
}

AnotherGameWriting::~AnotherGameWriting() {
  // Joining first keeps the connection open until the thread has committed; destroying a thread
  // that is still joinable would also end the process.
  committer_.join();
  sqlite3_close(db_);
}

}  // namespace testing_support
