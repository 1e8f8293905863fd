// Benchmarks of the preferences store: one committed SetInt (the cost a
// component pays when it saves a value) and one GetInt.
//
// The store lives in a fresh folder under the system temp dir ($TMPDIR, else
// /tmp); the folder is printed in the run's context so figures can be read
// against the disk behind it. Single-threaded.
#include <benchmark/benchmark.h>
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::AddCustomContext("store_dir", fs::temp_directory_path().string());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
