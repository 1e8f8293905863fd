// StoreFaults: triggers on the prefs table that abort the sets of one key.
#include "support/StoreFaults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

void FailWritesOf(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string sql = "DROP TRIGGER IF EXISTS fail_insert; DROP TRIGGER IF EXISTS fail_update;";
  if (!key.empty()) {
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

}  // namespace testing_support
