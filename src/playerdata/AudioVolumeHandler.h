// AudioVolumeHandler gives every audio source on its object and beneath it
// one volume, each time the object becomes active.
#pragma once

#include "platform/core/Component.h"

/// Gives every audio source on its object and beneath it one volume, each
/// time the object becomes active.
class AudioVolumeHandler : public platform::Component {
 public:
  float Volume = 0.25f;
  void OnActivation() override;
};
