// WindowState: the window's size, position and fullscreen state, kept from
// one run to the next in window.conf of the player's settings folder
// (platform/store/SettingsFile format: width, height, x, y, fullscreen), and
// the fullscreen toggle (F11, Alt+Enter). The window hands each event to
// Handle(); the app loads the kept placement before the window opens and
// saves it when the run ends. Main thread only.
#pragma once

#include <optional>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace platform {

/// Where and how the window opens.
struct WindowPlacement {
  /// Windowed size in pixels (also kept while fullscreen, for the way back).
  int width = 540, height = 960;
  /// Windowed position of the top-left corner in desktop pixels; none: centred.
  std::optional<int> x, y;
  bool fullscreen = false;

  bool operator==(const WindowPlacement&) const = default;
};

/// The smallest and largest windowed size kept, in pixels (as --window takes).
inline constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;

struct KeptWindow {
  WindowPlacement placement;
  /// True when a file was there and read.
  bool found = false;
  /// One line naming what is wrong with the file ("" when good or missing);
  /// the placement is then the default one.
  std::string error;
};

/// Reads the kept placement from `path`. Names it does not know, values out
/// of range or not numbers make the file broken.
KeptWindow LoadWindowPlacement(const std::string& path);
/// Writes `placement` to `path`; "" or one line naming what failed.
std::string SaveWindowPlacement(const std::string& path, const WindowPlacement& placement);

class WindowState {
 public:
  /// Moves the just-created `window` where `placement` says (a position that
  /// lies on no display is dropped for the centre) and makes it fullscreen.
  void Apply(SDL_Window* window, const WindowPlacement& placement);
  /// Toggles fullscreen on F11 and Alt+Enter (true: the event is used up);
  /// follows the player's moves and resizes of the window (false: the
  /// window handles those events too).
  bool Handle(SDL_Window* window, const SDL_Event& event);
  /// Flips between fullscreen (the desktop's size) and the windowed placement.
  void ToggleFullscreen(SDL_Window* window);

  /// The placement to keep: the windowed geometry and whether it is fullscreen now.
  const WindowPlacement& placement() const { return placement_; }
  /// True once the player resized the window or toggled fullscreen.
  bool changedByPlayer() const { return changedByPlayer_; }

 private:
  void NoteWindowed(SDL_Window* window);
  WindowPlacement placement_;
  bool changedByPlayer_ = false;
};

}  // namespace platform
