// Image: the fill amount, the native size and the filled part of the
// rectangle that bars and rings draw. Main thread.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

void Image::fillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

Rect Image::FilledCanvasRect() const {
  Rect r = CanvasRect();
  if (type != Type::Filled) return r;
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * fillAmount_;
    return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
  }
  if (fillMethod == FillMethod::Vertical) {
    float h = r.height * fillAmount_;
    return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
  }
  return r;
}

}  // namespace platform
