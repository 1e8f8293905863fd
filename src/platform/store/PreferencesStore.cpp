// PreferencesStore on SQLite: the typed get/set on kept prepared statements.
// Opening and checking the file, and what happens to a bad, read-only or
// locked one, is StoreFile's.
//
// Depends on: sqlite3, platform/store StoreFile, platform/core Log. Main
// thread only; the connection is opened in the process that uses it (never
// carried across fork).
//
// Error policy: nothing here throws; a failed statement is one error line and
// the caller's default.
#include "platform/store/PreferencesStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/store/StoreFile.h"

namespace platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)";

const StoreFileSetup& FileSetup() {
  static const StoreFileSetup setup{"PreferencesStore", "preferences", kCreateTable};
  return setup;
}

/// Runs one statement without rows (BEGIN, COMMIT, ROLLBACK); fills `error` on failure.
int Exec(sqlite3* db, const char* sql, std::string& error) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) error = SqliteErrorText(db);
  return rc;
}

constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

}  // namespace

struct PreferencesStore::Impl {
  sqlite3* db = nullptr;
  bool sessionOnly = false;  // see PreferencesStore::sessionOnly()
  // Kept for the store's life; reset after each use.
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  // Batches (PrefsTransaction): nesting depth, whether BEGIN took, and
  // whether a statement inside has failed (then the batch rolls back).
  int batchDepth = 0;
  bool batchOpen = false;
  bool batchFailed = false;

  ~Impl() {
    for (sqlite3_stmt* s : {get, set, has, remove, removeAll}) sqlite3_finalize(s);
    sqlite3_close(db);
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
        {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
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

  void Failed(const char* what, const std::string& key) {
    Log::Error(std::string("PreferencesStore: ") + what + " '" + key + "' failed: " + SqliteErrorText(db));
  }

  static void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  }

  /// Steps a statement that returns no rows (its parameters already bound)
  /// and resets it for reuse. `what` and `key` name it in the error line.
  bool Run(sqlite3_stmt* stmt, const char* what, const std::string& key) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    Failed(what, key);
    if (batchDepth > 0) batchFailed = true;
    return false;
  }

  /// Looks `key` up and, if its kind is `kind` (any kind for null), hands
  /// the value column to `read`. Returns false when missing, of another
  /// kind, or on failure.
  template <typename ReadFn>
  bool Read(const std::string& key, const char* kind, ReadFn&& read) {
    if (!get) return false;
    BindKey(get, key);
    int rc = sqlite3_step(get);
    bool found = false;
    if (rc == SQLITE_ROW) {
      const unsigned char* k = sqlite3_column_text(get, 0);
      if (!kind || (k && std::strcmp(reinterpret_cast<const char*>(k), kind) == 0)) found = read(get);
    } else if (rc != SQLITE_DONE) {
      Failed("reading", key);
    }
    sqlite3_reset(get);
    sqlite3_clear_bindings(get);
    return found;
  }

  template <typename BindFn>
  void Write(const std::string& key, const char* kind, BindFn&& bindValue) {
    if (!set) return;
    BindKey(set, key);
    sqlite3_bind_text(set, 2, kind, -1, SQLITE_STATIC);
    bindValue(set);
    Run(set, "setting", key);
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
PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path) {
  StoreFile file = OpenStoreFile(path, FileSetup());
  auto impl = std::make_unique<Impl>();
  impl->db = file.db;
  impl->sessionOnly = file.sessionOnly;
  if (impl->db && !impl->Prepare(file.onFile ? path : "the in-memory store")) return InMemory();
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), file.onFile ? path : ""));
}

std::unique_ptr<PreferencesStore> PreferencesStore::InMemory() {
  auto impl = std::make_unique<Impl>();
  impl->db = OpenStoreFile("", FileSetup()).db;
  if (impl->db) impl->Prepare("the in-memory store");
  return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl), ""));
}

bool PreferencesStore::sessionOnly() const { return impl_->sessionOnly; }

std::optional<int64_t> PreferencesStore::GetWholeNumber(const std::string& key, bool anyKind) const {
  std::optional<int64_t> value;
  impl_->Read(key, anyKind ? nullptr : kIntKind, [&](sqlite3_stmt* s) {
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER:
        value = sqlite3_column_int64(s, 1);
        break;
      case SQLITE_FLOAT: {
        // 2^63 as a double is the first value past the end of int64.
        const double v = sqlite3_column_double(s, 1);
        if (std::isfinite(v) && v == std::floor(v) && v >= -9223372036854775808.0 && v < 9223372036854775808.0)
          value = static_cast<int64_t>(v);
        break;
      }
      case SQLITE_TEXT: {
        const std::string text = SqliteColumnText(s, 1);
        int64_t v = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) value = v;
        break;
      }
      default:
        break;
    }
    return value.has_value();
  });
  return value;
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
  const std::optional<int64_t> v = GetWholeNumber(key, false);
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(*v);
}

std::string PreferencesStore::Describe(const std::string& key) const {
  sqlite3_stmt* get = impl_->get;
  if (!get) return "";
  Impl::BindKey(get, key);
  std::string said;
  if (sqlite3_step(get) == SQLITE_ROW) {
    said = SqliteColumnText(get, 0) + " ";
    const int type = sqlite3_column_type(get, 1);
    if (type == SQLITE_BLOB) {
      said += "bytes (" + std::to_string(sqlite3_column_bytes(get, 1)) + ")";
    } else {
      constexpr size_t kShown = 40;  // enough to recognise a value, short enough for one line
      std::string text = SqliteColumnText(get, 1);
      if (text.size() > kShown) text = text.substr(0, kShown) + "...";
      said += type == SQLITE_TEXT ? "'" + text + "'" : text;
    }
  }
  sqlite3_reset(get);
  sqlite3_clear_bindings(get);
  return said;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
  float value = defaultValue;
  impl_->Read(key, kFloatKind, [&](sqlite3_stmt* s) {
    int type = sqlite3_column_type(s, 1);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
    double v = sqlite3_column_double(s, 1);
    // A value edited in by hand may not fit a float; converting it would be undefined.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(v);
    return true;
  });
  return value;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::string value = defaultValue;
  impl_->Read(key, kStringKind, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return false;
    value = SqliteColumnText(s, 1);
    return true;
  });
  return value;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
  impl_->Write(key, kIntKind, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    // SQLite turns NaN into NULL, which the table refuses; keep the old value.
    Log::Error("PreferencesStore: setting '" + key + "' to NaN refused; kept its previous value");
    return;
  }
  // float -> double is exact, and so is the way back, so floats round-trip.
  impl_->Write(key, kFloatKind, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, static_cast<double>(value)); });
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
  impl_->Write(key, kStringKind, [&](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool PreferencesStore::HasKey(const std::string& key) const {
  if (!impl_->has) return false;
  Impl::BindKey(impl_->has, key);
  int rc = sqlite3_step(impl_->has);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl_->Failed("looking up", key);
  sqlite3_reset(impl_->has);
  sqlite3_clear_bindings(impl_->has);
  return rc == SQLITE_ROW;
}

void PreferencesStore::DeleteKey(const std::string& key) {
  if (!impl_->remove) return;
  Impl::BindKey(impl_->remove, key);
  impl_->Run(impl_->remove, "deleting", key);
}

void PreferencesStore::DeleteAll() {
  if (!impl_->removeAll) return;
  if (sqlite3_step(impl_->removeAll) != SQLITE_DONE)
    Log::Error("PreferencesStore: deleting every key failed: " + SqliteErrorText(impl_->db));
  sqlite3_reset(impl_->removeAll);
}

void PreferencesStore::BeginBatch() {
  Impl& s = *impl_;
  if (s.batchDepth++ > 0 || !s.db) return;
  std::string error;
  // IMMEDIATE takes the write lock now, so a second running game cannot
  // make the batch fail half-way.
  s.batchOpen = Exec(s.db, "BEGIN IMMEDIATE", error) == SQLITE_OK;
  s.batchFailed = false;
  if (!s.batchOpen)
    Log::Error("PreferencesStore: cannot begin a batch of sets (" + error + "); each set commits alone");
}

void PreferencesStore::EndBatch(bool commit) {
  Impl& s = *impl_;
  BL_ASSERT(s.batchDepth > 0, "PreferencesStore::EndBatch without BeginBatch");
  if (--s.batchDepth > 0 || !s.batchOpen) return;
  s.batchOpen = false;
  // SQLite may already have rolled back on its own (a full disk, an I/O error).
  if (sqlite3_get_autocommit(s.db)) {
    Log::Error("PreferencesStore: a batch of sets was lost: " + SqliteErrorText(s.db));
    return;
  }
  std::string error;
  if (commit && !s.batchFailed && Exec(s.db, "COMMIT", error) == SQLITE_OK) return;
  if (commit)
    Log::Error("PreferencesStore: a batch of sets failed and was rolled back" +
               (error.empty() ? std::string() : " (" + error + ")"));
  if (!sqlite3_get_autocommit(s.db)) Exec(s.db, "ROLLBACK", error);
}

PrefsTransaction::PrefsTransaction(PreferencesStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  store_.BeginBatch();
}

PrefsTransaction::~PrefsTransaction() { store_.EndBatch(std::uncaught_exceptions() <= exceptions_); }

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
