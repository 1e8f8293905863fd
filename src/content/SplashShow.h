// SplashShow: the first scene is never a still picture: its coin turns as a
// coin spun on a table does, bobbing a little, and a bar under the title fills
// over the scene's stay, so that the player sees the game getting ready.
// Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

class SplashShow : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> coin;
  /// The bar's fill (a horizontally filled image).
  platform::Ref<platform::Image> fill;
  /// Seconds the bar takes to fill: the scene's stay.
  float staySeconds = 5;
  /// Seconds per turn of the coin.
  float turnSeconds = 1.4f;

  void OnStart() override;
  void EveryFrame() override;

 private:
  float age_ = 0;
  platform::Vec2 coinHome_{};
};

}  // namespace content
