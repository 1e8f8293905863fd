// Input (temporary implementation on the tween/UI branch, so that UiSystem
// links; the input branch brings the real one). Holds the state fed by a
// backend and latches edges and key presses at BeginFrame. Main thread only.
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {
namespace {

struct State {
  bool fedHeld = false;
  float fedX = 0, fedY = 0;
  bool held = false, down = false, up = false;
  float x = 0, y = 0;
  int width = 1080, height = 1920;
  std::vector<Key> fedKeys;
  std::vector<Key> keys;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

bool Input::pointerHeld() { return S().held; }
bool Input::pointerDown() { return S().down; }
bool Input::pointerUp() { return S().up; }
float Input::pointerX() { return S().x; }
float Input::pointerY() { return S().y; }
int Input::touchCount() { return S().held ? 1 : 0; }
bool Input::KeyPressed(Key key) { return std::find(S().keys.begin(), S().keys.end(), key) != S().keys.end(); }
int Input::screenWidth() { return S().width; }
int Input::screenHeight() { return S().height; }

void Input::SetScreenSize(int width, int height) {
  S().width = width;
  S().height = height;
}

void Input::SetPointer(bool held, float x, float y) {
  S().fedHeld = held;
  S().fedX = x;
  S().fedY = y;
}

void Input::PressKey(Key key) { S().fedKeys.push_back(key); }

void Input::BeginFrame() {
  State& s = S();
  s.down = s.fedHeld && !s.held;
  s.up = !s.fedHeld && s.held;
  s.held = s.fedHeld;
  s.x = s.fedX;
  s.y = s.fedY;
  s.keys = std::move(s.fedKeys);
  s.fedKeys.clear();
}

void Input::Reset() { S() = State{}; }

bool Input::KeyFromName(const std::string& name, Key& out) {
  static const std::pair<const char*, Key> names[] = {{"space", Key::Space}, {"left", Key::Left},
                                                      {"right", Key::Right}, {"escape", Key::Escape},
                                                      {"up", Key::Up},       {"down", Key::Down},
                                                      {"enter", Key::Enter}};
  for (auto& [n, k] : names)
    if (name == n) {
      out = k;
      return true;
    }
  return false;
}

}  // namespace platform
