// Input: what the player's hands did this frame. Fed by a backend (the window,
// the script runner, tests) before the frame runs; read by game code.
// The primary pointer is the left mouse button or the first touch.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Key { Space, Left, Right, Escape, Up, Down, Enter };

struct Input {
  // Read by game code ----------------------------------------------------------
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

  // Written by backends ---------------------------------------------------------
  static void SetScreenSize(int width, int height);
  /// The pointer's state for the coming frame.
  static void SetPointer(bool held, float x, float y);
  static void PressKey(Key key);
  /// The press now down belongs to something drawn over the game (an ad,
  /// the review card): from the next latch until that press is released the
  /// game sees the pointer up, with no down or up edge, so neither the press
  /// nor its hold or release reaches the game underneath.
  static void HoldBackPointerUntilRelease();
  /// Called by the engine at the start of each frame: latches the fed state
  /// (down/up edges, keys pressed since the last frame).
  static void BeginFrame();
  static void Reset();
  /// "space", "left", "right", "escape", ...; false when unknown.
  static bool KeyFromName(const std::string& name, Key& out);
};

}  // namespace platform
