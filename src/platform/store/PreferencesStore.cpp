// PreferencesStore on SQLite: the typed get/set on kept prepared statements,
// and the changes that wait while another program holds the file's lock.
// Opening and checking the file, and what happens to a bad, read-only or
// locked one, is StoreFile's.
//
// Depends on: sqlite3, platform/store StoreFile, platform/core Log. Main
// thread only; the connection is opened in the process that uses it (never
// carried across fork). The waiting changes are retried from the frame loop,
// never from a thread.
//
// Error policy: nothing here throws; a failed statement is one error line and
// the caller's default.
#include "platform/store/PreferencesStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/store/StoreFile.h"

namespace platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";

const StoreFileSetup& FileSetup() {
  static const StoreFileSetup setup{"PreferencesStore", "preferences", kCreateTable, PreferencesStore::kBusyTimeoutMs,
                                    true};
  return setup;
}

/// Runs one statement without rows (BEGIN, COMMIT, ROLLBACK); fills `error` on failure.
int Exec(sqlite3* db, const char* sql, std::string& error) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = SqliteErrorText(db);
  return rc;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

/// One row as the file holds it, or as the changes waiting for it leave it.
struct StoredValue {
  std::string kind;
  int type = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
  int64_t integer = 0;
  double real = 0;
  std::string bytes;  // the text or the blob
};

StoredValue ColumnValue(sqlite3_stmt* s) {
  StoredValue v;
  v.kind = SqliteColumnText(s, 0);
  v.type = sqlite3_column_type(s, 1);
  if (v.type == SQLITE_INTEGER) v.integer = sqlite3_column_int64(s, 1);
  if (v.type == SQLITE_FLOAT) v.real = sqlite3_column_double(s, 1);
  if (v.type == SQLITE_TEXT) v.bytes = SqliteColumnText(s, 1);
  if (v.type == SQLITE_BLOB) {
    const void* blob = sqlite3_column_blob(s, 1);
    v.bytes.assign(static_cast<const char*>(blob), blob ? static_cast<size_t>(sqlite3_column_bytes(s, 1)) : 0);
  }
  return v;
}

/// The whole number a value holds, whatever its type ('1500', 1500.0).
std::optional<int64_t> WholeNumber(const StoredValue& v) {
  switch (v.type) {
    case SQLITE_INTEGER:
      return v.integer;
    case SQLITE_FLOAT:
      // 2^63 as a double is the first value past the end of int64.
      if (std::isfinite(v.real) && v.real == std::floor(v.real) && v.real >= -9223372036854775808.0 &&
          v.real < 9223372036854775808.0)
        return static_cast<int64_t>(v.real);
      return std::nullopt;
    case SQLITE_TEXT: {
      int64_t n = 0;
      auto [end, error] = std::from_chars(v.bytes.data(), v.bytes.data() + v.bytes.size(), n);
      if (!v.bytes.empty() && error == std::errc() && end == v.bytes.data() + v.bytes.size()) return n;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

StoredValue IntValue(int64_t n) {
  StoredValue v;
  v.kind = kIntKind;
  v.type = SQLITE_INTEGER;
  v.integer = n;
  return v;
}

/// `value` (none: missing) plus `amount`, held to lo ... hi, as AddInt adds.
int64_t Added(const std::optional<StoredValue>& value, int64_t amount, int64_t lo, int64_t hi) {
  const int64_t base = std::clamp<int64_t>(value ? WholeNumber(*value).value_or(0) : 0, lo, hi);
  return std::clamp<int64_t>(base + amount, lo, hi);  // both within int, so no overflow
}

/// A change the file has not taken yet.
struct Change {
  enum class Op { Set, Delete, DeleteAll, Add };
  Op op = Op::Set;
  std::string key;
  StoredValue value;                   // Set
  int64_t amount = 0, lo = 0, hi = 0;  // Add
};

using SteadyClock = std::chrono::steady_clock;

}  // namespace

struct PreferencesStore::Impl {
  sqlite3* db = nullptr;
  std::string path;          // the file asked for ("" in memory)
  bool sessionOnly = false;  // see PreferencesStore::sessionOnly()
  // The file was locked even against readers at the start: `db` is a copy
  // in memory of what could be read, and the file is opened once it is free.
  bool fileLocked = false;
  // Kept for the store's life; reset after each use.
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  // Changes the file has not taken, in order; every read sees them.
  std::vector<Change> waiting;
  /// Claims refused under the lock that the close tries again (RetryAsTheGameCloses).
  struct CloseClaim {
    std::function<bool()> tryNow;
    std::function<void()> givenUp;
  };
  std::vector<CloseClaim> closeClaims;
  enum class Saving { Now, Blocked, Suspended };
  // Blocked: another program holds the lock (retried). Suspended: the disk
  // is full (said once; kept in memory for the rest of the run).
  Saving saving = Saving::Now;
  SteadyClock::time_point blockedSince{}, lastTry{};
  // Why the lock was met, and whether the warning was given: only once a
  // change waits (a look that met the lock and changed nothing says nothing).
  std::string blockedBy;
  bool blockSaid = false;

  // Batches (PrefsTransaction): nesting depth, whether BEGIN took, whether a
  // statement inside has failed (then the batch rolls back), and for a batch
  // whose sets wait, where its changes start in `waiting`.
  int batchDepth = 0;
  bool batchOpen = false;
  bool batchFailed = false;
  bool batchWaits = false;
  size_t batchFirst = 0;
  // An open batch's changes, kept until COMMIT takes them: the waiting ones
  // it took first (`batchTook` of them), then its own.
  std::vector<Change> batchDone;
  size_t batchTook = 0;

  ~Impl() {
    Finalize();
    sqlite3_close(db);
  }

  void Finalize() {
    for (sqlite3_stmt** s : {&get, &set, &remove, &removeAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
  }

  /// Prepares the kept statements; false (with an error line) on failure.
  bool Prepare(const std::string& where) {
    struct {
      sqlite3_stmt** stmt;
      const char* sql;
    } all[] = {
        {&get, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
    };
    for (auto& s : all) {
      if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
        Log::Error("PreferencesStore: cannot prepare statements for " + where + ": " + SqliteErrorText(db));
        return false;
      }
    }
    return true;
  }

  std::string Name() const { return path.empty() ? std::string("the store") : path; }

  static void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  /// The row under `key` in `db`, without the waiting changes.
  std::optional<StoredValue> ReadSaved(const std::string& key) const {
    if (!get) return std::nullopt;
    BindKey(get, key);
    int rc = sqlite3_step(get);
    std::optional<StoredValue> found;
    if (rc == SQLITE_ROW)
      found = ColumnValue(get);
    else if (rc != SQLITE_DONE)
      Log::Error("PreferencesStore: reading '" + key + "' failed: " + SqliteErrorText(db));
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return found;
  }

  /// The row under `key` as the game sees it: saved, then the waiting changes.
  std::optional<StoredValue> Lookup(const std::string& key) const {
    size_t from = 0;
    for (size_t i = waiting.size(); i-- > 0;)
      if (waiting[i].op == Change::Op::DeleteAll) {
        from = i + 1;
        break;
      }
    const bool cleared = from > 0;
    bool touched = false;
    for (size_t i = from; i < waiting.size() && !touched; ++i) touched = waiting[i].key == key;
    std::optional<StoredValue> value;
    if (!cleared) value = ReadSaved(key);
    if (!touched) return value;
    for (size_t i = from; i < waiting.size(); ++i) {
      const Change& c = waiting[i];
      if (c.key != key) continue;
      if (c.op == Change::Op::Set) value = c.value;
      if (c.op == Change::Op::Delete) value.reset();
      if (c.op == Change::Op::Add) value = IntValue(Added(value, c.amount, c.lo, c.hi));
    }
    return value;
  }

  /// Makes one change in `db`; the SQLite code of the first failure.
  int Execute(const Change& c) {
    sqlite3_stmt* stmt = nullptr;
    switch (c.op) {
      case Change::Op::Set:
      case Change::Op::Add: {
        const StoredValue v =
            c.op == Change::Op::Set ? c.value : IntValue(Added(ReadSaved(c.key), c.amount, c.lo, c.hi));
        stmt = set;
        if (!stmt) return SQLITE_MISUSE;
        BindKey(stmt, c.key);
        sqlite3_bind_text(stmt, 2, v.kind.data(), static_cast<int>(v.kind.size()), SQLITE_TRANSIENT);
        if (v.type == SQLITE_INTEGER) sqlite3_bind_int64(stmt, 3, v.integer);
        if (v.type == SQLITE_FLOAT) sqlite3_bind_double(stmt, 3, v.real);
        if (v.type == SQLITE_TEXT)
          sqlite3_bind_text(stmt, 3, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
        if (v.type == SQLITE_BLOB)
          sqlite3_bind_blob(stmt, 3, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      case Change::Op::Delete:
        stmt = remove;
        if (!stmt) return SQLITE_MISUSE;
        BindKey(stmt, c.key);
        break;
      case Change::Op::DeleteAll:
        stmt = removeAll;
        if (!stmt) return SQLITE_MISUSE;
        break;
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  static const char* Verb(const Change& c) {
    switch (c.op) {
      case Change::Op::Set:
        return "setting";
      case Change::Op::Add:
        return "adding to";
      case Change::Op::Delete:
        return "deleting";
      case Change::Op::DeleteAll:
        break;
    }
    return "deleting every key";
  }

  void Failed(const Change& c) {
    Log::Error(std::string("PreferencesStore: ") + Verb(c) +
               (c.op == Change::Op::DeleteAll ? std::string() : " '" + c.key + "'") +
               " failed: " + SqliteErrorText(db));
  }

  // --- Waiting changes --------------------------------------------------------

  void Block(const std::string& reason) {
    if (saving != Saving::Now) return;
    saving = Saving::Blocked;
    blockedSince = lastTry = SteadyClock::now();
    blockedBy = reason;
    blockSaid = false;
  }

  /// The one line when saves start waiting.
  void SayBlocked() {
    if (saving != Saving::Blocked || blockSaid) return;
    blockSaid = true;
    Log::Warning("PreferencesStore: " + Name() + " is locked by another program (" + blockedBy +
                 "); saves wait and are retried until it is free");
  }

  void Suspend(const std::string& reason) {
    if (saving == Saving::Suspended) return;
    saving = Saving::Suspended;
    Log::Error("PreferencesStore: " + Name() + ": the disk is full and progress cannot be saved (" + reason +
               "); this run's changes are kept in memory and are lost when the game closes");
  }

  /// The waiting changes are all in the file now.
  void Saved(size_t changes) {
    if (saving != Saving::Blocked) return;
    saving = Saving::Now;
    if (!blockSaid) return;  // nothing was said to wait
    const double waited = std::chrono::duration<double>(SteadyClock::now() - blockedSince).count();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", waited);
    if (changes == 0) {
      Log::Warning("PreferencesStore: " + Name() + " is free again after " + seconds + " s; nothing was waiting");
      return;
    }
    Log::Warning("PreferencesStore: " + Name() + " is free again; the " + std::to_string(changes) +
                 (changes == 1 ? " waiting change was" : " waiting changes were") + " saved after " + seconds + " s");
  }

  /// Keeps `c` to be saved later. A set or delete replaces what waits for
  /// the same key (all waiting changes are saved in one transaction, so only
  /// the last one counts); inside a waiting batch only the batch's own, so
  /// that a rolled-back batch leaves what waited before it.
  void Keep(Change c) {
    const size_t floor = batchDepth > 0 && batchWaits ? batchFirst : 0;
    if (c.op == Change::Op::DeleteAll) {
      waiting.resize(floor);
    } else if (c.op != Change::Op::Add) {
      auto first = waiting.begin() + static_cast<std::ptrdiff_t>(floor);
      waiting.erase(std::remove_if(first, waiting.end(), [&](const Change& w) { return w.key == c.key; }),
                    waiting.end());
    }
    waiting.push_back(std::move(c));
    SayBlocked();
  }

  /// Makes a change: now when the file takes it, else kept for later.
  void Submit(Change c) {
    if (!db) return;
    if (batchDepth > 0 && batchOpen) {
      const int rc = Execute(c);
      if (rc == SQLITE_OK) {
        batchDone.push_back(std::move(c));
        return;
      }
      Failed(c);
      batchFailed = true;
      return;
    }
    if ((batchDepth > 0 && batchWaits) || saving != Saving::Now || !waiting.empty()) {
      Keep(std::move(c));
      return;
    }
    if (c.op == Change::Op::Add && batchDepth == 0) {
      // The read and the write of the sum are one transaction.
      BeginBatch();
      Submit(std::move(c));
      EndBatch(true);
      return;
    }
    const int rc = Execute(c);
    if (rc == SQLITE_OK) return;
    if (IsBusy(rc)) {
      Block(SqliteErrorText(db));
      Keep(std::move(c));
      return;
    }
    if (IsOutOfSpace(db, rc)) {
      Suspend(SqliteErrorText(db));
      Keep(std::move(c));
      return;
    }
    Failed(c);
  }

  /// Puts the changes of an open batch that the file did not take back in
  /// front of the waiting ones: the waiting ones it took, and with `own`
  /// its own as well.
  void GiveBack(bool own) {
    const size_t back = own ? batchDone.size() : batchTook;
    waiting.insert(waiting.begin(), batchDone.begin(), batchDone.begin() + static_cast<std::ptrdiff_t>(back));
    batchDone.clear();
    batchTook = 0;
  }

  bool BeginBatch() {
    if (batchDepth++ > 0) return batchOpen || !batchWaits || saving != Saving::Blocked;
    batchOpen = batchFailed = batchWaits = false;
    batchFirst = waiting.size();
    batchDone.clear();
    batchTook = 0;
    if (!db) return true;
    if (fileLocked && !OpenLockedFile()) {
      batchWaits = true;
      return false;
    }
    if (saving == Saving::Suspended) {
      batchWaits = true;
      return true;
    }
    std::string error;
    // IMMEDIATE takes the write lock now, so a second running game cannot
    // make the batch fail half-way.
    const int rc = Exec(db, "BEGIN IMMEDIATE", error);
    lastTry = SteadyClock::now();
    if (rc == SQLITE_OK) {
      batchOpen = true;
      // What waited goes first, in this transaction.
      for (Change& c : waiting) {
        const int step = Execute(c);
        if (step != SQLITE_OK) {
          if (IsOutOfSpace(db, step)) {
            Suspend(SqliteErrorText(db));
          } else {
            Failed(c);
          }
          Exec(db, "ROLLBACK", error);
          batchOpen = false;
          batchWaits = true;
          batchDone.clear();
          return true;
        }
        batchDone.push_back(c);
      }
      batchTook = batchDone.size();
      waiting.clear();
      batchFirst = 0;
      return true;
    }
    if (IsBusy(rc)) {
      Block(error);
      batchWaits = true;
      return false;
    }
    if (IsOutOfSpace(db, rc)) {
      Suspend(error);
      batchWaits = true;
      return true;
    }
    Log::Error("PreferencesStore: cannot begin a batch of sets (" + error + "); each set commits alone");
    return true;
  }

  void EndBatch(bool commit) {
    BL_ASSERT(batchDepth > 0, "PreferencesStore::EndBatch without BeginBatch");
    if (--batchDepth > 0) return;
    if (batchWaits) {
      batchWaits = false;
      if (!commit) waiting.resize(std::min(waiting.size(), batchFirst));
      return;
    }
    if (!batchOpen) return;
    batchOpen = false;
    std::string error;
    // SQLite may already have rolled back on its own (a full disk, an I/O error).
    if (sqlite3_get_autocommit(db)) {
      if (IsOutOfSpace(db, sqlite3_extended_errcode(db))) {
        Suspend(SqliteErrorText(db));
        GiveBack(commit);
        return;
      }
      Log::Error("PreferencesStore: a batch of sets was lost: " + SqliteErrorText(db));
      GiveBack(false);
      return;
    }
    if (commit && !batchFailed) {
      const int rc = Exec(db, "COMMIT", error);
      if (rc == SQLITE_OK) {
        const size_t took = batchTook;
        batchDone.clear();
        batchTook = 0;
        if (waiting.empty()) Saved(took);
        return;
      }
      Exec(db, "ROLLBACK", error);
      if (IsBusy(rc)) {
        // A rollback journal's commit waits for the readers to go.
        Block(SqliteErrorText(db));
        GiveBack(true);
        return;
      }
      if (IsOutOfSpace(db, rc)) {
        Suspend(SqliteErrorText(db));
        GiveBack(true);
        return;
      }
    }
    if (commit)
      Log::Error("PreferencesStore: a batch of sets failed and was rolled back" +
                 (error.empty() ? std::string() : " (" + error + ")"));
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK", error);
    GiveBack(false);
  }

  /// For a file that was locked against readers at the start: opens it if it
  /// is free now and goes on there (the copy in memory is closed). True when
  /// the store is on the file.
  bool OpenLockedFile() {
    if (!fileLocked) return true;
    lastTry = SteadyClock::now();
    StoreFile file = ReopenLockedStoreFile(path, FileSetup());
    if (file.locked) return false;
    fileLocked = false;
    Finalize();
    sqlite3_close(db);
    db = file.db;
    sessionOnly = file.sessionOnly;
    if (db) Prepare(file.onFile ? path : "the in-memory store");
    return true;
  }

  void Retry() {
    if (batchDepth > 0 || (saving != Saving::Blocked && !fileLocked)) return;
    // Also with nothing waiting (a refused claim, a batch rolled back): the
    // lock is only known to be gone once a try takes it.
    BeginBatch();
    EndBatch(true);
  }
};

namespace {
uint64_t NextStoreSerial() {
  static uint64_t last = 0;  // a counter of names, no store's state
  return ++last;
}
}  // namespace

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)), serial_(NextStoreSerial()) {}

// A store closed with changes still waiting (a test's, a second copy's)
// waits as the game's close does: another game's commit takes milliseconds.
PreferencesStore::~PreferencesStore() { FinishSaving(kWaitAtCloseSeconds); }

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path) {
  StoreFile file = OpenStoreFile(path, FileSetup());
  auto impl = std::make_unique<Impl>();
  impl->db = file.db;
  impl->sessionOnly = file.sessionOnly;
  impl->fileLocked = file.locked;
  impl->path = file.onFile || file.locked ? path : "";
  if (file.locked) {
    // The open said so in its warning line: saves wait from the start.
    impl->saving = Impl::Saving::Blocked;
    impl->blockedSince = impl->lastTry = SteadyClock::now();
    impl->blockSaid = true;
  }
  if (impl->db && !impl->Prepare(file.onFile ? path : "the in-memory store")) return InMemory();
  std::string shown = impl->path;
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), shown));
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  auto impl = std::make_unique<Impl>();
  impl->db = OpenStoreFile("", FileSetup()).db;
  if (impl->db) impl->Prepare("the in-memory store");
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), ""));
}

bool PreferencesStore::sessionOnly() const { return impl_->sessionOnly || impl_->saving == Impl::Saving::Suspended; }

bool PreferencesStore::savesWaiting() const { return impl_->saving == Impl::Saving::Blocked; }

std::vector<std::string> PreferencesStore::WaitingKeys() const {
  std::vector<std::string> keys;
  for (const Change& c : impl_->waiting) {
    const std::string key = c.op == Change::Op::DeleteAll ? std::string("(every key)") : c.key;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

void PreferencesStore::RetryWaitingSaves() {
  Impl& s = *impl_;
  if (s.saving != Impl::Saving::Blocked && !s.fileLocked) return;
  if (SteadyClock::now() - s.lastTry < std::chrono::milliseconds(kRetryIntervalMs)) return;
  s.Retry();
}

void PreferencesStore::RetryAsTheGameCloses(std::function<bool()> tryNow, std::function<void()> givenUp) {
  impl_->closeClaims.push_back({std::move(tryNow), std::move(givenUp)});
}

void PreferencesStore::FinishSaving(double waitSeconds) {
  Impl& s = *impl_;
  if (s.batchDepth > 0) return;
  const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                 std::chrono::duration<double>(std::max(0.0, waitSeconds)));
  // A claim goes once the lock has gone; it may add changes that then wait
  // like the rest. The list is taken first: a claim may register again.
  auto tryClaims = [&s] {
    std::vector<Impl::CloseClaim> claims = std::move(s.closeClaims);
    s.closeClaims.clear();
    for (Impl::CloseClaim& claim : claims)
      if (!claim.tryNow()) s.closeClaims.push_back(std::move(claim));
  };
  s.Retry();
  tryClaims();
  while (((s.saving == Impl::Saving::Blocked && (!s.waiting.empty() || s.fileLocked)) || !s.closeClaims.empty()) &&
         SteadyClock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kRetryIntervalMs));
    s.Retry();
    tryClaims();
  }
  for (Impl::CloseClaim& claim : s.closeClaims)
    if (claim.givenUp) claim.givenUp();
  s.closeClaims.clear();
  if (s.waiting.empty()) return;
  std::string keys;
  for (const std::string& key : WaitingKeys()) keys += (keys.empty() ? "" : ", ") + key;
  char waited[32];
  std::snprintf(waited, sizeof waited, "%g", waitSeconds);
  if (s.saving == Impl::Saving::Suspended)
    Log::Error("PreferencesStore: the disk is full; as the game closes these changes are not in " + s.Name() + ": " +
               keys);
  else
    Log::Error("PreferencesStore: " + s.Name() + " was still locked by another program after waiting " + waited +
               " s as the game closed; these changes are not in it: " + keys);
  s.waiting.clear();
}

std::optional<int64_t> PreferencesStore::GetWholeNumber(const std::string& key, bool anyKind) const {
  const std::optional<StoredValue> v = impl_->Lookup(key);
  if (!v || (!anyKind && v->kind != kIntKind)) return std::nullopt;
  return WholeNumber(*v);
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
  const std::optional<int64_t> v = GetWholeNumber(key, false);
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(*v);
}

std::string PreferencesStore::Describe(const std::string& key) const {
  const std::optional<StoredValue> v = impl_->Lookup(key);
  if (!v) return "";
  std::string said = v->kind + " ";
  if (v->type == SQLITE_BLOB) return said + "bytes (" + std::to_string(v->bytes.size()) + ")";
  constexpr size_t kShown = 40;  // enough to recognise a value, short enough for one line
  std::string text;
  if (v->type == SQLITE_INTEGER) text = std::to_string(v->integer);
  if (v->type == SQLITE_FLOAT) {
    char real[40];
    // As SQLite writes a real as text (1500.0, not 1500).
    sqlite3_snprintf(sizeof real, real, "%!.15g", v->real);
    text = real;
  }
  if (v->type == SQLITE_TEXT) text = v->bytes;
  if (text.size() > kShown) text = text.substr(0, kShown) + "...";
  return said + (v->type == SQLITE_TEXT ? "'" + text + "'" : text);
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
  const std::optional<StoredValue> v = impl_->Lookup(key);
  if (!v || v->kind != kFloatKind) return defaultValue;
  if (v->type != SQLITE_FLOAT && v->type != SQLITE_INTEGER) return defaultValue;
  const double d = v->type == SQLITE_FLOAT ? v->real : static_cast<double>(v->integer);
  // A value edited in by hand may not fit a float; converting it would be undefined.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return defaultValue;
  return static_cast<float>(d);
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::optional<StoredValue> v = impl_->Lookup(key);
  if (!v || v->kind != kStringKind || v->type != SQLITE_TEXT) return defaultValue;
  return v->bytes;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
  Change c{Change::Op::Set, key, IntValue(value)};
  impl_->Submit(std::move(c));
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the table refuses; keep the old value.
    Log::Error("PreferencesStore: setting '" + key + "' to NaN refused; kept its previous value");
    return;
  }
  // float -> double is exact, and so is the way back, so floats round-trip.
  Change c{Change::Op::Set, key, {kFloatKind, SQLITE_FLOAT, 0, static_cast<double>(value), {}}};
  impl_->Submit(std::move(c));
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
  Change c{Change::Op::Set, key, {kStringKind, SQLITE_TEXT, 0, 0, value}};
  impl_->Submit(std::move(c));
}

void PreferencesStore::AddInt(const std::string& key, int amount, int lo, int hi) {
  Change c{Change::Op::Add, key, {}, amount, lo, hi};
  impl_->Submit(std::move(c));
}

bool PreferencesStore::HasKey(const std::string& key) const { return impl_->Lookup(key).has_value(); }

void PreferencesStore::DeleteKey(const std::string& key) { impl_->Submit(Change{Change::Op::Delete, key, {}}); }

void PreferencesStore::DeleteAll() { impl_->Submit(Change{Change::Op::DeleteAll, "", {}}); }

bool PreferencesStore::BeginBatch() { return impl_->BeginBatch(); }

void PreferencesStore::EndBatch(bool commit) { impl_->EndBatch(commit); }

PrefsTransaction::PrefsTransaction(PreferencesStore& store) : PrefsTransaction(store, nullptr) {}

PrefsTransaction::PrefsTransaction(PreferencesStore& store, const std::string* claim)
    : store_(store), exceptions_(std::uncaught_exceptions()) {
  const bool onTheFile = store_.BeginBatch();
  if (claim && !onTheFile) {
    refused_ = true;
    if (!claim->empty()) Log::Warning(*claim + ": saving is blocked, try again");
  }
}

PrefsTransaction PrefsTransaction::Claim(const std::string& what, PreferencesStore& store) {
  return PrefsTransaction(store, &what);
}

PrefsTransaction::~PrefsTransaction() { store_.EndBatch(!refused_ && std::uncaught_exceptions() <= exceptions_); }

namespace {
/// The installed store, owned by whoever installed it (a Session).
PreferencesStore* installed = nullptr;
}  // namespace

void Prefs::Install(PreferencesStore& store) { installed = &store; }
uint64_t Prefs::generation() { return installed ? installed->serial_ : 0; }
PreferencesStore& Prefs::Store() {
  BL_ASSERT(installed != nullptr, "no preferences store is installed: a Session installs one (or Prefs::Install)");
  return *installed;
}
bool Prefs::Installed() { return installed != nullptr; }
void Prefs::Uninstall() { installed = nullptr; }

}  // namespace platform
