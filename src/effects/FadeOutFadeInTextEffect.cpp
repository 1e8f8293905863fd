// FadeOutFadeInTextEffect: the text's fade routines. Depends on
// FadeAlphaChannel and platform/ui. Main thread.
#include "effects/FadeOutFadeInTextEffect.h"

#include "effects/FadeAlphaChannel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Color;
using platform::WaitFrame;

namespace {

const float kTextTop = 0.9f;

}  // namespace

void FadeOutFadeInTextEffect::OnActivation() {
  text_ = Get<platform::Text>();
  // The colour found at activation supplies r, g and b for every later SetAlpha, so a tint set
  // elsewhere afterwards is overwritten by the next alpha step.
  if (text_) _textColor = text_->color;
  button = Get<platform::Button>();
  if (isAudtoFadeInFadeOut) StartRoutine("Toggle", Toggle(true));
}

void FadeOutFadeInTextEffect::OnDeactivation() {
  if (isAudtoFadeInFadeOut && text_) text_->color.a = 0;
}

void FadeOutFadeInTextEffect::SetAlpha(float alpha) {
  if (text_) text_->color = Color(_textColor.r, _textColor.g, _textColor.b, alpha);
}

void FadeOutFadeInTextEffect::ColorUp() { StartRoutine("Toggle", Toggle(true)); }

void FadeOutFadeInTextEffect::ColorDown() {
  // The glow runs as its own routine and would keep moving the same alpha against the fade out.
  StopRoutine("StartGlow");
  StartRoutine("Toggle", Toggle(false));
}

FadeAlphaChannel FadeOutFadeInTextEffect::Channel() {
  // The channel captures this and points at IncreseSpeed, so it must not outlive the component.
  return {[this] { return text_ ? text_->color.a : 0.0f; }, [this](float a) { SetAlpha(a); }, &IncreseSpeed, &kTextTop};
}

platform::Routine FadeOutFadeInTextEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  const FadeAlphaChannel channel = Channel();
  if (isUp) {
    while (effects::StepUp(channel)) co_await WaitFrame{};
    effects::SetInteractable(button, true);
    // Toggle doesn't wait for the glow: isCorotineRunning turns false while the glow goes on.
    if (continueGlowing) StartRoutine("StartGlow", effects::Glow(Channel(), 1));
  } else {
    effects::SetInteractable(button, false);
    while (effects::StepDown(channel)) co_await WaitFrame{};
    // The callback runs before the flag clears, so it still sees isCorotineRunning as true.
    if (CallOnColorDownComplete) CallOnColorDownComplete();
  }
  isCorotineRunning = false;
}
