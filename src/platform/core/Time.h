// Time: the frame clock. Written by the World at step 1 of each frame, read
// everywhere. Kept as doubles; the float readers serve game code that
// computes in 32-bit floats.
#pragma once

#include <cstdint>

namespace platform {

struct Time {
  /// Seconds of the current frame, capped at maximumDeltaTime. 1/60 headless.
  static float deltaTime() { return static_cast<float>(deltaTimeD); }
  /// Game seconds since start, including the current frame.
  static float time() { return static_cast<float>(timeD); }
  static float unscaledTime() { return static_cast<float>(unscaledTimeD); }
  /// Seconds per fixed physics step. Usually 1/60.
  static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTimeD); }
  static void fixedDeltaTime(float seconds) { fixedDeltaTimeD = seconds; }
  /// Longest frame time the clock will advance by.
  static float maximumDeltaTime() { return static_cast<float>(maximumDeltaTimeD); }
  static void maximumDeltaTime(float seconds) { maximumDeltaTimeD = seconds; }
  static int64_t frameCount() { return frameCountValue; }

  static double deltaTimeD;
  static double timeD;
  static double unscaledTimeD;
  static double fixedDeltaTimeD;
  static double maximumDeltaTimeD;
  static int64_t frameCountValue;

  /// Back to the state before the first frame. Used when a World is created.
  static void Reset();
};

}  // namespace platform
