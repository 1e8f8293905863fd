// Input: the pointer, touch and key state that game code reads, and the
// feeding side (InputFeed). The state is the current World's: its
// InputSystem holds two copies, the one being fed (by the window, the script
// runner or tests) and the one latched at step 1 of each frame, which every
// reader sees for the whole frame. Without a World, reads see no input.
// Main thread only.
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

using State = InputState;

/// What reads see while no World, or no input of the World, exists.
const State kIdle{};

const State& Read() {
  if (!World::Exists()) return kIdle;
  const auto* input = World::Get().FindService<InputSystem>();
  return input ? input->state() : kIdle;
}

/// Feeding input makes the World's input service, which latches at every
/// frame from then on.
State& Fed() {
  BL_ASSERT(World::Exists(), "InputFeed needs a World: the input belongs to the World (its InputSystem)");
  return World::Get().Service<InputSystem>().state();
}

}  // namespace

bool Input::pointerHeld() { return Read().now.held; }
bool Input::pointerDown() { return Read().down; }
bool Input::pointerUp() { return Read().up; }
float Input::pointerX() { return Read().now.x; }
float Input::pointerY() { return Read().now.y; }
int Input::touchCount() { return Read().now.held ? 1 : 0; }
bool Input::KeyPressed(Key key) { return Read().keys[static_cast<size_t>(key)]; }
int Input::screenWidth() { return Read().width; }
int Input::screenHeight() { return Read().height; }
float Input::screenAspect() {
  const int w = screenWidth(), h = screenHeight();
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1;
}
bool Input::KeyHeld(Key key) { return Read().held[static_cast<size_t>(key)]; }
float Input::gamepadStickX() { return Read().pad.stickX; }
bool Input::gamepadAHeld() { return Read().pad.a; }
InputDevice Input::lastDevice() { return Read().last; }
bool Input::focusLost() { return Read().focusLost; }

void InputFeed::SetScreenSize(int width, int height) {
  BL_ASSERT(width > 0 && height > 0, "InputFeed::SetScreenSize needs a positive size");
  State& state = Fed();
  state.width = width;
  state.height = height;
}

void InputFeed::SetPointer(bool held, float x, float y) {
  State& state = Fed();
  if (held && !state.fed.held) state.fedDown = true;
  if (!held && state.fed.held) state.fedUp = true;
  // A hand resting on the mouse moves nothing: only a press and a held drag count.
  if (held && (!state.fed.held || x != state.fed.x)) state.fedLast = InputDevice::Pointer;
  state.fed = {held, x, y};
}

void InputFeed::PressKey(Key key) {
  State& state = Fed();
  state.fedKeys[static_cast<size_t>(key)] = true;
  state.fedLast = InputDevice::Keyboard;
}

void InputFeed::SetKeyHeld(Key key, bool held) {
  bool& was = Fed().fedHeld[static_cast<size_t>(key)];
  if (held && !was) PressKey(key);
  was = held;
}

void InputFeed::SetGamepadStick(float x) {
  State& state = Fed();
  x = std::clamp(x, -1.0f, 1.0f);
  if (x != state.fedPad.stickX) state.fedLast = InputDevice::Gamepad;
  state.fedPad.stickX = x;
}

void InputFeed::SetGamepadA(bool held) {
  State& state = Fed();
  if (held && !state.fedPad.a) state.fedLast = InputDevice::Gamepad;
  state.fedPad.a = held;
}

void InputFeed::LoseFocus() {
  State& state = Fed();
  if (state.fed.held) state.fedUp = true;
  state.fed.held = false;
  state.fedHeld.fill(false);
  state.fedPad = State::Gamepad{};
  state.fedFocusLost = true;
}

void InputFeed::BeginFrame() {
  State& state = Fed();
  state.now = state.fed;
  state.down = std::exchange(state.fedDown, false);
  state.up = std::exchange(state.fedUp, false);
  state.keys = state.fedKeys;
  state.fedKeys.fill(false);
  state.held = state.fedHeld;
  state.pad = state.fedPad;
  state.last = state.fedLast;
  state.focusLost = std::exchange(state.fedFocusLost, false);
  if (state.heldBack) {
    // Released since (and maybe pressed anew: that press is the game's).
    const bool released = state.up || !state.now.held;
    const bool pressedAgain = released && state.down && state.now.held;
    if (released) state.heldBack = false;
    state.up = false;
    if (!pressedAgain) {
      state.down = false;
      state.now.held = false;
    }
  }
}

void InputFeed::HoldBackPointerUntilRelease() { Fed().heldBack = true; }

bool InputFeed::KeyFromName(const std::string& name, Key& out) {
  static const std::pair<const char*, Key> names[] = {
      {"space", Key::Space}, {"left", Key::Left},   {"right", Key::Right}, {"escape", Key::Escape}, {"up", Key::Up},
      {"down", Key::Down},   {"enter", Key::Enter}, {"a", Key::A},         {"d", Key::D},
  };
  for (auto& [n, k] : names)
    if (name == n) {
      out = k;
      return true;
    }
  return false;
}

}  // namespace platform
