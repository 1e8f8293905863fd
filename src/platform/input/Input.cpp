// Input: the latched pointer and key state of one frame. Backends write the
// fed state at any time; BeginFrame turns it into this frame's readings.
// Main thread only.
#include "platform/input/Input.h"

#include <array>

namespace platform {
namespace {

struct State {
  // Fed by backends since the last BeginFrame.
  bool fedHeld = false;
  float fedX = 0, fedY = 0;
  bool fedDownSeen = false;  // went down (and maybe up again) since the last frame
  std::array<bool, 7> fedKeys{};
  // This frame's readings.
  bool held = false, down = false, up = false;
  float x = 0, y = 0;
  std::array<bool, 7> keys{};
  int width = 540, height = 960;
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
bool Input::KeyPressed(Key key) { return S().keys[static_cast<size_t>(key)]; }
int Input::screenWidth() { return S().width; }
int Input::screenHeight() { return S().height; }

void Input::SetScreenSize(int width, int height) {
  S().width = width;
  S().height = height;
}

void Input::SetPointer(bool held, float x, float y) {
  State& s = S();
  if (held && !s.fedHeld) s.fedDownSeen = true;
  s.fedHeld = held;
  s.fedX = x;
  s.fedY = y;
}

void Input::PressKey(Key key) { S().fedKeys[static_cast<size_t>(key)] = true; }

void Input::BeginFrame() {
  State& s = S();
  bool was = s.held;
  s.held = s.fedHeld;
  // A press and release between two frames still counts as a down and an up.
  s.down = (s.held && !was) || (s.fedDownSeen && !was);
  s.up = (!s.held && was) || (s.fedDownSeen && !s.held);
  s.fedDownSeen = false;
  s.x = s.fedX;
  s.y = s.fedY;
  s.keys = s.fedKeys;
  s.fedKeys = {};
}

void Input::Reset() { S() = State{}; }

bool Input::KeyFromName(const std::string& name, Key& out) {
  static const std::pair<const char*, Key> names[] = {{"space", Key::Space},   {"left", Key::Left},
                                                      {"right", Key::Right},   {"escape", Key::Escape},
                                                      {"up", Key::Up},         {"down", Key::Down},
                                                      {"enter", Key::Enter}};
  for (auto& [n, k] : names)
    if (name == n) {
      out = k;
      return true;
    }
  return false;
}

}  // namespace platform
