// Slider: a value between minValue and maxValue that the pointer sets by
// pressing or dragging along the element. Moves its fill and handle
// rectangles (if set) so the renderer draws the value. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider : public Component, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  /// Set the bounds before the value (a value is clamped when it is set).
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  /// Stretched from the start to the value along the direction.
  Ref<RectTransform> fillRect;
  /// Placed at the value along the direction.
  Ref<RectTransform> handleRect;
  /// Raised with the new value when a set changes it.
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  /// Clamps (and rounds for wholeNumbers); notifies when the value changes.
  void value(float v);
  void SetValueWithoutNotify(float v);
  /// The value as 0..1 of the range.
  float normalizedValue() const;
  void normalizedValue(float t);

  unsigned PointerEvents() const override { return kPointerDown | kPointerDrag; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnActivation() override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 canvasPosition);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace platform
