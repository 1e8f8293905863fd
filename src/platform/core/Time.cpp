// Time: the frame clock's storage and its reset. Main thread.
#include "platform/core/Time.h"

namespace platform {

double Time::deltaTimeD = 0;
double Time::timeD = 0;
double Time::unscaledTimeD = 0;
double Time::fixedDeltaTimeD = 1.0 / 60.0;
double Time::maximumDeltaTimeD = 1.0 / 3.0;
int64_t Time::frameCountValue = 0;

void Time::Reset() {
  deltaTimeD = 0;
  timeD = 0;
  unscaledTimeD = 0;
  fixedDeltaTimeD = 1.0 / 60.0;
  maximumDeltaTimeD = 1.0 / 3.0;
  frameCountValue = 0;
}

}  // namespace platform
