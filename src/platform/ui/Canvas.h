// Canvas: the root of a screen-space UI tree. Its rectangle covers the whole
// screen in canvas units: the reference resolution (1080x1920) scaled to the
// screen without cropping, so one axis may grow past the reference on a
// screen of another shape. A canvas with a landscape reference uses it on a
// screen wider than tall, so that a landscape window shows its UI as large
// as a portrait one (the screen then lays out for the other shape; see
// content's UiPlace variants). Canvases draw in sortingOrder, then in creation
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
  /// The reference on a screen wider than tall; none (0 x 0) keeps
  /// referenceResolution there too.
  Vec2 landscapeReference{};
  /// Higher draws on top; equal orders keep creation order.
  int sortingOrder = 0;

  /// Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  /// The canvas's extent in canvas units (at least the reference on both axes).
  Vec2 size() const;
  /// The reference in use for the current screen.
  Vec2 reference() const;
  /// Whether the screen is wider than tall.
  bool landscape() const;
  /// Creation sequence, the tie-break of the draw order.
  uint64_t sequence() const { return sequence_; }

  void OnActivation() override;
  void OnDeactivation() override;

 private:
  uint64_t sequence_;
};

}  // namespace platform
