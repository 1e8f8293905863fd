// OrientationLayout: switches each registered element between its portrait
// and its landscape placement when the canvas changes size (a resized or
// rotated window). Reads the canvas size; writes only the elements'
// RectTransforms and local scales. Main thread only.
#include "content/OrientationLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace content {

using namespace platform;

namespace {

// Equal anchors pin the element to a point, which makes sizeDelta its actual size. Only the offset
// is multiplied here; the size shrinks through Scale.
void Place(RectTransform& rt, const UiPlace& place, float offsetScale) {
  rt.anchorMin = place.anchor;
  rt.anchorMax = place.anchor;
  rt.sizeDelta = place.size;
  rt.anchoredPosition = place.offset * offsetScale;
}

void Scale(RectTransform& rt, float scale) { rt.transform().localScale({scale, scale, 1}); }

}  // namespace

// Register elements before the first Apply: one added later keeps its portrait placement until the
// canvas width changes.
void OrientationLayout::Add(RectTransform& element, const UiPlace& portrait, const UiPlace& landscape,
                            float landscapeScale) {
  entries.push_back({element, portrait, landscape, 1, landscapeScale, true});
  Place(element, portrait, 1);
}

void OrientationLayout::AddScaled(RectTransform& element, const UiPlace& portrait, float landscapeScale) {
  UiPlace wide = portrait;
  // Growing the offset with the scale keeps spacing in proportion: at 1.5, an offset of 100
  // becomes 150.
  wide.offset = portrait.offset * landscapeScale;
  Add(element, portrait, wide, landscapeScale);
}

// In portrait, Apply sets the container's anchoredPosition to zero, so any other position it was
// built with is lost.
void OrientationLayout::AddScaleOnly(RectTransform& element, float landscapeScale, Vec2 landscapeShift) {
  entries.push_back({element, {}, {}, 1, landscapeScale, false, landscapeShift});
}

void OrientationLayout::Apply() {
  Canvas* canvas = nullptr;
  if (auto* rt = Get<RectTransform>()) canvas = rt->canvas();
  const Vec2 size = canvas ? canvas->size() : Canvas::kReferenceResolution;
  // The initial -1 matches no real width, so the first call always lays out; after that an
  // unchanged width ends the call here.
  if (size.x == appliedWidth_) return;
  appliedWidth_ = size.x;
  landscape_ = IsLandscapeCanvas(size);
  // Shrinks but never enlarges: with a fit width of 3000, a canvas of 2700 gives 0.9 and one of
  // 3400 gives 1.
  const float fit = landscape_ && landscapeFitWidth > 0 ? std::min(1.0f, size.x / landscapeFitWidth) : 1.0f;
  for (Entry& e : entries) {
    if (!e.element) continue;
    if (e.place)
      Place(*e.element, landscape_ ? e.landscape : e.portrait, landscape_ ? fit : 1);
    else
      e.element->anchoredPosition = landscape_ ? e.landscapeShift : Vec2{};
    Scale(*e.element, landscape_ ? e.landscapeScale * fit : e.portraitScale);
  }
}

void OrientationLayout::OnStart() { Apply(); }

// Checking each frame catches a resize without needing an event.
void OrientationLayout::LateEveryFrame() { Apply(); }

}  // namespace content
