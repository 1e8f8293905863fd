// PreferencesStore: the saved key/value store of the game, on SQLite.
//
// One file, `prefs.sqlite` in the data dir, one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)
// with kind 'int', 'float' or 'string', so any SQLite client can read a save.
// Every set is committed before it returns (WAL, synchronous NORMAL). A key
// holds one type; reading it as another gives the reader's default (an int
// row edited by hand may hold its number as a whole real or as text).
// Opening checks the file (its table's shape and integrity_check, see
// StoreFile.h): a damaged file is moved aside with its -wal and -shm files as
// prefs.sqlite.corrupt-<time> and a fresh store starts with every row that
// could still be read; a file that cannot be written is left alone and this
// run's values live in memory (sessionOnly()). Each case is one error line.
//
// Locks: another program (or a second running game) may hold the file's
// write lock. No call waits more than kBusyTimeoutMs for it: a change that
// meets the lock is kept, in order, and saved by RetryWaitingSaves (from the
// frame loop, no thread) once the lock goes, all waiting changes in one
// transaction. A change that adds up (AddInt: coins, spins) is kept as the
// amount and added to what the file holds then, so that another game's
// writes meanwhile are not overwritten. Every read sees the waiting changes.
// A claim (PrefsTransaction::Claim) that must look at the file as it stands
// is refused while the lock holds. A file locked even against readers at the
// start is read as it stands without waiting and opened once it is free.
// One warning line when saves start waiting, one when they went through.
// When the disk is full (or a file size limit is reached) the changes are
// kept in memory from then on, said once (saving is suspended).
// Runtime failures are logged and return the default.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PreferencesStore {
 public:
  /// The longest a call waits for another connection's lock, in ms.
  static constexpr int kBusyTimeoutMs = 2;

  /// Opens or creates the store at `path` (a file path). Never throws: when
  /// the file cannot be used at all the store runs in memory and says so in
  /// an error line.
  static std::unique_ptr<PreferencesStore> Open(const std::string& path);
  /// A store that lives in memory only (tests, or a data dir that failed).
  static std::unique_ptr<PreferencesStore> InMemory();
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  /// An int: saved by SetInt, or put in by hand as the int kind holding a
  /// whole real (1500.0) or the decimal text of a whole number ('1500'), as
  /// the sqlite3 shell writes a quoted value. One outside int, or of another
  /// kind, gives the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  /// The whole number under `key` as GetInt reads it, but 64 bits wide, so
  /// that a reader can hold a number edited in beyond int to its own range,
  /// and with `anyKind` whatever kind the row says ('string' '1500' and
  /// 'float' 1500.0 are 1500 then): for a balance that must not read as
  /// nothing because of how it was typed in. None when the key is missing or
  /// holds no whole number (1500.5, 'abc', bytes).
  std::optional<int64_t> GetWholeNumber(const std::string& key, bool anyKind) const;
  /// What is saved under `key`, for a line that reports a value it could not
  /// use: its kind and its value, shortened ("string '1500'", "int 1500.5",
  /// "int bytes (4)"); "" when missing.
  std::string Describe(const std::string& key) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  /// Adds `amount` to the whole number under `key` (read as GetWholeNumber
  /// with any kind does, 0 when missing or no whole number, held to
  /// `lo` ... `hi`) and stores the sum, held to `lo` ... `hi`, as an int.
  /// The read and the write are one transaction; when the file is locked the
  /// amount waits and is added to what the file holds when it is saved.
  void AddInt(const std::string& key, int amount, int lo, int hi);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// The file behind the store ("" in memory).
  const std::string& path() const { return path_; }
  /// True when a file was asked for but this run's values live in memory
  /// only (the file is read-only, locked or unusable): reads see this run's
  /// sets, and they are lost when the game closes. The window says so.
  bool sessionOnly() const;
  /// True while changes wait for another program's lock on the file.
  bool savesWaiting() const;
  /// The keys whose changes are not yet in the file, in the order of their
  /// last change.
  std::vector<std::string> WaitingKeys() const;
  /// Saves the waiting changes if the lock has gone; tries at most every
  /// kRetryIntervalMs (wall clock), and never inside a batch. Called once a frame.
  void RetryWaitingSaves();
  static constexpr int kRetryIntervalMs = 50;
  /// As the game closes: tries to save waiting changes for up to
  /// `waitSeconds`; whatever is still not written is named in one error line.
  /// The destructor does it with kWaitAtCloseSeconds.
  void FinishSaving(double waitSeconds);
  static constexpr double kWaitAtCloseSeconds = 10;
  /// A claim that was refused under another program's lock and must not be
  /// left to a later start when the lock goes before the game has closed (a
  /// reward owed as the game ends). FinishSaving tries `tryNow` while it waits
  /// (true: done); when its wait ends with the claim still refused,
  /// `givenUp` says so. Main thread only; the calls must not outlive the store.
  void RetryAsTheGameCloses(std::function<bool()> tryNow, std::function<void()> givenUp);

  /// Batches: the sets made between BeginBatch and the matching EndBatch
  /// commit together, or none of them does (a set that fails inside, or
  /// EndBatch(false), rolls the whole batch back). Nested batches join the
  /// outermost one. Returns false when the batch cannot hold the file's
  /// write lock because another program holds it: its sets then wait with
  /// the others (and reads inside see the file as it was plus what waits).
  /// Use PrefsTransaction rather than calling these.
  bool BeginBatch();
  void EndBatch(bool commit);

 private:
  struct Impl;
  PreferencesStore(std::unique_ptr<Impl> impl, std::string path);
  friend struct Prefs;  // reads serial_ as its generation
  std::unique_ptr<Impl> impl_;
  std::string path_;
  uint64_t serial_;  // unique to this store in this process, from 1
};

/// The store the game uses, reached statically as the game code expects.
/// Its owner installs it and removes it before it ends: the Session (the
/// app's run and every TestWorld) owns the store of the data dir.
struct Prefs {
  /// Makes `store` the one the game uses until Uninstall; the caller keeps it.
  static void Install(PreferencesStore& store);
  /// The installed store; using the store with none installed is a
  /// programmer's error (asserted).
  static PreferencesStore& Store();
  static bool Installed();
  static void Uninstall();
  /// Names the installed store (0 with none), and so changes whenever another
  /// store is installed (each run, each test), but not when two Sessions take
  /// turns with theirs: lets what is remembered about one store's contents
  /// know it is stale.
  static uint64_t generation();

  static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
    return Store().GetFloat(key, defaultValue);
  }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
};

/// A batch of sets on a store as one transaction, for values that only make
/// sense together (a flag and the time stamp it promises): a process that
/// dies before the scope ends leaves none of them. Commits when it goes out
/// of scope, unless an exception is leaving the scope (then nothing is kept).
class PrefsTransaction {
 public:
  explicit PrefsTransaction(PreferencesStore& store = Prefs::Store());
  /// A claim: a batch that looks at the store and pays what it finds (the
  /// daily present, a spin, a reward owed), which is only sound on the file
  /// as it stands under the batch's own write lock. While another program
  /// holds the lock the claim is refused: one warning line
  /// "<what>: saving is blocked, try again" (none for an empty `what`: a
  /// check the game repeats by itself), and refused() is true; the caller
  /// then changes nothing and pays nothing.
  static PrefsTransaction Claim(const std::string& what, PreferencesStore& store = Prefs::Store());
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

  /// A claim that may not go on (see Claim); always false for a plain batch.
  bool refused() const { return refused_; }

 private:
  PrefsTransaction(PreferencesStore& store, const std::string* claim);
  PreferencesStore& store_;
  int exceptions_;  // in flight when the batch began
  bool refused_ = false;
};

}  // namespace platform
