// Input: what the player's hands did this frame, as game code reads it. The
// backends (the window, the script runner, tests) feed it through InputFeed
// (InputBackend.h) before the frame runs.
// The primary pointer is the left mouse button or the first touch. Keys are
// pressed (an edge, once per press) and held; a gamepad gives its left stick
// and its A button. lastDevice() names the device the player moved last, so
// that the game can follow whichever the player is using.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Key { Space, Left, Right, Escape, Up, Down, Enter, A, D };

/// What the player plays with.
enum class InputDevice { Pointer, Keyboard, Gamepad };

struct Input {
  /// True while the primary pointer is held down.
  static bool pointerHeld();
  /// True in the frame the primary pointer went down / up.
  static bool pointerDown();
  static bool pointerUp();
  /// Pointer position in screen pixels, origin bottom-left, +y up.
  static float pointerX();
  static float pointerY();
  /// Number of touches (1 while the mouse button is held).
  static int touchCount();
  /// True when `key` was pressed this frame.
  static bool KeyPressed(Key key);
  /// True while `key` is held down.
  static bool KeyHeld(Key key);
  /// The gamepad's left stick across: -1 full left .. 1 full right, 0 at rest
  /// (the backend applies the dead zone).
  static float gamepadStickX();
  /// True while the gamepad's A button (the bottom face button) is held.
  static bool gamepadAHeld();
  /// The device that moved last: a pointer pressed or moved while held, a
  /// key pressed, the stick moved or a gamepad button pressed. Pointer until
  /// another one moves.
  static InputDevice lastDevice();
  /// True in the first frame after the window lost the focus (the player
  /// switched to another program); held keys and buttons are released then.
  static bool focusLost();
  static int screenWidth();
  static int screenHeight();
  /// Width over height; 1 before the screen's size is known.
  static float screenAspect();
};

}  // namespace platform
