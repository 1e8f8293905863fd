// Per-frame cost of the tween engine with 10,000 running tweens (target:
// at most 0.5 ms per frame). Each frame is a whole World frame at 1/60 s, so
// the figure includes the frame loop around the tween step.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

// The curves the game's effects and movement use.
constexpr Ease kGameEases[] = {Ease::Linear, Ease::OutBack, Ease::InOutSine};

// Endless ping-pong tweens so the population stays constant while measured.
// `allEases`: every curve in turn (the trigonometric and exponential ones
// included); otherwise the game's three.
void BM_TweensPerFrame(benchmark::State& state, TweenProperty property, bool withUpdate, bool allEases) {
  World world;
  const int count = static_cast<int>(state.range(0));
  int updates = 0;
  for (int i = 0; i < count; ++i) {
    GameObject& o = CreateObject("Tweened");
    TweenDef def;
    def.property = property;
    def.target = &o;
    def.to = {static_cast<float>(i % 7), 2, 3};
    def.duration = 0.5f + static_cast<float>(i % 10) * 0.1f;
    def.ease = allEases ? static_cast<Ease>(i % 31) : kGameEases[i % 3];
    def.loop = LoopType::PingPong;
    if (withUpdate) def.onUpdate = [&updates] { ++updates; };
    Tween::Start(std::move(def));
  }
  world.Frame(1.0 / 60);  // the first frame after creation does not move them
  for (auto _ : state) world.Frame(1.0 / 60);
  benchmark::DoNotOptimize(updates);
  state.counters["tweens"] = static_cast<double>(World::Get().Service<TweenSystem>().Count());
}

void BM_ScaleTweens(benchmark::State& s) { BM_TweensPerFrame(s, TweenProperty::Scale, false, false); }
void BM_PositionZTweensWithUpdate(benchmark::State& s) { BM_TweensPerFrame(s, TweenProperty::PositionZ, true, false); }
void BM_ScaleTweensAllEases(benchmark::State& s) { BM_TweensPerFrame(s, TweenProperty::Scale, false, true); }

}  // namespace

BENCHMARK(BM_ScaleTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionZTweensWithUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleTweensAllEases)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
