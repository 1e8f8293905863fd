// The art drawn in code: what drawing a scene's pictures costs the first time
// the scene opens in a run (later visits take them from the World's cache).
// They are drawn on the main thread while the scene is built, so this is the
// hitch a player feels on that first visit. Figures and the command are in
// docs/benchmarks.md ("Pictures drawn in code").
#include <benchmark/benchmark.h>

#include "content/Pictures.h"
#include "platform/core/World.h"

namespace {

// Every picture the "Story" scene shows: three slides at 960 canvas units and
// the fifteen chapters for the closing slide's slots at 400.
void BM_DrawStoryPictures(benchmark::State& state) {
  for (auto _ : state) {
    platform::World world;  // an empty cache each time
    for (int i = 0; i < content::kStorySlideCount; ++i) benchmark::DoNotOptimize(content::StorySlidePicture(i, 960));
    for (int i = 0; i < content::kStoryChapterCount; ++i) benchmark::DoNotOptimize(content::StoryPicture(i, 400));
  }
}
BENCHMARK(BM_DrawStoryPictures)->Unit(benchmark::kMillisecond);

// The "Help" scene's: three pages at 800 units, four screens at 220.
void BM_DrawHelpPictures(benchmark::State& state) {
  for (auto _ : state) {
    platform::World world;
    for (int i = 0; i < content::kHelpTipCount; ++i) {
      const auto tip = static_cast<content::HelpTip>(i);
      const bool page =
          tip == content::HelpTip::Walk || tip == content::HelpTip::GetRich || tip == content::HelpTip::Giants;
      benchmark::DoNotOptimize(content::HelpTipPicture(tip, page ? 800 : 220));
    }
  }
}
BENCHMARK(BM_DrawHelpPictures)->Unit(benchmark::kMillisecond);

// The hub's runner, in a tall window and in a wide one.
void BM_DrawHubRunner(benchmark::State& state) {
  for (auto _ : state) {
    platform::World world;
    benchmark::DoNotOptimize(content::HubRunnerPicture(210));
    benchmark::DoNotOptimize(content::HubRunnerPicture(520));
  }
}
BENCHMARK(BM_DrawHubRunner)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
