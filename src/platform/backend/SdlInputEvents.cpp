// SdlInputEvents: keyboard and game-controller events to InputFeed, and the
// controllers GamepadInput keeps open. Depends on SDL (game controller API)
// and platform/input. Main thread only.
#include "platform/backend/SdlInputEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/InputBackend.h"

namespace platform {
namespace {

bool KeyOf(SDL_Keycode code, Key& out) {
  switch (code) {
    case SDLK_SPACE:
      out = Key::Space;
      return true;
    case SDLK_LEFT:
      out = Key::Left;
      return true;
    case SDLK_RIGHT:
      out = Key::Right;
      return true;
    case SDLK_ESCAPE:
      out = Key::Escape;
      return true;
    case SDLK_UP:
      out = Key::Up;
      return true;
    case SDLK_DOWN:
      out = Key::Down;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = Key::Enter;
      return true;
    case SDLK_a:
      out = Key::A;
      return true;
    case SDLK_d:
      out = Key::D;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FeedKeyEvent(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  Key key;
  if (!KeyOf(event.key.keysym.sym, key)) return false;
  // A key held down repeats its down event: the hold goes on, with no new press.
  if (event.type == SDL_KEYDOWN && event.key.repeat) return true;
  InputFeed::SetKeyHeld(key, event.type == SDL_KEYDOWN);
  return true;
}

GamepadInput::GamepadInput() {
  // SDL reports the controllers already plugged in as added devices once its
  // event loop runs.
  initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GamepadInput::~GamepadInput() {
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float GamepadInput::StickValue(int raw) {
  const float x = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float travel = std::abs(x);
  if (travel <= kDeadZone) return 0.0f;
  return std::copysign((travel - kDeadZone) / (1.0f - kDeadZone), x);
}

bool GamepadInput::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) InputFeed::SetGamepadStick(StickValue(event.caxis.value));
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A)
        InputFeed::SetGamepadA(event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

bool GamepadInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
        // The same controller may be reported again; keep one handle each.
        if (std::find(open_.begin(), open_.end(), c) == open_.end())
          open_.push_back(c);
        else
          SDL_GameControllerClose(c);
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      SDL_GameController* gone = SDL_GameControllerFromInstanceID(event.cdevice.which);
      auto it = std::find(open_.begin(), open_.end(), gone);
      if (it != open_.end()) {
        SDL_GameControllerClose(*it);
        open_.erase(it);
        // A controller pulled out mid-walk lets go of the stick and the button.
        InputFeed::SetGamepadStick(0);
        InputFeed::SetGamepadA(false);
      }
      return true;
    }
    default:
      return Feed(event);
  }
}

}  // namespace platform
