// FadeOutFadeInEffect: the image's fade routines and the colour it puts back.
// Depends on FadeAlphaChannel and platform/ui. Main thread.
#include "effects/FadeOutFadeInEffect.h"

#include <exception>

#include "effects/FadeAlphaChannel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::Color;
using platform::WaitFrame;

void FadeOutFadeInEffect::OnActivation() {
  img = Get<platform::Image>();
  // Taken before any fade step, since this is the colour ColorDown and PutColourBack restore.
  if (img) imageInitialColor = img->color;
  // Without blendColor the fade keeps the image's own tint and changes the alpha alone.
  if (!blendColor) colorToBlend = imageInitialColor;
  button = Get<platform::Button>();
  if (isSIsAudtoFadeInFadeOut) ColorUp();
}

float FadeOutFadeInEffect::Alpha() const { return img ? img->color.a : colorToBlend.a; }

void FadeOutFadeInEffect::SetAlpha(float alpha) {
  // Kept in colorToBlend as well, where Alpha reads it when there is no image.
  colorToBlend.a = alpha;
  if (img) img->color = Color(colorToBlend.r, colorToBlend.g, colorToBlend.b, alpha);
}

void FadeOutFadeInEffect::ColorUp() {
  if (isCorotineRunning) return;
  if (!gameObject().activeSelf()) {
    Invoke("CheckForActive", 2, [this] { CheckForActive(); });
    return;
  }
  try {
    StartRoutine("Toggle", Toggle(true));
  } catch (const std::exception& e) {
    platform::Log::Info(e.what());
  }
}

void FadeOutFadeInEffect::CheckForActive() {
  if (gameObject().activeInHierarchy()) StartRoutine("Toggle", Toggle(true));
}

void FadeOutFadeInEffect::ColorDown() {
  // Stopped first, or the glow would go on moving the alpha during the fade out.
  StopRoutine("StartGlow");
  if (img) img->color = imageInitialColor;
  StartRoutine("Toggle", Toggle(false));
}

FadeAlphaChannel FadeOutFadeInEffect::Channel() {
  return {[this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, &IncreseSpeed, &maxAlpha};
}

platform::Routine FadeOutFadeInEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  const FadeAlphaChannel channel = Channel();
  if (isUp) {
    while (effects::StepUp(channel)) co_await WaitFrame{};
    effects::SetInteractable(button, true);
    // Called after the button is enabled but before the flag clears, so a ColorUp from here does
    // nothing.
    if (CallOnColorUpComplete) CallOnColorUpComplete();
    if (isAutoFadeOut) StartRoutine("Toggle", Toggle(false));
    // The pause of 0 means one frame at the top before the glow turns down.
    if (continueGlowing) StartRoutine("StartGlow", effects::Glow(Channel(), 0));
    isCorotineRunning = false;
  } else {
    effects::SetInteractable(button, false);
    while (effects::StepDown(channel)) co_await WaitFrame{};
    if (CallOnColorDownComplete) CallOnColorDownComplete();
    isCorotineRunning = false;
  }
}

void FadeOutFadeInEffect::PutColourBack() {
  if (isSIsAudtoFadeInFadeOut && img) {
    if (hideOnClose) imageInitialColor.a = 0;  // from now on the image starts hidden
    // With hideOnClose the next activation reads this zero alpha back, so its fade in from 0 to
    // just above 0.9 takes about 180 steps of 0.005.
    img->color = imageInitialColor;
  }
  StopAllRoutines();
  // The stopped Toggle can't clear it, and a set flag would block ColorUp at the next activation.
  isCorotineRunning = false;
}

void FadeOutFadeInEffect::OnDeactivation() { PutColourBack(); }

void FadeOutFadeInEffect::OnDestruction() { PutColourBack(); }
