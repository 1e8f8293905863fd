// WheelTicks: see WheelTicks.h. Depends on rewards' SpinWheel (its sector
// angle) and the tick clip of SoundEffects.
#include "content/WheelTicks.h"

#include <cmath>

#include "content/SoundEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "rewards/SpinWheel.h"

namespace content {

void WheelTicks::OnStart() { lastSector_ = Sector(); }

void WheelTicks::LateEveryFrame() {
  const int sector = Sector();
  if (sector == lastSector_) return;
  lastSector_ = sector;
  if (tick) tick->Play();
}

int WheelTicks::Sector() const {
  const SpinWheel* wheel = Get<SpinWheel>();
  if (!wheel || wheel->anglePerItem <= 0) return -1;
  // Sector i sits under the pointer from (i - 1/2) to (i + 1/2) sectors of turn.
  // The wheel turns about z only: its angle is twice that of its quaternion.
  const platform::Quat q = transform().localRotation();
  const float degrees = 2.0f * std::atan2(q.z, q.w) * platform::kRad2Deg;
  const float turn = degrees / wheel->anglePerItem;
  const int count = static_cast<int>(std::lround(360.0f / wheel->anglePerItem));
  int sector = static_cast<int>(std::floor(turn + 0.5f)) % count;
  return sector < 0 ? sector + count : sector;
}

WheelTicks& AddWheelTicks(platform::GameObject& wheel) {
  auto& source = wheel.Add<platform::AudioSource>();
  source.clip = EffectClip(Effect::WheelTick);
  source.volume = 0.8f;
  auto& ticks = wheel.Add<WheelTicks>();
  ticks.tick = source;
  return ticks;
}

}  // namespace content
