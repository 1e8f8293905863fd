// FadeEffectForSelfPlusChild: gathers the images and texts, fades them as one
// alpha and puts their colours back. Depends on FadeAlphaChannel and
// platform/ui. Main thread.
#include "effects/FadeEffectForSelfPlusChild.h"

#include <exception>

#include "effects/FadeAlphaChannel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Color;
using platform::WaitFrame;

void FadeEffectForSelfPlusChild::OnActivation() {
  // Gathered afresh at each activation, so children added or removed since the last one are picked
  // up.
  images_.clear();
  texts_.clear();
  for (platform::Image* i : gameObject().GetAllInChildren<platform::Image>(true)) images_.emplace_back(i);
  for (platform::Text* t : gameObject().GetAllInChildren<platform::Text>(true)) texts_.emplace_back(t);
  // Without blendColor the fade steps paint white with the current alpha, not each element's own
  // colour.
  if (!blendColor) colorToBlend = textColorToBlend = Color::white();
  button = Get<platform::Button>();
  if (isSIsAudtoFadeInFadeOut) ColorUp();
  // After the first step of a fade in may have tinted them, as the screen expects.
  imageColours_.clear();
  textColours_.clear();
  // An unset reference still gets an entry, so index k means the same element in both lists when
  // Restore pairs them.
  for (auto& i : images_) imageColours_.push_back(i ? i->color : Color());
  for (auto& t : texts_) textColours_.push_back(t ? t->color : Color());
}

void FadeEffectForSelfPlusChild::Apply() {
  for (auto& i : images_)
    if (i) i->color = Color(colorToBlend.r, colorToBlend.g, colorToBlend.b, _currentApha);
  for (auto& t : texts_)
    if (t) t->color = Color(textColorToBlend.r, textColorToBlend.g, textColorToBlend.b, _currentApha);
}

// Leaves _currentApha alone, so the next fade step goes on from the alpha reached before, not from
// the alpha in the restored colours.
void FadeEffectForSelfPlusChild::Restore() {
  for (size_t k = 0; k < images_.size() && k < imageColours_.size(); ++k)
    if (images_[k]) images_[k]->color = imageColours_[k];
  for (size_t k = 0; k < texts_.size() && k < textColours_.size(); ++k)
    if (texts_[k]) texts_[k]->color = textColours_[k];
}

void FadeEffectForSelfPlusChild::ColorUp() {
  if (isCorotineRunning) return;
  if (!gameObject().activeSelf()) {
    // The test above covers this object alone; the delayed one asks for active parents too and
    // otherwise drops the request.
    Invoke("CheckForActive", 2, [this] {
      if (gameObject().activeInHierarchy()) StartRoutine("Toggle", Toggle(true));
    });
    return;
  }
  try {
    StartRoutine("Toggle", Toggle(true));
  } catch (const std::exception& e) {
    platform::Log::Info(e.what());
  }
}

void FadeEffectForSelfPlusChild::ColorDown() {
  // A glow left running would raise the alpha again while the fade out lowers it.
  StopRoutine("StartGlow");
  Restore();
  StartRoutine("Toggle", Toggle(false));
}

void FadeEffectForSelfPlusChild::MakeColorDefult() {
  StopAllRoutines();
  // A stopped routine can't reach the line in Toggle that clears the flag; left set, it would make
  // ColorUp return at once from then on.
  isCorotineRunning = false;
  Restore();
}

FadeAlphaChannel FadeEffectForSelfPlusChild::Channel() {
  return {[this] { return _currentApha; },
          [this](float a) {
            _currentApha = a;
            Apply();
          },
          &IncreseSpeed, &maxAlpha};
}

platform::Routine FadeEffectForSelfPlusChild::Toggle(bool isUp) {
  isCorotineRunning = true;
  const FadeAlphaChannel channel = Channel();
  if (isUp) {
    while (effects::StepUp(channel)) co_await WaitFrame{};
    effects::SetInteractable(button, true);
    // The glow is a routine of its own, so Toggle ends and clears the flag while the glow goes on.
    if (continueGlowing) StartRoutine("StartGlow", effects::Glow(Channel(), 1));
  } else {
    effects::SetInteractable(button, false);
    while (effects::StepDown(channel)) co_await WaitFrame{};
  }
  isCorotineRunning = false;
}
