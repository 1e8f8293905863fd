// Haptics: short vibration patterns, played only while the haptics setting is
// on. Pulses come 0.2 s apart, each pattern starting with a wait; patterns run
// as routines on this component and end with its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Haptics : public platform::Component {
 public:
  /// One pulse.
  virtual void SelectionButton();
  /// Five pulses.
  virtual void SuccessButton();
  virtual void WarningButton() {}
  /// Three pulses.
  virtual void FailureButton();
  virtual void RigidButton() {}
  virtual void SoftButton() {}
  virtual void LightButton() {}
  virtual void MediumButton() {}
  virtual void HeavyButton() {}

  /// The Haptics of `object`, added when it has none.
  static Haptics& Of(platform::GameObject& object);

 private:
  platform::Routine Startvibrate(int count);
};
