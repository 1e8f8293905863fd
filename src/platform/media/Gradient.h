// Gradient: a colour ramp over 0..1 made of colour keys and alpha keys, as
// the status bar of a level is coloured. A value type; no dependencies.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct GradientColorKey {
  Color color;     ///< alpha is ignored; alpha comes from the alpha keys
  float time = 0;  ///< 0..1
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  ///< 0..1
};

class Gradient {
 public:
  /// Without keys a gradient is opaque white.
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  /// Replaces the keys; they are kept sorted by time.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  /// The colour at `time` (clamped to 0..1): linear between the neighbouring
  /// keys, the first or last key's value outside them.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace platform
