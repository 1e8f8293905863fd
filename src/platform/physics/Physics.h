// Physics: the layer matrix, as game code and scene content set it. Two
// layers (0-31) whose pair is ignored never test against each other, in 3D
// nor in 2D. Every pair meets by default. State lives in the World's
// PhysicsSystem, so a fresh World starts with the default matrix and
// the default 2D gravity.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Physics {
  /// Stops (ignore = true) or restores testing between layers a and b.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
};

/// Settings of the 2D world (Box2D; metres, seconds).
struct Physics2D {
  /// Metres per second squared. (0, -9.81) by default.
  static Vec2 gravity();
  static void gravity(Vec2 g);
};

}  // namespace platform
