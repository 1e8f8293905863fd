// The battle at scale: n active giants (half each side) of the game's own
// templates walking a 300 m field through a row of gates (one a delete gate)
// at each other, fighting, hitting the base and the cannon. Each iteration is
// one whole headless World::Frame at 1/60 s (navigation, trigger detection
// and dispatch, fights, gates, the pool); before it, each side is topped up
// to n/2 active giants from its spawner's pool, as the cannon and the base
// would keep firing (the spawners count their active giants, so the top-up
// walks no pool). No rendering.
#include <benchmark/benchmark.h>

#include "content/BattleSection.h"
#include "gameplay/GameManager.h"
#include "gameplay/battle/AnemySpawner.h"
#include "gameplay/battle/Cannon.h"
#include "gameplay/battle/Giant.h"
#include "gameplay/battle/Spawner.h"
#include "gameplay/battle/multiplaier.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

int ActiveCount(const Spawner& s) {
  int n = 0;
  for (auto& g : s.pool()) n += g && g->activeInHierarchy();
  return n;
}

// Returns how many it sent in.
int TopUp(Spawner& s, int want, float zFrom, float zTo, float halfWidth) {
  int sent = 0;
  for (int have = static_cast<int>(s.activeGiants()); have < want; ++have, ++sent)
    s.SpawnObject(false, {Random::Range(-halfWidth, halfWidth), 0, Random::Range(zFrom, zTo)}, {0, 0, 0},
                  Spawner::kNoGate);
  return sent;
}

void BM_BattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  Random::Seed(7);
  // A run under way: while it waits for the player the battle holds still.
  GameManager::isControllerOn = true;
  content::BattleSectionOptions options;
  options.origin = {0, 0, 0};
  options.length = 300;
  options.halfWidth = 6;
  options.maxHealth = 1000000;
  content::BattleSection battle;
  world.Build([&] { battle = content::BuildBattleSection(nullptr, options); });
  world.Frame(1.0 / 60);  // start phase: factors drawn, countdown armed
  // One copy per pass keeps the armies near n instead of multiplying without bound.
  for (auto& gate : battle.gates)
    if (gate) gate->numberToMul = 1;
  Spawner& mine = *battle.cannonSpawner;
  Spawner& theirs = *battle.enemySpawner;
  for (int warm = 0; warm < 120; ++warm) {
    TopUp(mine, n / 2, 2, 150, 5.5f);
    TopUp(theirs, n / 2, 150, 298, 5.5f);
    world.Frame(1.0 / 60);
  }
  double sent = 0;
  for (auto _ : state) {
    sent += TopUp(mine, n / 2, 2, 150, 5.5f);
    sent += TopUp(theirs, n / 2, 150, 298, 5.5f);
    world.Frame(1.0 / 60);
  }
  // Giants that fell and were replaced, per frame: the armies do meet.
  state.counters["replaced"] = benchmark::Counter(sent, benchmark::Counter::kAvgIterations);
  // The cost of one giant for one frame (shown in seconds: "45n" is 45 ns).
  state.counters["per_giant"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["active"] = ActiveCount(mine) + ActiveCount(theirs);
  state.counters["pooled"] = static_cast<double>(mine.pool().size() + theirs.pool().size());
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(1000)->Arg(4000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
