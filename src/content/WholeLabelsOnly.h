// WholeLabelsOnly: world labels (a gate's factor) that show whole or not at
// all. A gate beside the track comes into view at the screen's edge, where
// its label would be cut to a stray "X"; the label stays hidden until all of
// it is on the screen. The battle map on the HUD shows every factor anyway.
// A label may stand on a plate of its own, a dark sign turned to the camera
// just behind it, so that it reads as its gate's sign and not as a text
// floating over whatever scenery lies behind it; the plate shows and hides
// with its label. A label is hidden too while any of it lies under one of
// the screen's covers (the HUD's plates, which are see-through: a sign
// behind one would show as a ghost in it). Reads the scene's camera, the
// screen size and the covers' places once a frame. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/media/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text3D.h"

namespace content {

class WholeLabelsOnly : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Text3D>> labels;
  /// The plate behind labels[i] (none where null or missing). Placed and
  /// turned here each frame; it belongs to its label, under it in the hierarchy.
  std::vector<platform::Ref<platform::SpriteRenderer>> plates;
  /// Screen elements that hide what lies under them; a label is hidden while
  /// any of it (its plate included) lies under an active one.
  std::vector<platform::Ref<platform::RectTransform>> covers;
  /// How far behind its label a plate stands, in line heights (toward the camera's far side).
  static constexpr float kPlateBehind = 0.2f;
  /// A plate's width and height in line heights: two bold characters and a margin.
  static constexpr platform::Vec2 kPlateLines{1.9f, 1.25f};

  /// True when a label of `text` at `position` (world, metres) with line
  /// height `lineHeight` lies wholly inside the view of the scene's camera.
  static bool WhollyInView(platform::Vec3 position, const std::string& text, float lineHeight);
  /// Where a label (or its plate) with half extents `halfExtent` (metres,
  /// square to the view) at `position` lies on the screen: pixels from the
  /// bottom-left corner. None when no camera sees it (behind, or no camera).
  static std::optional<platform::Rect> ScreenRect(platform::Vec3 position, platform::Vec2 halfExtent);
  /// A label's half extents: its text's, or its plate's where that is larger.
  static platform::Vec2 HalfExtent(const std::string& text, float lineHeight, bool plated);

  void LateEveryFrame() override;

 private:
  std::vector<platform::Color> colors_;       // each label's own colour, its alpha restored when shown
  std::vector<platform::Color> plateColors_;  // likewise for the plates
  bool UnderACover(const platform::Rect& onScreen) const;
};

}  // namespace content
