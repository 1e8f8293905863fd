// RectTransform: a UI element's rectangle relative to its parent's, by
// anchors, pivot, anchored position and size delta. Canvas units throughout:
// the canvas is 1080x1920 at its reference resolution, origin at its
// bottom-left corner, +y up. The object's Transform supplies the local scale
// (x, y) applied about the pivot; its local position is not used by layout.
// An object in the chain without a RectTransform stretches over its parent.
// Depends on platform/core and Canvas. Main thread only.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas;

/// An axis-aligned rectangle: `x`, `y` its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  /// Edges included.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  /// Where the rectangle's corners hang in the parent's rectangle (0..1 of
  /// its size). Equal anchors: a fixed-size element; apart: it stretches.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point (0..1 of its own size) that anchoredPosition places and that
  /// scaling keeps still.
  Vec2 pivot{0.5f, 0.5f};
  /// The pivot's offset from the anchors' reference point, canvas units.
  Vec2 anchoredPosition{};
  /// Size minus the anchors' span, canvas units (the size for equal anchors).
  Vec2 sizeDelta{100, 100};

  /// Its rectangle in its own space, relative to its pivot, before scaling.
  Rect rect() const;
  /// Its rectangle on the canvas after the scales of the chain (canvas units).
  Rect CanvasRect() const;
  /// The product of the local scales from the canvas down to this element.
  Vec2 CanvasScale() const;
  /// The outermost canvas above (or on) this element; nullptr when none.
  Canvas* canvas() const;

  /// Sets anchors, size and position so that the element fills its parent.
  void Stretch();
};

/// The layout frame of an object: its local rectangle (relative to its
/// pivot) and the mapping of that space onto the canvas (origin + scale * p).
/// Objects outside any canvas lay out in a virtual canvas of the reference
/// size. Valid until anything in the chain changes.
struct UiFrame {
  Rect local;
  Vec2 origin;
  Vec2 scale{1, 1};
  Canvas* canvas = nullptr;
  Rect CanvasRect() const;
  static UiFrame Of(const GameObject& object);
};

}  // namespace platform
