// Level selection benchmark: building and starting the real "LevelSelection"
// scene for a saved progress ("Level") of 0, 1,000 and the most the game
// keeps (9,999, which a saved 2,000,000,000 is read as), with its first frame.
// The counter `buttons` is the number of level buttons the scene then holds.
#include <benchmark/benchmark.h>

#include "content/Scenes.h"
#include "menus/LevelItem.h"
#include "menus/LevelSelection.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/PreferencesStore.h"

namespace {

using namespace platform;

void BM_OpenLevelSelection(benchmark::State& state) {
  const int saved = static_cast<int>(state.range(0));
  LogCapture quiet;  // the out-of-range warning, once per open
  size_t buttons = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = PreferencesStore::InMemory();
    Prefs::Install(*store);
    Prefs::SetInt("Level", saved);
    auto world = std::make_unique<World>();
    content::RegisterScenes(*world);
    state.ResumeTiming();
    world->LoadSceneNow("LevelSelection");
    world->Frame(1.0 / 60);
    state.PauseTiming();
    buttons = world->FindAll<LevelSelection::Item>(true).size();
    world.reset();
    Prefs::Uninstall();
    state.ResumeTiming();
  }
  state.counters["buttons"] = static_cast<double>(buttons);
}
BENCHMARK(BM_OpenLevelSelection)->Arg(0)->Arg(1000)->Arg(2000000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
