// Random: draws from the current World's mt19937_64 (a fixed seed until Seed:
// the game seeds each run from --seed or a fresh draw, tests from their
// world). Main thread.
#include "platform/core/Random.h"

#include <random>

#include "platform/core/World.h"

namespace platform {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(World::Get().random());
}

float Random::Range(float min, float maxInclusive) {
  if (maxInclusive <= min) return min;
  // 24 bits of mantissa, mapped onto the closed interval.
  uint64_t bits = World::Get().random()() >> 40;
  double t = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (maxInclusive - min) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::Seed(uint64_t seed) { World::Get().random().seed(seed); }

}  // namespace platform
