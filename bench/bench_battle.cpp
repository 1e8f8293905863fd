// The battle at scale: n active giants (half each side) of the game's own
// templates walking a 300 m field through a row of gates (one a delete gate)
// at each other, fighting, hitting the base and the cannon. Each iteration is
// one whole headless World::Frame at 1/60 s (navigation, trigger detection
// and dispatch, fights, gates, the pool); before it, each side is topped up
// to n/2 active giants from its spawner's pool, as the cannon and the base
// would keep firing. No rendering.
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

void TopUp(Spawner& s, int want, float zFrom, float zTo, float halfWidth) {
  for (int have = ActiveCount(s); have < want; ++have)
    s.SpawnObject(false, {Random::Range(-halfWidth, halfWidth), 0, Random::Range(zFrom, zTo)}, {0, 0, 0},
                  Spawner::kNoGate);
}

void BM_BattleFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  World world;
  Random::Seed(7);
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
  for (auto _ : state) {
    TopUp(mine, n / 2, 2, 150, 5.5f);
    TopUp(theirs, n / 2, 150, 298, 5.5f);
    world.Frame(1.0 / 60);
  }
  state.counters["active"] = ActiveCount(mine) + ActiveCount(theirs);
  state.counters["pooled"] = static_cast<double>(mine.pool().size() + theirs.pool().size());
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
