// WheelPrizeGlow: the spin wheel's moment of winning. When a spin stops, the
// sector under the pointer flashes bright for a moment; and a UI spot is kept
// over that sector's place on the screen, for the prize's coins to fly from.
// Lives beside the SpinWheel; main thread only.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "rewards/SpinWheel.h"

namespace content {

class WheelPrizeGlow : public platform::Component {
 public:
  platform::Ref<SpinWheel> wheel;
  /// The sectors' plates, in prize order.
  std::vector<platform::Ref<platform::MeshRenderer>> sectors;
  /// Kept over the winning place (under the pointer), in canvas units; anchored at the canvas's bottom-left.
  platform::Ref<platform::RectTransform> spot;
  /// The winning place in the world, metres (the top sector's plate when the wheel rests).
  platform::Vec3 winningPlace{};
  /// Seconds the winner flashes, and flashes per second.
  float glowSeconds = 1.6f;
  float flashesPerSecond = 3;

  /// The sector flashing now, or -1.
  int glowing() const { return glowing_; }

  void LateEveryFrame() override;

 private:
  bool wasSpinning_ = false;
  int glowing_ = -1;
  float age_ = 0;
  platform::Color base_{};
};

}  // namespace content
