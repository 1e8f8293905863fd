// Time: the frame clock's storage and its reset. Main thread.
#include "platform/core/Time.h"

namespace platform {

double Time::deltaTime_ = 0;
double Time::time_ = 0;
double Time::unscaledTime_ = 0;
double Time::fixedDeltaTime_ = 1.0 / 60.0;
double Time::maximumDeltaTime_ = 1.0 / 3.0;
int64_t Time::frameCount_ = 0;

void Time::Reset() {
  deltaTime_ = 0;
  time_ = 0;
  unscaledTime_ = 0;
  fixedDeltaTime_ = 1.0 / 60.0;
  maximumDeltaTime_ = 1.0 / 3.0;
  frameCount_ = 0;
}

}  // namespace platform
