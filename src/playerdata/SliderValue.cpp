// SliderValue: clamps its slider. Depends on platform/ui. Main thread.
#include "playerdata/SliderValue.h"

void SliderValue::EveryFrame() {
  if (!bar) return;
  if (bar->value() > maxvalue)
    bar->value(maxvalue);
  else if (bar->value() < minvalue)
    bar->value(minvalue);
}
