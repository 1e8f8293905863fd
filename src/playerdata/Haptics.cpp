// Haptics: the vibration patterns as routines over platform::Device, read
// against the haptics setting at their start; a failing vibration is logged
// and ends its pattern. Main thread.
#include "playerdata/Haptics.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/services/Device.h"
#include "playerdata/Settings.h"

using platform::Routine;
using platform::WaitSeconds;

void Haptics::SelectionButton() { StartRoutine(Startvibrate(1)); }
void Haptics::SuccessButton() { StartRoutine(Startvibrate(5)); }
void Haptics::FailureButton() { StartRoutine(Startvibrate(3)); }

Haptics& Haptics::Of(platform::GameObject& object) {
  if (auto* h = object.Get<Haptics>()) return *h;
  return object.Add<Haptics>();
}

Routine Haptics::Startvibrate(int count) {
  // The setting is read once, when the pattern starts.
  if (!Settings::isHapticsOn()) co_return;
  for (int i = 0; i < count; ++i) {
    co_await WaitSeconds(0.2f);
    bool failed = false;
    std::string error;
    try {
      platform::Device::Vibrate();
    } catch (const std::exception& e) {
      failed = true;
      error = e.what();
    }
    if (failed) {
      platform::Log::Info(error);
      co_return;
    }
  }
}
