// Graphic: the element's canvas rectangle and canvas, read from its UI frame.
// Main thread.
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"

namespace platform {

Rect Graphic::CanvasRect() const { return UiFrame::Of(gameObject()).CanvasRect(); }

Canvas* Graphic::canvas() const { return UiFrame::Of(gameObject()).canvas; }

}  // namespace platform
