// InputSystem: the engine module that samples input at step 1 of every
// frame. Sources (the window's event pump, the script runner) feed Input
// first, in the order they were added; then the fed state is latched so the
// whole frame reads one consistent state. Owns its sources. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/World.h"

namespace platform {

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

 private:
  std::vector<std::unique_ptr<InputSource>> sources_;
};

}  // namespace platform
