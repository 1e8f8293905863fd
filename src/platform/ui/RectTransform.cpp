// RectTransform: the UI frames' rectangles from anchors, pivot and offsets,
// worked out up the chain to the canvas, in canvas units. Main thread.
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Normalises a rectangle that a negative scale turned inside out.
Rect FromCorners(Vec2 a, Vec2 b) {
  float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Rect UiFrame::CanvasRect() const {
  return FromCorners(origin + Mul(scale, local.min()), origin + Mul(scale, local.max()));
}

UiFrame UiFrame::Of(const GameObject& object) {
  // The chain from the object up to the outermost canvas (or the root).
  std::vector<const GameObject*> chain;
  size_t top = SIZE_MAX;  // index in chain of the outermost canvas
  for (const GameObject* o = &object; o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    chain.push_back(o);
    if (o->Get<Canvas>()) top = chain.size() - 1;
  }
  UiFrame f;
  size_t start;
  if (top != SIZE_MAX) {
    f.canvas = chain[top]->Get<Canvas>();
    Vec2 size = f.canvas->size();
    f.local = {-size.x / 2, -size.y / 2, size.x, size.y};
    f.origin = size / 2;
    if (top == 0) return f;
    start = top - 1;
  } else {
    // No canvas: a virtual one of the reference size holds the chain.
    Vec2 size = Canvas::kReferenceResolution;
    f.local = {0, 0, size.x, size.y};
    f.origin = {0, 0};
    start = chain.size() - 1;
  }
  for (size_t i = start + 1; i-- > 0;) {
    const GameObject& o = *chain[i];
    const RectTransform* rt = o.Get<RectTransform>();
    Vec2 anchorMin = rt ? rt->anchorMin : Vec2{0, 0};
    Vec2 anchorMax = rt ? rt->anchorMax : Vec2{1, 1};
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 anchored = rt ? rt->anchoredPosition : Vec2{};
    Vec2 sizeDelta = rt ? rt->sizeDelta : Vec2{};
    Vec2 parentSize = f.local.size();
    Vec2 aMin = f.local.min() + Mul(anchorMin, parentSize);
    Vec2 aMax = f.local.min() + Mul(anchorMax, parentSize);
    Vec2 size = Mul(anchorMax - anchorMin, parentSize) + sizeDelta;
    Vec2 reference = aMin + Mul(aMax - aMin, pivot);
    Vec2 pivotInParent = reference + anchored;
    Vec3 s3 = o.transform().localScale();
    f.origin = f.origin + Mul(f.scale, pivotInParent);
    f.scale = Mul(f.scale, {s3.x, s3.y});
    f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
  return f;
}

Rect RectTransform::rect() const { return UiFrame::Of(gameObject()).local; }

Rect RectTransform::CanvasRect() const { return UiFrame::Of(gameObject()).CanvasRect(); }

Vec2 RectTransform::CanvasScale() const { return UiFrame::Of(gameObject()).scale; }

Canvas* RectTransform::canvas() const { return UiFrame::Of(gameObject()).canvas; }

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

}  // namespace platform
