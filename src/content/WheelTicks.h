// WheelTicks: a tick each time a sector of the spin wheel passes the
// pointer, on the wheel's object beside its SpinWheel. Reads the wheel's
// turn after it has moved each frame; a frame in which several sectors pass
// ticks once (the ticks run together into a whirr at top speed anyway).
// Plays through its own audio source. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/AudioSource.h"

namespace content {

class WheelTicks : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> tick;

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  /// The sector under the pointer now, or -1 without a wheel.
  int Sector() const;
  int lastSector_ = -1;
};

/// Adds the ticks and their sound to the wheel's object.
WheelTicks& AddWheelTicks(platform::GameObject& wheel);

}  // namespace content
