// InputSystem: the engine module that samples input at step 1 of every
// frame. Sources (the window's event pump, the script runner) feed Input
// first, in the order they were added; then the fed state is latched so the
// whole frame reads one consistent state. Owns its sources and the World's
// input state (InputState), so that every World starts with none and takes
// none with it. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {

/// A World's pointer, touch, key and gamepad state: what was fed since the
/// last latch and what the current frame reads. Input.cpp reads and feeds it.
struct InputState {
  static constexpr int kKeyCount = static_cast<int>(Key::D) + 1;
  struct Pointer {
    bool held = false;
    float x = 0, y = 0;  // screen pixels, origin bottom-left
  };
  struct Gamepad {
    float stickX = 0;  // the left stick across, -1 .. 1
    bool a = false;
  };
  // Screen pixels; the reference canvas until a backend says otherwise.
  int width = 1080, height = 1920;
  // Fed since the last latch.
  Pointer fed;
  bool fedDown = false, fedUp = false;
  std::array<bool, kKeyCount> fedKeys{};
  std::array<bool, kKeyCount> fedHeld{};
  Gamepad fedPad;
  InputDevice fedLast = InputDevice::Pointer;
  bool fedFocusLost = false;
  // Latched for the current frame.
  Pointer now;
  bool down = false, up = false;
  std::array<bool, kKeyCount> keys{};
  std::array<bool, kKeyCount> held{};
  Gamepad pad;
  InputDevice last = InputDevice::Pointer;
  bool focusLost = false;
  // The current press is not the game's (InputFeed::HoldBackPointerUntilRelease).
  bool heldBack = false;
};

/// Something that feeds Input once per frame, just before it is latched.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Called at step 1 with Time already advanced to this frame's time.
  virtual void Feed() = 0;
};

class InputSystem final : public Subsystem {
 public:
  static constexpr FrameSlot kFrameSlot = FrameSlot::Input;
  /// Takes ownership; the source feeds from the next frame on.
  template <class T>
  T& AddSource(std::unique_ptr<T> source) {
    T& raw = *source;
    sources_.push_back(std::move(source));
    return raw;
  }

  void BeginFrame() override;

  InputState& state() { return state_; }
  const InputState& state() const { return state_; }

 private:
  std::vector<std::unique_ptr<InputSource>> sources_;
  InputState state_;
};

}  // namespace platform
