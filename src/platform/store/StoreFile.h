// StoreFile: how the game opens one of its own SQLite files (the preferences
// store, the notification schedule): open, check, and when the file cannot be
// trusted, move it aside and start afresh without losing what can be read.
//
// Each store gives the CREATE TABLE statements of its tables; an existing
// table must have exactly the shape those statements make. At open the file
// gets a full `integrity_check` (indexes included) and the schema check.
//   - a clean file is used as it is (WAL, synchronous NORMAL);
//   - a damaged file (not a database, a failed check, a table of another
//     shape, or none of the store's tables in a file that holds pages) is
//     renamed, never written or deleted, to `<file>.corrupt-<UTC time>[-n]`
//     with its -wal, -shm and -journal, a name no other file has; every row
//     that can still be read (a file cut short included) is carried into the
//     fresh store and the line says how many;
//   - a file that can be read but not written (read-only file or folder, or
//     a disk too full to take the store's -shm or a write, or a file size
//     limit) is left as it is and its rows are copied into memory, where this
//     run's changes live;
//   - a file locked by another program past the busy timeout is left as it
//     is: a store that waits for locks (StoreFileSetup::waitsForLock) gets
//     its rows read without waiting (as the file stands, when even reading
//     is locked) and tries again with ReopenLockedStoreFile; any other store
//     runs in memory as for a read-only file;
//   - a folder that cannot hold the file gives an empty store in memory.
// Every outcome but a clean open writes exactly one error line that says
// what happened to the file and to its rows. Main thread only.
#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// What a store asks of its file.
struct StoreFileSetup {
  /// The name that starts each of the store's log lines ("PreferencesStore").
  std::string logName;
  /// What the store holds, as the end of "keeping ... in memory this run".
  std::string contents;
  /// `CREATE TABLE IF NOT EXISTS` statements of every table the store uses.
  std::string schema;
  /// How long a statement waits for another connection's lock. Milliseconds.
  int busyTimeoutMs = 5000;
  /// The store keeps its changes while another program holds the file
  /// locked and saves them once it can (see StoreFile::locked).
  bool waitsForLock = false;
};

struct StoreFile {
  /// The open connection; the caller owns it (sqlite3_close). Null only when
  /// not even an in-memory database could be made (out of memory).
  sqlite3* db = nullptr;
  /// The connection is to the file at the path asked for.
  bool onFile = false;
  /// A file was asked for but this run's changes are kept in memory only
  /// (read-only, locked or unusable file): they are lost when the game closes.
  bool sessionOnly = false;
  /// Only for a store that waitsForLock: the file is locked by another
  /// program. `db` is in memory and holds the rows that could be read; the
  /// file was not touched, and ReopenLockedStoreFile opens it once it is free.
  bool locked = false;
};

/// SQLite's message for the last failure on `db`, or "out of memory" without one.
std::string SqliteErrorText(sqlite3* db);
/// Column `column` of the current row as text (all its bytes; "" for NULL).
std::string SqliteColumnText(sqlite3_stmt* stmt, int column);

/// Opens, checks and readies the store at `path`; "" gives an empty store in
/// memory. Never throws.
StoreFile OpenStoreFile(const std::string& path, const StoreFileSetup& setup);

/// Tries again to open a file that OpenStoreFile found locked: while it still
/// is, returns {db = null, locked = true} without a line and without waiting
/// longer than the busy timeout; else what OpenStoreFile gives (the file
/// opened, or moved aside when it has become damaged, with its line).
StoreFile ReopenLockedStoreFile(const std::string& path, const StoreFileSetup& setup);

/// True when `rc` on `db` means the disk (or the file size limit) cannot
/// take a write: SQLITE_FULL, or an I/O error whose errno says so.
bool IsOutOfSpace(sqlite3* db, int rc);

}  // namespace platform
