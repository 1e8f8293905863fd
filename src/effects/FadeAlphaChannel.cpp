// FadeAlphaChannel: the fade steps and the glow routine the fade effects
// share. Depends on platform/core (routines) and platform/ui. Main thread.
#include "effects/FadeAlphaChannel.h"

namespace effects {

void SetInteractable(const platform::Ref<platform::Button>& button, bool value) {
  if (button) button->interactable = value;
}

bool StepUp(const FadeAlphaChannel& c) {
  const float a = c.get();
  if (a > *c.top) return false;
  c.set(a + *c.step);
  return true;
}

bool StepDown(const FadeAlphaChannel& c) {
  const float a = c.get();
  if (a <= 0) return false;
  c.set(a - *c.step);
  return true;
}

platform::Routine Glow(FadeAlphaChannel c, float pauseSeconds) {
  for (;;) {
    while (StepUp(c)) co_await platform::WaitFrame{};
    if (pauseSeconds > 0)
      co_await platform::WaitSeconds(pauseSeconds);
    else
      co_await platform::WaitFrame{};
    while (StepDown(c)) co_await platform::WaitFrame{};
  }
}

}  // namespace effects
