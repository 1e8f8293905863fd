// Text3D: text placed in the 3D scene at its object's transform (a gate's
// factor, a giant's number), facing the camera. Not part of any canvas; the
// renderer reads it. Main thread only.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace platform {

class Text3D : public Component, public RegistryEntry {
 public:
  std::string text;
  /// Height of a line in metres, before the object's world scale.
  float lineHeight = 1;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  class UiPainter* painter_ = nullptr;  // the World's, found at the first activation
};

}  // namespace platform
