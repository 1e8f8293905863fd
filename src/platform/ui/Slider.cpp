// Slider: the value set by the pointer and the fill and handle it moves.
// Main thread.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

// Holds a value within two bounds and shows it through the anchors of the fill and the handle. A
// pointer position becomes a share of the element's length, then a value, and ends in Set like the
// other setters. Set stores the value and updates the visuals before it notifies.
void Slider::value(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::normalizedValue(float t) { value(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

// Only the anchors along the slider's axis change. At 0.25 in a reversed direction the fill spans
// 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    set(fill->anchorMin, reversed ? 1 - t : 0);
    set(fill->anchorMax, reversed ? 1 : t);
  }
  if (RectTransform* handle = handleRect.get()) {
    set(handle->anchorMin, reversed ? 1 - t : t);
    set(handle->anchorMax, reversed ? 1 - t : t);
  }
}

void Slider::SetFromPointer(Vec2 p) {
  Rect r = UiFrame::Of(gameObject()).CanvasRect();
  float t;
  switch (direction) {
    case Direction::LeftToRight:
      t = r.width > 0 ? (p.x - r.x) / r.width : 0;
      break;
    case Direction::RightToLeft:
      // Measured from the far edge, so the share grows against the axis.
      t = r.width > 0 ? (r.xMax() - p.x) / r.width : 0;
      break;
    case Direction::BottomToTop:
      t = r.height > 0 ? (p.y - r.y) / r.height : 0;
      break;
    default:
      t = r.height > 0 ? (r.yMax() - p.y) / r.height : 0;
      break;
  }
  normalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

// Fields assigned directly do not pass through Set, so the visuals are brought up to date here.
void Slider::OnActivation() { UpdateVisuals(); }

}  // namespace platform
