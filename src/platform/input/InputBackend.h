// InputBackend: the writing side of Input, for the window's event pump, the
// script runner, the overlays and tests. Game code reads Input.h only.
#pragma once

#include <string>

#include "platform/input/Input.h"

namespace platform {

struct InputFeed {
  static void SetScreenSize(int width, int height);
  /// The pointer's state for the coming frame.
  static void SetPointer(bool held, float x, float y);
  static void PressKey(Key key);
  /// Called by the engine at the start of each frame: latches the fed state
  /// (down/up edges, keys pressed since the last frame).
  static void BeginFrame();
  static void Reset();
  /// "space", "left", "right", "escape", ...; false when unknown.
  static bool KeyFromName(const std::string& name, Key& out);
};

}  // namespace platform
