// Fade and glow effects: screen elements fade in, fade out and glow (their
// opacity pulsing up and down without end). Every fade moves the alpha by a
// fixed step once per frame, so durations count frames: with the default
// step of 0.005 a fade from 0 to 0.9 takes about 180 frames.
//  - FadeOutFadeInEffect: one image (optionally with a button that is usable
//    only once a fade in has ended).
//  - FadeEffectForSelfPlusChild: every image and text on its object and
//    beneath it, faded together.
//  - FadeOutFadeInTextEffect: one text.
//  - ImageSingleFadeInOutEffect: one image faded in and out once, after which
//    its object hides itself.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The alpha a fade moves, with its step and top (FadeEffects.cpp).
struct FadeAlphaChannel;

class FadeOutFadeInEffect : public platform::Component {
 public:
  /// Fade in on activation; put the colour back on deactivation.
  bool isSIsAudtoFadeInFadeOut = false;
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

class FadeEffectForSelfPlusChild : public platform::Component {
 public:
  bool isSIsAudtoFadeInFadeOut = false;
  float IncreseSpeed = 0.005f;
  bool continueGlowing = false;
  bool isCorotineRunning = false;
  float maxAlpha = 0.9f;
  bool blendColor = false;
  platform::Color colorToBlend{0, 1, 0, 1};
  platform::Color textColorToBlend{0, 1, 0, 1};

  void ColorUp();
  void ColorDown();
  /// Stops every fade and puts every target's colour back.
  void MakeColorDefult();
  float currentAlpha() const { return _currentApha; }

  void OnActivation() override;

 private:
  platform::Routine Toggle(bool isUp);
  FadeAlphaChannel Channel();
  void Apply();
  void Restore();
  float _currentApha = 1;
  std::vector<platform::Ref<platform::Image>> images_;
  std::vector<platform::Color> imageColours_;
  std::vector<platform::Ref<platform::Text>> texts_;
  std::vector<platform::Color> textColours_;
  platform::Ref<platform::Button> button;
};

class FadeOutFadeInTextEffect : public platform::Component {
 public:
  bool isAudtoFadeInFadeOut = false;
  float IncreseSpeed = 0.005f;
  bool continueGlowing = false;
  bool isCorotineRunning = false;
  std::function<void()> CallOnColorDownComplete;

  /// Starts a fade in at once, even beside one already running.
  void ColorUp();
  void ColorDown();

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  platform::Routine Toggle(bool isUp);
  FadeAlphaChannel Channel();
  void SetAlpha(float alpha);
  platform::Ref<platform::Text> text_;
  platform::Ref<platform::Button> button;
  platform::Color _textColor;
};

class ImageSingleFadeInOutEffect : public platform::Component {
 public:
  void OnActivation() override;

 private:
  platform::Routine FadeInAndOut();
  float speed = 0.01f;
  platform::Ref<platform::Image> image;
};
