// StoreFaults: makes the writes of one preferences key fail, the way a full
// disk or an I/O error fails a set, so that a test can cut a change of several
// keys short between two of its writes; and another game's write held open
// on the same file, so that a test can tap while that game is mid-change.
#pragma once

#include <sqlite3.h>

#include <string>
#include <thread>

namespace testing_support {

/// From now on every set of `key` in the store file `file` fails (an SQLite
/// trigger aborts it); "" lets every key be written again. Another connection
/// than the game's does it, as another program could.
void FailWritesOf(const std::string& file, const std::string& key);

/// Another game's change of the store file `file`: `sql` (sets of the prefs
/// table) in one transaction, begun and written on construction, which a
/// thread of its own holds open for `holdMs` before it commits. The game
/// under test sees the values from before it until then, and waits for it
/// to write.
class AnotherGameWriting {
 public:
  AnotherGameWriting(const std::string& file, const std::string& sql, int holdMs);
  ~AnotherGameWriting();  // waits for the commit
  AnotherGameWriting(const AnotherGameWriting&) = delete;
  AnotherGameWriting& operator=(const AnotherGameWriting&) = delete;

 private:
  sqlite3* db_ = nullptr;
  std::thread committer_;
};

}  // namespace testing_support
