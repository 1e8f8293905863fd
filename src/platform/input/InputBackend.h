// InputBackend: the writing side of Input, for the window's event pump, the
// script runner, the overlays and tests. Game code reads Input.h only. What
// is fed belongs to the current World (its InputSystem), which must exist.
#pragma once

#include <string>

#include "platform/input/Input.h"

namespace platform {

struct InputFeed {
  static void SetScreenSize(int width, int height);
  /// The pointer's state for the coming frame.
  static void SetPointer(bool held, float x, float y);
  static void PressKey(Key key);
  /// A key goes down (also a press, when it was up) or up.
  static void SetKeyHeld(Key key, bool held);
  /// The gamepad's left stick across (-1 .. 1, clamped) and its A button.
  static void SetGamepadStick(float x);
  static void SetGamepadA(bool held);
  /// The window lost the focus: every held key, the gamepad and the pointer
  /// are let go, and the next frame sees focusLost().
  static void LoseFocus();
  /// The press now down belongs to something drawn over the game (an ad,
  /// the review card): from the next latch until that press is released the
  /// game sees the pointer up, with no down or up edge, so neither the press
  /// nor its hold or release reaches the game underneath.
  static void HoldBackPointerUntilRelease();
  /// Called by the engine at the start of each frame: latches the fed state
  /// (down/up edges, keys pressed since the last frame).
  static void BeginFrame();
  /// "space", "left", "right", "escape", "up", "down", "enter", "a", "d"; false when unknown.
  static bool KeyFromName(const std::string& name, Key& out);
};

}  // namespace platform
