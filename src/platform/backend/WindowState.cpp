// WindowState: the kept window placement (read, checked, written through
// platform/store/SettingsFile) and the SDL side of it: placing the new
// window, the fullscreen toggle, following moves and resizes while windowed.
// Depends on SDL (video) and platform/store. Main thread only.
#include "platform/backend/WindowState.h"

#include <SDL.h>

#include <charconv>

#include "platform/store/SettingsFile.h"

namespace platform {
namespace {

constexpr int kMaxPosition = 1 << 20;  // desktop pixels either way of the origin

bool ReadInt(const std::string& text, int low, int high, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
  out = v;
  return true;
}

bool IsFullscreen(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

/// True when a window at (x, y) would show at least a corner on some display.
bool OnSomeDisplay(int x, int y) {
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    const SDL_Point corner{x + kMinWindowSide / 2, y + kMinWindowSide / 2};
    if (SDL_PointInRect(&corner, &bounds)) return true;
  }
  return false;
}

}  // namespace

KeptWindow LoadWindowPlacement(const std::string& path) {
  KeptWindow kept;
  SettingsFileContents file = ReadSettingsFile(path);
  if (!file.error.empty()) {
    kept.error = file.error;
    return kept;
  }
  if (file.missing) return kept;
  WindowPlacement p;
  for (const auto& [name, value] : file.entries) {
    int v = 0;
    bool good = true;
    if (name == "width" || name == "height") {
      good = ReadInt(value, kMinWindowSide, kMaxWindowSide, v);
      (name == "width" ? p.width : p.height) = v;
    } else if (name == "x" || name == "y") {
      good = ReadInt(value, -kMaxPosition, kMaxPosition, v);
      (name == "x" ? p.x : p.y) = v;
    } else if (name == "fullscreen") {
      good = ReadInt(value, 0, 1, v);
      p.fullscreen = v == 1;
    } else {
      kept.error = path + ": unknown name '" + name + "' (names: width, height, x, y, fullscreen)";
      return kept;
    }
    if (!good) {
      kept.error = path + ": '" + name + " = " + value + "' is not " +
                   (name == "fullscreen"         ? std::string("0 or 1")
                    : name == "x" || name == "y" ? "a whole number of pixels"
                                                 : "a whole number of pixels from " + std::to_string(kMinWindowSide) +
                                                       " to " + std::to_string(kMaxWindowSide));
      return kept;
    }
  }
  if (p.x.has_value() != p.y.has_value()) p.x = p.y = std::nullopt;  // half a position is none
  kept.placement = p;
  kept.found = true;
  return kept;
}

std::string SaveWindowPlacement(const std::string& path, const WindowPlacement& p) {
  std::vector<std::pair<std::string, std::string>> entries{
      {"width", std::to_string(p.width)},
      {"height", std::to_string(p.height)},
  };
  if (p.x && p.y) {
    entries.emplace_back("x", std::to_string(*p.x));
    entries.emplace_back("y", std::to_string(*p.y));
  }
  entries.emplace_back("fullscreen", p.fullscreen ? "1" : "0");
  return WriteSettingsFile(path,
                           "The game's window as it was when the game last closed: size and position in pixels.\n"
                           "Written by the game; edit it while the game is not running.",
                           entries);
}

void WindowState::Apply(SDL_Window* window, const WindowPlacement& placement) {
  placement_ = placement;
  if (placement.x && placement.y && OnSomeDisplay(*placement.x, *placement.y))
    SDL_SetWindowPosition(window, *placement.x, *placement.y);
  else
    placement_.x = placement_.y = std::nullopt;
  if (placement.fullscreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    placement_.fullscreen = false;
}

void WindowState::NoteWindowed(SDL_Window* window) {
  if (IsFullscreen(window)) return;  // the fullscreen geometry is the display's, not the player's
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowPosition(window, &x, &y);
  if (w >= kMinWindowSide && h >= kMinWindowSide && w <= kMaxWindowSide && h <= kMaxWindowSide) {
    placement_.width = w;
    placement_.height = h;
  }
  placement_.x = x;
  placement_.y = y;
}

void WindowState::ToggleFullscreen(SDL_Window* window) {
  const bool to = !IsFullscreen(window);
  if (to) NoteWindowed(window);  // the way back
  if (SDL_SetWindowFullscreen(window, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  placement_.fullscreen = to;
  changedByPlayer_ = true;
}

bool WindowState::Handle(SDL_Window* window, const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
      ToggleFullscreen(window);
      return true;
    }
  }
  if (event.type == SDL_KEYUP && (event.key.keysym.mod & KMOD_ALT) != 0 &&
      (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
    return true;  // the other half of Alt+Enter is no Enter either
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_RESIZED && !IsFullscreen(window)) {
      // RESIZED comes from outside the program (the player or the desktop), never from our own calls.
      if (event.window.data1 != placement_.width || event.window.data2 != placement_.height) changedByPlayer_ = true;
      NoteWindowed(window);
    } else if (event.window.event == SDL_WINDOWEVENT_MOVED) {
      NoteWindowed(window);
    }
  }
  return false;
}

}  // namespace platform
