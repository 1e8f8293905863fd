// ImageSingleFadeInOutEffect: one image faded in and out once, a fixed alpha
// step per frame, after which its object hides itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class ImageSingleFadeInOutEffect : public platform::Component {
 public:
  void OnActivation() override;

 private:
  platform::Routine FadeInAndOut();
  float speed = 0.01f;  // alpha per frame
  platform::Ref<platform::Image> image;
};
