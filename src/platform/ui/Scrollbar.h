// Scrollbar: a 0..1 position (a scroll view's normalised position along one
// axis) with a handle of a given share; the pointer drags it. ScrollRect
// keeps it in step with its content. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Scrollbar : public Component, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  /// Share of the bar the handle covers, 0..1.
  float size = 0.2f;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamped to 0..1; notifies when the value changes.
  void value(float v);
  void SetValueWithoutNotify(float v);

  unsigned PointerEvents() const override { return kPointerDown | kPointerDrag; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 canvasPosition);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace platform
