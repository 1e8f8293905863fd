// Image: a sprite (or a plain colour when none) stretched over the element's
// rectangle, tinted by its colour, optionally filled only in part (bars,
// timers). The sprite is shared; the renderer reads everything here.
#pragma once

#include <memory>

#include "platform/media/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  /// The picture; none draws the colour alone.
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from
  /// the bottom, 1 from the top. Radial360: 0 from the bottom, clockwise.
  int fillOrigin = 0;
  /// Keep the sprite's aspect inside the rectangle.
  bool preserveAspect = false;

  /// Shown share of a Filled image, 0..1 (clamped).
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float amount);

  /// Sizes the element to the sprite's pixels (one canvas unit per pixel),
  /// with its anchors together. No effect without a sprite.
  void SetNativeSize();

  /// The part of CanvasRect() a Horizontal or Vertical fill shows (the whole
  /// rectangle for other kinds; the renderer cuts radial fills itself).
  Rect FilledCanvasRect() const;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
