// FadeOutFadeInEffect: one image that fades in, fades out and glows (its
// opacity pulsing up and down without end), optionally with a button that is
// usable only once a fade in has ended. A fade moves the alpha by a fixed step
// once per frame, so its length counts frames: with the default step of 0.005
// a fade from 0 to 0.9 takes about 180 frames.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

/// The alpha a fade moves (FadeAlphaChannel.h).
struct FadeAlphaChannel;

class FadeOutFadeInEffect : public platform::Component {
 public:
  /// Fade in on activation; put the colour back on deactivation.
  bool isSIsAudtoFadeInFadeOut = false;
  /// Alpha per frame (so a fade's length counts frames).
  float IncreseSpeed = 0.005f;
  /// Glow after a fade in.
  bool continueGlowing = false;
  /// True while a fade runs.
  bool isCorotineRunning = false;
  float maxAlpha = 0.9f;
  /// In automatic mode, leave the image transparent on deactivation.
  bool hideOnClose = true;
  /// Fade colorToBlend instead of the image's own colour.
  bool blendColor = false;
  platform::Color colorToBlend{0, 1, 0, 1};
  /// Fade out again as soon as a fade in ends.
  bool isAutoFadeOut = false;
  std::function<void()> CallOnColorDownComplete;
  std::function<void()> CallOnColorUpComplete;

  void ColorUp();
  void ColorDown();

  void OnActivation() override;
  void OnDeactivation() override;
  void OnDestruction() override;

 private:
  platform::Routine Toggle(bool isUp);
  FadeAlphaChannel Channel();
  void CheckForActive();
  float Alpha() const;
  void SetAlpha(float alpha);
  void PutColourBack();
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> img;
  platform::Color imageInitialColor;
};
