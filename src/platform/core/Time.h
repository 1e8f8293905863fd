// Time: the frame clock of the World now stepping. Each World owns its clock
// (a FrameClock), which its frame loop advances at step 1 and nothing else
// writes; game code reads it here (the fixed step and the cap on a frame's
// time are settings the game may change). With no World, the clock reads as
// before the first frame. Kept as doubles; the float readers serve game code
// that computes in 32-bit floats. Main thread.
#pragma once

#include <cstdint>

namespace platform {

/// One World's clock. Seconds unless named otherwise.
struct FrameClock {
  double deltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double fixedDeltaTime = 1.0 / 60.0;
  double maximumDeltaTime = 1.0 / 3.0;
  int64_t frameCount = 0;

  /// Step 1 of a frame: `dt` seconds more, one more frame.
  void Advance(double dt) {
    deltaTime = dt;
    time += dt;
    unscaledTime += dt;
    ++frameCount;
  }
};

class Time {
 public:
  /// Seconds of the current frame, capped at maximumDeltaTime. 1/60 headless.
  static float deltaTime() { return static_cast<float>(Clock().deltaTime); }
  /// Game seconds since start, including the current frame.
  static float time() { return static_cast<float>(Clock().time); }
  static float unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
  /// Seconds per fixed physics step. Usually 1/60. Setting it needs a World.
  static float fixedDeltaTime() { return static_cast<float>(Clock().fixedDeltaTime); }
  static void fixedDeltaTime(float seconds);
  /// Longest frame time the clock will advance by. Setting it needs a World.
  static float maximumDeltaTime() { return static_cast<float>(Clock().maximumDeltaTime); }
  static void maximumDeltaTime(float seconds);
  static int64_t frameCount() { return Clock().frameCount; }

  // The same in double precision, for engine code and exact comparisons.
  static double preciseDeltaTime() { return Clock().deltaTime; }
  static double preciseTime() { return Clock().time; }
  static double preciseUnscaledTime() { return Clock().unscaledTime; }
  static double preciseFixedDeltaTime() { return Clock().fixedDeltaTime; }
  static double preciseMaximumDeltaTime() { return Clock().maximumDeltaTime; }

 private:
  /// The current World's clock, or a clock before its first frame when no World exists.
  static const FrameClock& Clock();
};

}  // namespace platform
