// ScrollRect: a scroll view. Dragging moves its content (a child of the
// viewport) along the allowed axes; released, the content glides on with
// its velocity, slowing by decelerationRate per second, and springs back
// inside the viewport (Elastic) or stops at its edges (Clamped). Scrollbars
// follow the normalised position. Positions and velocity are in the
// content's parent units (canvas units at scale 1). Main thread only.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() { ++alive_; }
  ~ScrollRect() override { --alive_; }
  ScrollRect(const ScrollRect&) = delete;
  ScrollRect& operator=(const ScrollRect&) = delete;
  /// Scroll views that exist (in any world, in any state). With none, no
  /// element can lie in one, and the painter need not look for one above
  /// every element it draws. Main thread only, as every component.
  static int AliveCount() { return alive_; }
  /// The view (canvas units) of the nearest scroll view whose content holds
  /// `g`: what scrolls out of it is not drawn. None when it lies in no content
  /// (and at once when no scroll view exists).
  static std::optional<Rect> ClipOf(const Component& g);

  Ref<RectTransform> content;
  /// The visible window; this object's own rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the spring back into the viewport takes, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Share of the velocity kept after one second of gliding.
  float decelerationRate = 0.135f;
  /// Content units per second.
  Vec2 velocity{};
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  /// Raised after the scroll view's own handling of each drag event.
  Event<const PointerEventData&> onBeginDrag;
  Event<const PointerEventData&> onDrag;
  Event<const PointerEventData&> onEndDrag;
  /// The normalised position, whenever the content moved in a frame.
  UiEvent<Vec2> onValueChanged;

  bool dragging() const { return dragging_; }
  /// 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vec2 normalizedPosition() const;
  void normalizedPosition(Vec2 p);
  void StopMovement() { velocity = {}; }
  /// Moves the content the least along the allowed axes that brings
  /// `target` (a rectangle within the content) wholly into view, or as far
  /// as the content's edges allow; stops any glide.
  void ScrollIntoView(const RectTransform& target);

  unsigned PointerEvents() const override { return kPointerDown | kPointerDrag; }
  void OnPointerDown(const PointerEventData&) override { velocity = {}; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnActivation() override;
  void OnDeactivation() override;
  void LateEveryFrame() override;

 private:
  RectTransform* View() const;
  /// How far the content (moved by `delta`) must shift to sit inside the
  /// viewport, content parent units; 0 on a free axis.
  Vec2 Offset(Vec2 delta) const;
  /// Content and view extents in the content's parent units.
  void Bounds(Rect& contentBounds, Rect& viewBounds) const;
  float ParentScaleX() const;
  float ParentScaleY() const;
  void SetContentPosition(Vec2 p);
  void UpdateScrollbars();
  void OnHorizontalBar(float v);
  void OnVerticalBar(float v);

  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 previousPosition_{};
  bool havePrevious_ = false;
  static inline int alive_ = 0;
};

}  // namespace platform
