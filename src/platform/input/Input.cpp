// Input: the static pointer, touch and key state that game code reads.
// Owns two copies of the state: the one being fed (by the window, the script
// runner or tests) and the one latched at step 1 of each frame, which every
// reader sees for the whole frame. Depends on InputSystem only to make sure
// a latch runs once per frame. Main thread only.
#include "platform/input/Input.h"

#include <array>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputSystem.h"

namespace platform {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Enter) + 1;
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct PointerState {
  bool held = false;
  float x = 0, y = 0;
};

struct State {
  int width = kDefaultWidth, height = kDefaultHeight;
  // Fed since the last latch.
  PointerState fed;
  bool fedDown = false, fedUp = false;
  std::array<bool, kKeyCount> fedKeys{};
  // Latched for the current frame.
  PointerState now;
  bool down = false, up = false;
  std::array<bool, kKeyCount> keys{};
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
  state.fed = {held, x, y};
}

void InputFeed::PressKey(Key key) {
  EnsureLatched();
  state.fedKeys[static_cast<size_t>(key)] = true;
}

void InputFeed::BeginFrame() {
  state.now = state.fed;
  state.down = std::exchange(state.fedDown, false);
  state.up = std::exchange(state.fedUp, false);
  state.keys = state.fedKeys;
  state.fedKeys.fill(false);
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
      {"space", Key::Space}, {"left", Key::Left}, {"right", Key::Right}, {"escape", Key::Escape},
      {"up", Key::Up},       {"down", Key::Down}, {"enter", Key::Enter},
  };
  for (auto& [n, k] : names)
    if (name == n) {
      out = k;
      return true;
    }
  return false;
}

}  // namespace platform
