// GamepadRumble: the device-vibration backend of the desktop build, a rumble
// of the first connected game controller. Meant to sit behind the services'
// vibration interface. Main thread only; needs SDL's event loop running
// (the window's) for controllers to be noticed.
#pragma once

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

}  // namespace platform
