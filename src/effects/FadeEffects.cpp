// Fade and glow effects: see FadeEffects.h.
#include "effects/FadeEffects.h"

#include <exception>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using platform::Color;
using platform::WaitFrame;
using platform::WaitSeconds;

/// What a fade moves: an alpha read and written through its owner, with the
/// owner's step and top read afresh at every step (a scene may change them).
struct FadeAlphaChannel {
  std::function<float()> get;
  std::function<void(float)> set;
  // Step and top point into the owner or at a constant, so what they point at must outlive any
  // routine that holds the channel.
  const float* step;
  const float* top;
};

namespace {

using AlphaChannel = FadeAlphaChannel;

// The text effect has no top field of its own, and a channel needs an address that stays valid.
const float kTextTop = 0.9f;

void SetInteractable(const platform::Ref<platform::Button>& button, bool value) {
  if (button) button->interactable = value;
}

/// One step up; false (and no step) once the alpha is above the top.
bool StepUp(const AlphaChannel& c) {
  const float a = c.get();
  // Tested before the step, so a fade ends just above the top: with top 0.9 and step 0.005, an
  // alpha of 0.898 goes to 0.903, and the next call returns false.
  if (a > *c.top) return false;
  c.set(a + *c.step);
  return true;
}

/// One step down; false (and no step) once the alpha is at or below 0.
bool StepDown(const AlphaChannel& c) {
  const float a = c.get();
  // The last step may land below 0: 0.003 less 0.005 gives -0.002, which is written as it is.
  if (a <= 0) return false;
  c.set(a - *c.step);
  return true;
}

/// Glows without end: up past the top, a pause there (a frame, or
/// `pauseSeconds`), down to 0, and again.
platform::Routine Glow(AlphaChannel c, float pauseSeconds) {
  for (;;) {
    while (StepUp(c)) co_await WaitFrame{};
    // Even with no pause this waits a frame, so each round of the endless loop gives control back
    // at least once.
    if (pauseSeconds > 0)
      co_await WaitSeconds(pauseSeconds);
    else
      co_await WaitFrame{};
    while (StepDown(c)) co_await WaitFrame{};
  }
}

}  // namespace

// FadeOutFadeInEffect ------------------------------------------------------------------------

void FadeOutFadeInEffect::OnActivation() {
  img = Get<platform::Image>();
  // Recorded before ColorUp, whose first step may already overwrite the image's colour.
  if (img) imageInitialColor = img->color;
  if (!blendColor) colorToBlend = imageInitialColor;
  button = Get<platform::Button>();
  if (isSIsAudtoFadeInFadeOut) ColorUp();
}

// Without an image the alpha lives in colorToBlend, so a fade still runs its frames and reaches
// its callbacks.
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
  // Asks for active parents as well, which activeSelf in ColorUp leaves out; if one is inactive
  // the request is dropped.
  if (gameObject().activeInHierarchy()) StartRoutine("Toggle", Toggle(true));
}

void FadeOutFadeInEffect::ColorDown() {
  StopRoutine("StartGlow");
  // Puts the recorded alpha back too, so the fade out starts from there and not from where a fade
  // in had got: from 1 at 0.005 a frame, about 200 frames.
  if (img) img->color = imageInitialColor;
  StartRoutine("Toggle", Toggle(false));
}

AlphaChannel FadeOutFadeInEffect::Channel() {
  return {[this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, &IncreseSpeed, &maxAlpha};
}

platform::Routine FadeOutFadeInEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  const AlphaChannel channel = Channel();
  if (isUp) {
    while (StepUp(channel)) co_await WaitFrame{};
    SetInteractable(button, true);
    // Runs with isCorotineRunning still set, so a ColorUp made from the callback returns at once.
    if (CallOnColorUpComplete) CallOnColorUpComplete();
    if (isAutoFadeOut) StartRoutine("Toggle", Toggle(false));
    if (continueGlowing) StartRoutine("StartGlow", Glow(Channel(), 0));
    isCorotineRunning = false;
  } else {
    SetInteractable(button, false);
    while (StepDown(channel)) co_await WaitFrame{};
    if (CallOnColorDownComplete) CallOnColorDownComplete();
    isCorotineRunning = false;
  }
}

void FadeOutFadeInEffect::PutColourBack() {
  // Outside automatic mode the image keeps whatever colour the fade had reached.
  if (isSIsAudtoFadeInFadeOut && img) {
    if (hideOnClose) imageInitialColor.a = 0;  // from now on the image starts hidden
    // OnActivation reads the image's colour again, so the alpha written here is where the next
    // fade in starts.
    img->color = imageInitialColor;
  }
  StopAllRoutines();
  // Stopped routines don't get to clear the flag themselves.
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

// The alpha of both blend colours is ignored; _currentApha takes its place, so the elements share
// one opacity whatever each began with.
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

AlphaChannel FadeEffectForSelfPlusChild::Channel() {
  return {[this] { return _currentApha; },
          [this](float a) {
            // Stored first, as Apply paints from the field.
            _currentApha = a;
            Apply();
          },
          &IncreseSpeed, &maxAlpha};
}

platform::Routine FadeEffectForSelfPlusChild::Toggle(bool isUp) {
  isCorotineRunning = true;
  const AlphaChannel channel = Channel();
  if (isUp) {
    while (StepUp(channel)) co_await WaitFrame{};
    SetInteractable(button, true);
    if (continueGlowing) StartRoutine("StartGlow", Glow(Channel(), 1));
  } else {
    // Disabled before the first step, so the button can't be pressed while it fades out.
    SetInteractable(button, false);
    while (StepDown(channel)) co_await WaitFrame{};
  }
  isCorotineRunning = false;
}

// FadeOutFadeInTextEffect -----------------------------------------------------------------------------

void FadeOutFadeInTextEffect::OnActivation() {
  text_ = Get<platform::Text>();
  // The red, green and blue kept here are used for the later steps, so a colour set on the text
  // during a fade is overwritten.
  if (text_) _textColor = text_->color;
  button = Get<platform::Button>();
  if (isAudtoFadeInFadeOut) StartRoutine("Toggle", Toggle(true));
}

void FadeOutFadeInTextEffect::OnDeactivation() {
  // Leaves the text transparent so that the next automatic fade in starts from 0.
  if (isAudtoFadeInFadeOut && text_) text_->color.a = 0;
}

void FadeOutFadeInTextEffect::SetAlpha(float alpha) {
  if (text_) text_->color = Color(_textColor.r, _textColor.g, _textColor.b, alpha);
}

void FadeOutFadeInTextEffect::ColorUp() { StartRoutine("Toggle", Toggle(true)); }

void FadeOutFadeInTextEffect::ColorDown() {
  // Unlike the image fade, no colour is put back: the fade out goes on from the alpha the text has
  // now.
  StopRoutine("StartGlow");
  StartRoutine("Toggle", Toggle(false));
}

AlphaChannel FadeOutFadeInTextEffect::Channel() {
  return {[this] { return text_ ? text_->color.a : 0.0f; }, [this](float a) { SetAlpha(a); }, &IncreseSpeed, &kTextTop};
}

platform::Routine FadeOutFadeInTextEffect::Toggle(bool isUp) {
  isCorotineRunning = true;
  const AlphaChannel channel = Channel();
  if (isUp) {
    while (StepUp(channel)) co_await WaitFrame{};
    SetInteractable(button, true);
    if (continueGlowing) StartRoutine("StartGlow", Glow(Channel(), 1));
  } else {
    SetInteractable(button, false);
    while (StepDown(channel)) co_await WaitFrame{};
    if (CallOnColorDownComplete) CallOnColorDownComplete();
  }
  isCorotineRunning = false;
}

// ImageSingleFadeInOutEffect --------------------------------------------------------------------------

void ImageSingleFadeInOutEffect::OnActivation() {
  image = Get<platform::Image>();
  StartRoutine("FadeInAndOut", FadeInAndOut());
}

platform::Routine ImageSingleFadeInOutEffect::FadeInAndOut() {
  Color c = image ? image->color : Color();
  // Starts from 0 whatever alpha the image had; the local copy carries the alpha, so changes made
  // to the image's colour meanwhile are overwritten.
  c.a = 0;
  // With the speed of 0.01, about 90 frames up to 0.9, then about 89 down to 0.01.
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
  // Hides the object at the end; a later activation starts the whole run again from OnActivation.
  gameObject().SetActive(false);
}
