// Trigger detection cost per fixed step: n moving sphere colliders (giants
// with bodies) in two layers that ignore their own, two armies walking at
// each other along a 300-unit track, plus 50 static trigger volumes (gates)
// across it. Measures PhysicsSystem::FixedStep alone (detection and dispatch).
//
// BM_TriggerStep keeps the crowd's density that of 1,000 giants on a stretch
// 12 units wide (one giant per 3.6 m²): a bigger army takes a wider stretch,
// so the number of real overlaps grows with n, as in a battle.
// BM_TriggerStepDenseTrack keeps the stretch 12 units wide for every n
// (10,000 giants of 1 m on 3,600 m², more than twice the ground they could
// cover), so that overlaps grow about as n²; it is kept to compare with the
// first figures.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr float kTrackLength = 300;
constexpr float kHalfWidthAt1000 = 6;  // metres, for 1,000 giants
constexpr int kMine = 8, kEnemy = 9;
constexpr size_t kHalfCycle = 240;  // fixed steps

struct Giant {
  Transform* t;
  float speed;  // m per step, signed along z
};

void TriggerStep(benchmark::State& state, bool dense) {
  const int n = static_cast<int>(state.range(0));
  const float halfWidth = dense ? kHalfWidthAt1000 : kHalfWidthAt1000 * static_cast<float>(n) / 1000;
  World world;
  Random::Seed(42);
  Physics::IgnoreLayerCollision(kMine, kMine);
  Physics::IgnoreLayerCollision(kEnemy, kEnemy);
  std::vector<Giant> giants;
  giants.reserve(static_cast<size_t>(n));
  world.Build([&] {
    for (int g = 0; g < 50; ++g) {
      GameObject& gate = CreateObject("gate");
      gate.transform().localPosition({0, 1, (static_cast<float>(g) + 0.5f) * kTrackLength / 50});
      auto& box = gate.Add<BoxCollider>();
      box.size = {2 * halfWidth, 2, 0.5f};
      box.isTrigger = true;
    }
    for (int i = 0; i < n; ++i) {
      bool mine = i % 2 == 0;
      GameObject& o = CreateObject(mine ? "MyGiant" : "Enemy");
      o.layer(mine ? kMine : kEnemy);
      // Each army starts in its own half and walks towards the other end.
      float z = mine ? Random::Range(0.0f, kTrackLength / 2) : Random::Range(kTrackLength / 2, kTrackLength);
      o.transform().localPosition({Random::Range(-halfWidth, halfWidth), 0.5f, z});
      auto& s = o.Add<SphereCollider>();
      s.radius = 0.5f;
      s.isTrigger = true;
      o.Add<Rigidbody>();
      giants.push_back({&o.transform(), (mine ? 1.0f : -1.0f) * 3.5f / 60});
    }
  });
  PhysicsSystem& physics = world.Service<PhysicsSystem>();
  physics.FixedStep();  // the first step sorts from scratch
  size_t overlaps = 0, steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The fronts walk into each other for 4 s (14 m each way), then back
    // out: a repeating cycle, so every run length measures the same mix.
    float dir = (steps / kHalfCycle) % 2 == 0 ? 1.0f : -1.0f;
    for (Giant& g : giants) {
      Vec3 p = g.t->localPosition();
      p.z += g.speed * dir;
      g.t->localPosition(p);
    }
    state.ResumeTiming();
    physics.FixedStep();
    overlaps += physics.triggers().overlapCount();
    ++steps;
  }
  state.counters["overlaps/step"] = static_cast<double>(overlaps) / static_cast<double>(steps ? steps : 1);
  state.counters["width_m"] = 2 * halfWidth;
  state.SetComplexityN(n);
}

void BM_TriggerStep(benchmark::State& state) { TriggerStep(state, false); }
void BM_TriggerStepDenseTrack(benchmark::State& state) { TriggerStep(state, true); }

}  // namespace

BENCHMARK(BM_TriggerStep)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_TriggerStepDenseTrack)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

BENCHMARK_MAIN();
