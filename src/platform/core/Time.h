// Time: the frame clock. Advanced by the World at step 1 of each frame and
// reset when a World is made; everything else only reads it (the fixed step
// and the cap on a frame's time are settings the game may change). Kept as
// doubles; the float readers serve game code that computes in 32-bit floats.
#pragma once

#include <cstdint>

namespace platform {

class World;

class Time {
 public:
  /// Seconds of the current frame, capped at maximumDeltaTime. 1/60 headless.
  static float deltaTime() { return static_cast<float>(deltaTime_); }
  /// Game seconds since start, including the current frame.
  static float time() { return static_cast<float>(time_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  /// Seconds per fixed physics step. Usually 1/60.
  static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
  static void fixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
  /// Longest frame time the clock will advance by.
  static float maximumDeltaTime() { return static_cast<float>(maximumDeltaTime_); }
  static void maximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  static int64_t frameCount() { return frameCount_; }

  // The same in double precision, for engine code and exact comparisons.
  static double preciseDeltaTime() { return deltaTime_; }
  static double preciseTime() { return time_; }
  static double preciseUnscaledTime() { return unscaledTime_; }
  static double preciseFixedDeltaTime() { return fixedDeltaTime_; }
  static double preciseMaximumDeltaTime() { return maximumDeltaTime_; }

 private:
  friend class World;  // the only writer of the clock

  /// Back to the state before the first frame. Used when a World is created.
  static void Reset();
  /// Step 1 of a frame: `dt` seconds more, one more frame.
  static void Advance(double dt) {
    deltaTime_ = dt;
    time_ += dt;
    unscaledTime_ += dt;
    ++frameCount_;
  }

  static double deltaTime_;
  static double time_;
  static double unscaledTime_;
  static double fixedDeltaTime_;
  static double maximumDeltaTime_;
  static int64_t frameCount_;
};

}  // namespace platform
