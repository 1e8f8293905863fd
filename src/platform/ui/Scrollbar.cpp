// Scrollbar: the handle's placement and its drag. Main thread.
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

// Keeps a clamped position and shows it by moving the handle's anchors along the bar. Pointer
// input becomes a value in SetFromPointer, and each way of setting it ends in Set, which stores
// it, places the handle and only then notifies, so listeners see the finished state.
void Scrollbar::value(float v) { Set(v, true); }

void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.get();
  if (!handle) return;
  float s = std::clamp(size, 0.0f, 1.0f);
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // The handle's start travels over the part it does not cover: value 0.5 and size 0.2 give
  // anchors 0.4 to 0.6.
  float start = (reversed ? 1 - value_ : value_) * (1 - s);
  if (direction == Direction::LeftToRight || direction == Direction::RightToLeft) {
    handle->anchorMin.x = start;
    handle->anchorMax.x = start + s;
  } else {
    handle->anchorMin.y = start;
    handle->anchorMax.y = start + s;
  }
}

void Scrollbar::SetFromPointer(Vec2 p) {
  Rect r = UiFrame::Of(gameObject()).CanvasRect();
  float s = std::clamp(size, 0.0f, 1.0f);
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float length = (horizontal ? r.width : r.height) * (1 - s);
  if (length <= 0) return;
  // The handle's centre follows the pointer.
  float along = horizontal ? p.x - r.x : p.y - r.y;
  float full = horizontal ? r.width : r.height;
  // On a bar of 500 with size 0.2, a pointer at 250 gives (250 - 50) / 400 = 0.5. Results outside
  // 0..1 are clamped in Set.
  float t = (along - full * s / 2) / length;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  value(reversed ? 1 - t : t);
}

void Scrollbar::OnPointerDown(const PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(const PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

}  // namespace platform
