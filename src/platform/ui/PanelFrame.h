// PanelFrame: where panels painted straight into the UI pass's DrawList (the
// window's ad overlay, toasts and review card; the demo scene's overlay) are
// laid out for the window's shape. A window taller than
// wide lays them out on the portrait reference canvas (1080x1920), exactly
// as the renderer letterboxes the UI; a wider one on a landscape reference
// (1920x1080), as large as fits and centred, so that the panels use the
// window's width and stay as large on the screen as in a tall window. It
// maps reference rects into DrawList units (the portrait canvas, which in a
// wide window reaches beyond 0..1080 on both sides). Value type, no state.
#pragma once

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/media/DrawList.h"

namespace platform {

/// The landscape reference the panels use in a wide window.
inline constexpr Vec2 kWidePanelReference{1920, 1080};

struct PanelFrame {
  /// Laid out on the landscape reference; else on the portrait one.
  bool wide = false;
  /// DrawList units per reference unit.
  float scale = 1;
  /// The reference's bottom-left corner, DrawList units.
  Vec2 origin{};

  /// The frame of a `width`×`height` screen (any unit; only the shape counts).
  static PanelFrame For(float width, float height) {
    PanelFrame f;
    if (width <= height || height <= 0) return f;
    const float drawScale = std::min(width / kCanvasWidth, height / kCanvasHeight);  // screen per DrawList unit
    const float wideScale = std::min(width / kWidePanelReference.x, height / kWidePanelReference.y);
    f.wide = true;
    f.scale = wideScale / drawScale;
    // Screen (0, 0) lies at minus the letterbox's offset in DrawList units.
    const Vec2 screenOrigin{-(width - kCanvasWidth * drawScale) / 2 / drawScale,
                            -(height - kCanvasHeight * drawScale) / 2 / drawScale};
    f.origin = {screenOrigin.x + (width - kWidePanelReference.x * wideScale) / 2 / drawScale,
                screenOrigin.y + (height - kWidePanelReference.y * wideScale) / 2 / drawScale};
    return f;
  }

  /// `portrait`, a rect laid out on the portrait reference, placed on this
  /// frame's reference at the same offset from `anchor` (0..1 of the
  /// reference: {0.5, 1} keeps it at the top centre), in DrawList units.
  UiRect Place(UiRect portrait, Vec2 anchor) const {
    if (wide) {
      portrait.x += anchor.x * (kWidePanelReference.x - kCanvasWidth);
      portrait.y += anchor.y * (kWidePanelReference.y - kCanvasHeight);
    }
    return Map(portrait);
  }
  /// A rect on this frame's reference, in DrawList units.
  UiRect Map(UiRect r) const {
    return {origin.x + r.x * scale, origin.y + r.y * scale, r.width * scale, r.height * scale};
  }
  /// A text's size (reference units) in DrawList units.
  float Size(float units) const { return units * scale; }
};

}  // namespace platform
