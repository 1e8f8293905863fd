// Benchmarks of the preferences store: one committed SetInt (the cost a
// component pays when it saves a value), one GetInt, the whole open of a
// saved store as the game does it at start, and the two checks SQLite offers
// for that open (integrity_check, which the open runs, and quick_check).
//
// The store lives in a fresh folder under the system temp dir ($TMPDIR, else
// /tmp); the folder is printed in the run's context so figures can be read
// against the disk behind it. Single-threaded.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

/// A folder for one benchmark's store, removed afterwards.
struct BenchDir {
  BenchDir() {
    static int counter = 0;
    path =
        fs::temp_directory_path() / ("blingroad-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string File() const { return (path / "prefs.sqlite").string(); }
  fs::path path;
};

// A handful of keys, as a running game has, so each set is an update of an
// existing row and the table stays small.
const char* const kKeys[] = {"Coins", "Level", "Skin", "Volume", "Wheel", "Daily", "Gems", "Sound"};

void BM_StoreSetInt(benchmark::State& state) {
  BenchDir dir;
  auto store = platform::PreferencesStore::Open(dir.File());
  for (const char* key : kKeys) store->SetInt(key, 0);
  int value = 0;
  for (auto _ : state) {
    store->SetInt(kKeys[value & 7], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreGetInt(benchmark::State& state) {
  BenchDir dir;
  auto store = platform::PreferencesStore::Open(dir.File());
  for (int i = 0; i < 8; ++i) store->SetInt(kKeys[i], i);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(kKeys[i & 7]));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreGetInt);

/// A store as a player's save looks after some play: the game's few dozen
/// keys (here 40 ints, floats and strings).
void FillLikeASave(const std::string& file) {
  auto store = platform::PreferencesStore::Open(file);
  for (int i = 0; i < 40; ++i) {
    std::string key = "Key" + std::to_string(i);
    if (i % 3 == 0) store->SetInt(key, i * 100);
    if (i % 3 == 1) store->SetFloat(key, i * 0.5f);
    if (i % 3 == 2) store->SetString(key, "value " + std::to_string(i));
  }
}

void BM_StoreOpen(benchmark::State& state) {
  BenchDir dir;
  FillLikeASave(dir.File());
  for (auto _ : state) benchmark::DoNotOptimize(platform::PreferencesStore::Open(dir.File()));
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(dir.File()));
}
BENCHMARK(BM_StoreOpen);

/// One check on an open connection to the saved store: arg 0 quick_check,
/// arg 1 integrity_check.
void BM_StoreCheck(benchmark::State& state) {
  BenchDir dir;
  FillLikeASave(dir.File());
  sqlite3* db = nullptr;
  sqlite3_open(dir.File().c_str(), &db);
  const char* sql = state.range(0) ? "PRAGMA integrity_check" : "PRAGMA quick_check";
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  state.SetLabel(sql);
}
BENCHMARK(BM_StoreCheck)->Arg(0)->Arg(1);

/// Another program's connection holding the store's write lock while it lives.
struct HeldLock {
  explicit HeldLock(const std::string& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~HeldLock() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  sqlite3* db = nullptr;
};

// A set while another program holds the write lock: after the first, which
// met the lock (at most the busy timeout), each is kept in memory for the
// retry. What a frame pays for each save while the lock holds.
void BM_StoreSetUnderLock(benchmark::State& state) {
  BenchDir dir;
  auto store = platform::PreferencesStore::Open(dir.File());
  for (const char* key : kKeys) store->SetInt(key, 0);
  HeldLock lock(dir.File());
  store->SetInt(kKeys[0], -1);  // meets the lock: saves wait from now on
  int value = 0;
  for (auto _ : state) {
    store->SetInt(kKeys[value & 7], value);
    ++value;
  }
  store->FinishSaving(0);
}
BENCHMARK(BM_StoreSetUnderLock);

// A claim while another program holds the write lock: each tries the lock
// once, waits out the busy timeout and is refused. The most a frame waits on
// the store for one claim (or for one retry of the waiting saves).
void BM_StoreClaimRefusedUnderLock(benchmark::State& state) {
  BenchDir dir;
  auto store = platform::PreferencesStore::Open(dir.File());
  store->SetInt("present", 1);
  HeldLock lock(dir.File());
  for (auto _ : state) {
    auto claim = platform::PrefsTransaction::Claim("", *store);
    benchmark::DoNotOptimize(claim.refused());
  }
}
BENCHMARK(BM_StoreClaimRefusedUnderLock);

}  // namespace

int main(int argc, char** argv) {
  benchmark::AddCustomContext("store_dir", fs::temp_directory_path().string());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
