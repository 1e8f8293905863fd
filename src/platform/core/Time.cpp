// Time: reads and the two settings of the current World's clock. Main thread.
#include "platform/core/Time.h"

#include "platform/core/Error.h"
#include "platform/core/World.h"

namespace platform {
namespace {
constexpr FrameClock kBeforeAnyFrame{};
}  // namespace

const FrameClock& Time::Clock() { return World::Exists() ? World::Get().clock() : kBeforeAnyFrame; }

void Time::fixedDeltaTime(float seconds) {
  BL_ASSERT(World::Exists(), "Time::fixedDeltaTime is a setting of a World's clock: create the World first");
  World::Get().clock_.fixedDeltaTime = seconds;
}

void Time::maximumDeltaTime(float seconds) {
  BL_ASSERT(World::Exists(), "Time::maximumDeltaTime is a setting of a World's clock: create the World first");
  World::Get().clock_.maximumDeltaTime = seconds;
}

}  // namespace platform
