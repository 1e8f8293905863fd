// Input: what the player's hands did this frame, as game code reads it. The
// backends (the window, the script runner, tests) feed it through InputFeed
// (InputBackend.h) before the frame runs.
// The primary pointer is the left mouse button or the first touch.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Key { Space, Left, Right, Escape, Up, Down, Enter };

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
  static int screenWidth();
  static int screenHeight();
};

}  // namespace platform
