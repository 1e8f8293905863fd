// Fade and glow effects: see FadeEffects.h.
#include "effects/FadeEffects.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using platform::Color;
using platform::WaitFrame;
using platform::WaitSeconds;

namespace {

constexpr float kTextTop = 0.9f;

void SetInteractable(const platform::Ref<platform::Button>& button, bool value) {
  if (button) button->interactable = value;
}

}  // namespace

// FadeOutFadeInEffect ------------------------------------------------------------------------

void FadeOutFadeInEffect::OnActivation() {
  img = Get<platform::Image>();
  if (img) imageInitialColor = img->color;
  if (!blendColor) colorToBlend = imageInitialColor;
  button = Get<platform::Button>();
  if (isSIsAudtoFadeInFadeOut) ColorUp();
}

float FadeOutFadeInEffect::Alpha() const { return img ? img->color.a : colorToBlend.a; }

void FadeOutFadeInEffect::SetAlpha(float alpha) {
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
  StopRoutine("StartGlow");
  if (img) img->color = imageInitialColor;
  StartRoutine("Toggle", Toggle(false));
}

platform::Routine FadeOutFadeInEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  if (isUp) {
    for (float a = Alpha(); a <= maxAlpha; a = Alpha()) {
      SetAlpha(a + IncreseSpeed);
      co_await WaitFrame{};
    }
    SetInteractable(button, true);
    if (CallOnColorUpComplete) CallOnColorUpComplete();
    if (isAutoFadeOut) StartRoutine("Toggle", Toggle(false));
    if (continueGlowing) StartRoutine("StartGlow", StartGlow());
    isCorotineRunning = false;
  } else {
    SetInteractable(button, false);
    for (float a = Alpha(); a > 0; a = Alpha()) {
      SetAlpha(a - IncreseSpeed);
      co_await WaitFrame{};
    }
    if (CallOnColorDownComplete) CallOnColorDownComplete();
    isCorotineRunning = false;
  }
}

platform::Routine FadeOutFadeInEffect::StartGlow() {
  for (;;) {
    for (float a = Alpha(); a <= maxAlpha; a = Alpha()) {
      SetAlpha(a + IncreseSpeed);
      co_await WaitFrame{};
    }
    co_await WaitFrame{};
    for (float a = Alpha(); a > 0; a = Alpha()) {
      SetAlpha(a - IncreseSpeed);
      co_await WaitFrame{};
    }
  }
}

void FadeOutFadeInEffect::PutColourBack() {
  if (isSIsAudtoFadeInFadeOut && img) {
    if (hideOnClose) imageInitialColor.a = 0;  // from now on the image starts hidden
    img->color = imageInitialColor;
  }
  StopAllRoutines();
  isCorotineRunning = false;
}

void FadeOutFadeInEffect::OnDeactivation() { PutColourBack(); }
void FadeOutFadeInEffect::OnDestruction() { PutColourBack(); }

// FadeEffectForSelfPlusChild --------------------------------------------------------------------

void FadeEffectForSelfPlusChild::OnActivation() {
  images_.clear();
  texts_.clear();
  for (platform::Image* i : gameObject().GetAllInChildren<platform::Image>(true)) images_.emplace_back(i);
  for (platform::Text* t : gameObject().GetAllInChildren<platform::Text>(true)) texts_.emplace_back(t);
  if (!blendColor) colorToBlend = textColorToBlend = Color::white();
  button = Get<platform::Button>();
  if (isSIsAudtoFadeInFadeOut) ColorUp();
  // After the first step of a fade in may have tinted them, as the screen expects.
  imageColours_.clear();
  textColours_.clear();
  for (auto& i : images_) imageColours_.push_back(i ? i->color : Color());
  for (auto& t : texts_) textColours_.push_back(t ? t->color : Color());
}

void FadeEffectForSelfPlusChild::Apply() {
  for (auto& i : images_)
    if (i) i->color = Color(colorToBlend.r, colorToBlend.g, colorToBlend.b, _currentApha);
  for (auto& t : texts_)
    if (t) t->color = Color(textColorToBlend.r, textColorToBlend.g, textColorToBlend.b, _currentApha);
}

void FadeEffectForSelfPlusChild::Restore() {
  for (size_t k = 0; k < images_.size() && k < imageColours_.size(); ++k)
    if (images_[k]) images_[k]->color = imageColours_[k];
  for (size_t k = 0; k < texts_.size() && k < textColours_.size(); ++k)
    if (texts_[k]) texts_[k]->color = textColours_[k];
}

void FadeEffectForSelfPlusChild::ColorUp() {
  if (isCorotineRunning) return;
  if (!gameObject().activeSelf()) {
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
  StopRoutine("StartGlow");
  Restore();
  StartRoutine("Toggle", Toggle(false));
}

void FadeEffectForSelfPlusChild::MakeColorDefult() {
  StopAllRoutines();
  isCorotineRunning = false;
  Restore();
}

platform::Routine FadeEffectForSelfPlusChild::Toggle(bool isUp) {
  isCorotineRunning = true;
  if (isUp) {
    while (_currentApha <= maxAlpha) {
      _currentApha += IncreseSpeed;
      Apply();
      co_await WaitFrame{};
    }
    SetInteractable(button, true);
    if (continueGlowing) StartRoutine("StartGlow", StartGlow());
  } else {
    SetInteractable(button, false);
    while (_currentApha > 0) {
      _currentApha -= IncreseSpeed;
      Apply();
      co_await WaitFrame{};
    }
  }
  isCorotineRunning = false;
}

platform::Routine FadeEffectForSelfPlusChild::StartGlow() {
  for (;;) {
    while (_currentApha <= maxAlpha) {
      _currentApha += IncreseSpeed;
      Apply();
      co_await WaitFrame{};
    }
    co_await WaitSeconds(1);
    while (_currentApha > 0) {
      _currentApha -= IncreseSpeed;
      Apply();
      co_await WaitFrame{};
    }
  }
}

// FadeOutFadeInTextEffect -----------------------------------------------------------------------------

void FadeOutFadeInTextEffect::OnActivation() {
  text_ = Get<platform::Text>();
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
  StopRoutine("StartGlow");
  StartRoutine("Toggle", Toggle(false));
}

platform::Routine FadeOutFadeInTextEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  auto alpha = [this] { return text_ ? text_->color.a : 0.0f; };
  if (isUp) {
    for (float a = alpha(); a <= kTextTop; a = alpha()) {
      SetAlpha(a + IncreseSpeed);
      co_await WaitFrame{};
    }
    SetInteractable(button, true);
    if (continueGlowing) StartRoutine("StartGlow", StartGlow());
  } else {
    SetInteractable(button, false);
    for (float a = alpha(); a > 0; a = alpha()) {
      SetAlpha(a - IncreseSpeed);
      co_await WaitFrame{};
    }
    if (CallOnColorDownComplete) CallOnColorDownComplete();
  }
  isCorotineRunning = false;
}

platform::Routine FadeOutFadeInTextEffect::StartGlow() {
  auto alpha = [this] { return text_ ? text_->color.a : 0.0f; };
  for (;;) {
    for (float a = alpha(); a <= kTextTop; a = alpha()) {
      SetAlpha(a + IncreseSpeed);
      co_await WaitFrame{};
    }
    co_await WaitSeconds(1);
    for (float a = alpha(); a > 0; a = alpha()) {
      SetAlpha(a - IncreseSpeed);
      co_await WaitFrame{};
    }
  }
}

// ImageSingleFadeInOutEffect --------------------------------------------------------------------------

void ImageSingleFadeInOutEffect::OnActivation() {
  image = Get<platform::Image>();
  StartRoutine("FadeInAndOut", FadeInAndOut());
}

platform::Routine ImageSingleFadeInOutEffect::FadeInAndOut() {
  Color c = image ? image->color : Color();
  c.a = 0;
  do {
    c.a += speed;
    if (image) image->color = c;
    co_await WaitFrame{};
  } while (c.a < 0.9f);
  while (c.a > 0.01f) {
    c.a -= speed;
    if (image) image->color = c;
    co_await WaitFrame{};
  }
  gameObject().SetActive(false);
}
