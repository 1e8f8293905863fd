// SdlInputEvents: SDL's keyboard and game-controller events turned into
// platform::InputFeed calls (keys pressed and held; the left stick across,
// the A button). The window's event pump hands each event here; the pointer
// stays with the window, which knows where its picture lies. GamepadInput
// also opens every controller SDL reports and closes it when it goes.
// Main thread only.
#pragma once

#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace platform {

/// Feeds a key down or up event (Space, arrows, Escape, Enter, A, D).
/// True when the event was one of those keys.
bool FeedKeyEvent(const SDL_Event& event);

class GamepadInput {
 public:
  /// Share of the stick's travel, from the centre, that reads as 0 (SDL's
  /// sticks rest a little off centre); the rest is scaled to 0..1.
  static constexpr float kDeadZone = 0.2f;

  GamepadInput();
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  /// Opens or closes controllers on their device events and feeds the others.
  /// True when the event was a controller's.
  bool Handle(const SDL_Event& event);

  /// Feeds a controller axis or button event to Input, needing no open
  /// controller (the tests' synthetic events). True when it was one.
  static bool Feed(const SDL_Event& event);
  /// A stick reading (SDL's -32768 .. 32767) with the dead zone applied: -1 .. 1.
  static float StickValue(int raw);

 private:
  bool initialised_ = false;
  std::vector<_SDL_GameController*> open_;
};

}  // namespace platform
