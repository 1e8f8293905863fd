// Graphic: the base of UI elements that draw (Image, Text). Holds the colour
// and whether the element catches the pointer; the renderer reads the
// canvas rectangle and UiSystem::DrawList() gives the order. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;

class Graphic : public Component {
 public:
  /// Tint (straight alpha).
  Color color = Color::white();
  /// Catches the pointer (and so blocks what lies below it).
  bool raycastTarget = true;

  RectTransform* rectTransform() const { return Get<RectTransform>(); }
  /// Its rectangle on its canvas, canvas units.
  Rect CanvasRect() const;
  /// The outermost canvas above it; nullptr when it is on none (not drawn).
  Canvas* canvas() const;
};

}  // namespace platform
