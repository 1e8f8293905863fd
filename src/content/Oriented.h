// Oriented: a UI element's hook for the window's shape. A screen that lays
// out differently in a landscape window (places, grid columns) gives it the
// change to make. Main thread.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace content {

/// Calls `apply` with whether its canvas's screen is wider than tall: on
/// activation, and again in the frame after the window turns. A screen
/// lays out its landscape variant with it (places, grid columns).
class Oriented : public platform::Component {
 public:
  std::function<void(bool landscape)> apply;
  void OnActivation() override;
  void EveryFrame() override;

 private:
  void Check();
  int applied_ = -1;  // the orientation last applied: -1 none yet, 0 portrait, 1 landscape
};

}  // namespace content
