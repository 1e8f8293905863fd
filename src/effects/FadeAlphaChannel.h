// FadeAlphaChannel: what the fade effects share. A fade moves one alpha by a
// fixed step once per frame up past its top or down to 0, so its length
// counts frames; a glow repeats that without end. The image, group and text
// fades each describe their alpha as a channel and step it with these.
// Main thread (routines).
#pragma once

#include <functional>

#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

/// What a fade moves: an alpha read and written through its owner, with the
/// owner's step (alpha per frame) and top read afresh at every step (a scene
/// may change them).
struct FadeAlphaChannel {
  std::function<float()> get;
  std::function<void(float)> set;
  const float* step;
  const float* top;
};

namespace effects {

/// Sets a button's interactable flag when the button is there.
void SetInteractable(const platform::Ref<platform::Button>& button, bool value);
/// One step up; false (and no step) once the alpha is above the top.
bool StepUp(const FadeAlphaChannel& c);
/// One step down; false (and no step) once the alpha is at or below 0.
bool StepDown(const FadeAlphaChannel& c);
/// Glows without end: up past the top, a pause there (a frame, or
/// `pauseSeconds`), down to 0, and again.
platform::Routine Glow(FadeAlphaChannel c, float pauseSeconds);

}  // namespace effects
