// GamepadRumble: SDL game controller rumble.
#include "platform/backend/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

// Drives the rumble of one SDL game controller: both public calls go through Attach, which keeps
// the open controller while it stays plugged in and otherwise opens the first one that will open.
GamepadRumble::GamepadRumble() { initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

GamepadRumble::~GamepadRumble() {
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadRumble::Attach() {
  if (!initialised_) return false;
  auto* c = static_cast<SDL_GameController*>(controller_);
  if (c && SDL_GameControllerGetAttached(c)) return true;
  // An unplugged controller's handle is closed before the search, so it is not leaked when
  // replaced.
  if (c) SDL_GameControllerClose(c);
  controller_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) return true;
    }
  return false;
}

bool GamepadRumble::connected() { return Attach(); }

bool GamepadRumble::Rumble(float strength, int milliseconds) {
  if (!Attach()) return false;
  // Clamped first so the product fits 16 bits: 0.7 gives 45874, and 3.0 gives 65535.
  auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  return SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), level, level,
                                  static_cast<Uint32>(std::max(milliseconds, 0))) == 0;
}

}  // namespace platform
