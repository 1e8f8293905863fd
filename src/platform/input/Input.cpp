// Input: the static pointer, touch and key state that game code reads.
// Owns two copies of the state: the one being fed (by the window, the script
// runner or tests) and the one latched at step 1 of each frame, which every
// reader sees for the whole frame. Depends on InputSystem only to make sure
// a latch runs once per frame. Main thread only.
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

constexpr int kKeyCount = static_cast<int>(Key::D) + 1;
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct PointerState {
  bool held = false;
  float x = 0, y = 0;
};

struct GamepadState {
  float stickX = 0;
  bool a = false;
};

struct State {
  int width = kDefaultWidth, height = kDefaultHeight;
  // Fed since the last latch.
  PointerState fed;
  bool fedDown = false, fedUp = false;
  std::array<bool, kKeyCount> fedKeys{};
  std::array<bool, kKeyCount> fedHeld{};
  GamepadState fedPad;
  InputDevice fedLast = InputDevice::Pointer;
  bool fedFocusLost = false;
  // Latched for the current frame.
  PointerState now;
  bool down = false, up = false;
  std::array<bool, kKeyCount> keys{};
  std::array<bool, kKeyCount> held{};
  GamepadState pad;
  InputDevice last = InputDevice::Pointer;
  bool focusLost = false;
  // The current press is not the game's (HoldBackPointerUntilRelease).
  bool heldBack = false;
};

State state;

/// Feeding input asks for a latch at every frame from then on.
void EnsureLatched() {
  if (World::Exists()) World::Get().Service<InputSystem>();
}

}  // namespace

bool Input::pointerHeld() { return state.now.held; }
bool Input::pointerDown() { return state.down; }
bool Input::pointerUp() { return state.up; }
float Input::pointerX() { return state.now.x; }
float Input::pointerY() { return state.now.y; }
int Input::touchCount() { return state.now.held ? 1 : 0; }
bool Input::KeyPressed(Key key) { return state.keys[static_cast<size_t>(key)]; }
bool Input::KeyHeld(Key key) { return state.held[static_cast<size_t>(key)]; }
float Input::gamepadStickX() { return state.pad.stickX; }
bool Input::gamepadAHeld() { return state.pad.a; }
InputDevice Input::lastDevice() { return state.last; }
bool Input::focusLost() { return state.focusLost; }
int Input::screenWidth() { return state.width; }
int Input::screenHeight() { return state.height; }

void InputFeed::SetScreenSize(int width, int height) {
  BL_ASSERT(width > 0 && height > 0, "InputFeed::SetScreenSize needs a positive size");
  state.width = width;
  state.height = height;
}

void InputFeed::SetPointer(bool held, float x, float y) {
  EnsureLatched();
  if (held && !state.fed.held) state.fedDown = true;
  if (!held && state.fed.held) state.fedUp = true;
  // A hand resting on the mouse moves nothing: only a press and a held drag count.
  if (held && (!state.fed.held || x != state.fed.x)) state.fedLast = InputDevice::Pointer;
  state.fed = {held, x, y};
}

void InputFeed::PressKey(Key key) {
  EnsureLatched();
  state.fedKeys[static_cast<size_t>(key)] = true;
  state.fedLast = InputDevice::Keyboard;
}

void InputFeed::SetKeyHeld(Key key, bool held) {
  EnsureLatched();
  bool& was = state.fedHeld[static_cast<size_t>(key)];
  if (held && !was) PressKey(key);
  was = held;
}

void InputFeed::SetGamepadStick(float x) {
  EnsureLatched();
  x = std::clamp(x, -1.0f, 1.0f);
  if (x != state.fedPad.stickX) state.fedLast = InputDevice::Gamepad;
  state.fedPad.stickX = x;
}

void InputFeed::SetGamepadA(bool held) {
  EnsureLatched();
  if (held && !state.fedPad.a) state.fedLast = InputDevice::Gamepad;
  state.fedPad.a = held;
}

void InputFeed::LoseFocus() {
  EnsureLatched();
  if (state.fed.held) state.fedUp = true;
  state.fed.held = false;
  state.fedHeld.fill(false);
  state.fedPad = GamepadState{};
  state.fedFocusLost = true;
}

void InputFeed::BeginFrame() {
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

void InputFeed::HoldBackPointerUntilRelease() { state.heldBack = true; }

void InputFeed::Reset() { state = State{}; }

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
