// Random: the one seedable generator of the game (--seed), so that a headless
// run with a seed and a script repeats exactly.
#pragma once

#include <cstdint>

namespace platform {

struct Random {
  /// Uniform integer in [min, maxExclusive). Returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// Uniform float in [min, maxInclusive].
  static float Range(float min, float maxInclusive);
  /// Uniform float in [0, 1].
  static float value();
  static void Seed(uint64_t seed);
};

}  // namespace platform
