// Random: the seedable generator of the World now stepping (--seed), so that a
// headless run with a seed and a script repeats exactly, and two Worlds in one
// process draw each from its own. Drawing needs a World (asserted).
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
  /// Seeds the current World's generator.
  static void Seed(uint64_t seed);
};

}  // namespace platform
