// FadeOutFadeInTextEffect: one text that fades in, out and glows, a fixed
// alpha step per frame (see FadeOutFadeInEffect.h).
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The alpha a fade moves (FadeAlphaChannel.h).
struct FadeAlphaChannel;

class FadeOutFadeInTextEffect : public platform::Component {
 public:
  bool isAudtoFadeInFadeOut = false;
  /// Alpha per frame.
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
