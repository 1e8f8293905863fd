// GamepadRumble: the device-vibration backend of the desktop build, a rumble
// of the first connected game controller; GamepadVibration puts it behind the
// device service's VibrationOutput. Main thread only; needs SDL's event loop running
// (the window's) for controllers to be noticed.
#pragma once

#include "platform/services/Device.h"

namespace platform {

class GamepadRumble {
 public:
  GamepadRumble();
  ~GamepadRumble();
  GamepadRumble(const GamepadRumble&) = delete;
  GamepadRumble& operator=(const GamepadRumble&) = delete;

  /// Rumbles at `strength` (0..1) for `milliseconds`. False when no
  /// controller is connected or it cannot rumble.
  bool Rumble(float strength, int milliseconds);
  bool connected();

 private:
  bool Attach();
  void* controller_ = nullptr;  // SDL_GameController*, kept out of the header
  bool initialised_ = false;
};

/// The device vibration of the desktop build: one pulse is a short rumble of
/// the first connected controller; without one it is felt nowhere (the
/// device service still counts it).
class GamepadVibration : public VibrationOutput {
 public:
  /// Strength (0..1) and length of one pulse.
  static constexpr float kStrength = 0.7f;
  static constexpr int kPulseMilliseconds = 120;

  void Pulse() override { rumble_.Rumble(kStrength, kPulseMilliseconds); }
  GamepadRumble& rumble() { return rumble_; }

 private:
  GamepadRumble rumble_;
};

}  // namespace platform
