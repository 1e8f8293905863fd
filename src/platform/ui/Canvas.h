// Canvas: the root of a screen-space UI tree. Its rectangle covers the whole
// screen in canvas units: the reference resolution (1080x1920) scaled to the
// screen without cropping, so one axis may grow past the reference on a
// screen of another shape. Canvases draw in sortingOrder, then in creation
// order: a later canvas draws on top and takes the pointer first.
// Registered with UiSystem while active. Main thread only.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  Canvas();

  /// Canvas units at which the layout is authored.
  Vec2 referenceResolution = kReferenceResolution;
  /// Higher draws on top; equal orders keep creation order.
  int sortingOrder = 0;

  /// Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  /// The canvas's extent in canvas units (at least the reference on both axes).
  Vec2 size() const;
  /// Creation sequence, the tie-break of the draw order.
  uint64_t sequence() const { return sequence_; }

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  uint64_t sequence_;
};

}  // namespace platform
