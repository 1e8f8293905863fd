// FadeEffectForSelfPlusChild: every image and text on its object and beneath
// it, faded and glowing together, a fixed alpha step per frame (see
// FadeOutFadeInEffect.h).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The alpha a fade moves (FadeAlphaChannel.h).
struct FadeAlphaChannel;

class FadeEffectForSelfPlusChild : public platform::Component {
 public:
  bool isSIsAudtoFadeInFadeOut = false;
  /// Alpha per frame.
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
