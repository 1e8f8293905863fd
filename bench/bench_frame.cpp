// The frame's own cost: components with an EveryFrame hook, and routines
// waiting on game time (which must cost nothing per frame: a timer queue,
// not a poll). Figures and the command are in docs/benchmarks.md ("Frame").
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Ticker : public platform::Component {
 public:
  int64_t ticks = 0;
  void EveryFrame() override { ++ticks; }
};

class Sleeper : public platform::Component {
 public:
  float seconds = 1e6f;
  int64_t wakes = 0;
  platform::Routine Sleep() {
    co_await platform::WaitSeconds(seconds);
    ++wakes;
  }
  platform::Routine Cycle(float phase) {
    co_await platform::WaitSeconds(phase);
    while (true) {
      ++wakes;
      co_await platform::WaitSeconds(seconds);
    }
  }
};

// Reports the time per item per frame as "per_item" (seconds; 2.5n = 2.5 ns).
void PerItem(benchmark::State& state, int64_t items) {
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EmptyFrame(benchmark::State& state) {
  platform::World world;
  for (auto _ : state) world.Frame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

// Each component on its own object: the spread-out layout of a real scene.
void BM_EveryFrameComponents(benchmark::State& state) {
  const int64_t n = state.range(0);
  platform::World world;
  world.Build([&] {
    for (int64_t i = 0; i < n; ++i) platform::CreateObject("ticker").Add<Ticker>();
  });
  world.Frame(kFrame);  // the start phase
  for (auto _ : state) world.Frame(kFrame);
  PerItem(state, n);
}
BENCHMARK(BM_EveryFrameComponents)->Arg(10000);

// Routines parked on a long WaitSeconds: the frame never touches them.
void BM_RoutinesWaitingOnSeconds(benchmark::State& state) {
  const int64_t n = state.range(0);
  platform::World world;
  std::vector<Sleeper*> sleepers;
  world.Build([&] {
    for (int64_t i = 0; i < n; ++i) sleepers.push_back(&platform::CreateObject("sleeper").Add<Sleeper>());
  });
  for (Sleeper* s : sleepers) s->StartRoutine(s->Sleep());
  world.Frame(kFrame);
  for (auto _ : state) world.Frame(kFrame);
  if (world.liveRoutineCount() != static_cast<size_t>(n)) state.SkipWithError("routines ended early");
  PerItem(state, n);
}
BENCHMARK(BM_RoutinesWaitingOnSeconds)->Arg(10000);

// Routines that wake once a second, spread over the second: each frame
// resumes about n/60 of them and re-queues their timers.
void BM_RoutinesCyclingOnSeconds(benchmark::State& state) {
  const int64_t n = state.range(0);
  platform::World world;
  std::vector<Sleeper*> sleepers;
  world.Build([&] {
    for (int64_t i = 0; i < n; ++i) {
      sleepers.push_back(&platform::CreateObject("cycler").Add<Sleeper>());
      sleepers.back()->seconds = 1.0f;
    }
  });
  for (size_t i = 0; i < sleepers.size(); ++i)
    sleepers[i]->StartRoutine(sleepers[i]->Cycle(static_cast<float>(i % 60) / 60.0f));
  world.Frame(kFrame);
  for (auto _ : state) world.Frame(kFrame);
  PerItem(state, n);
}
BENCHMARK(BM_RoutinesCyclingOnSeconds)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
