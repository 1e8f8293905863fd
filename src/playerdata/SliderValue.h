// SliderValue keeps a slider's value within a range, every frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"

/// Keeps a slider's value within [minvalue, maxvalue], every frame.
class SliderValue : public platform::Component {
 public:
  platform::Ref<platform::Slider> bar;
  float minvalue = 0;
  float maxvalue = 0;
  void EveryFrame() override;
};
