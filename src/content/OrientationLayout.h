// OrientationLayout: gives a screen's elements one placement in a tall
// window and another in a wide one. The canvas keeps the whole 1080x1920
// reference visible, so a wide window gets a canvas much wider than 1080
// units at the same 1920 height: elements placed for portrait would sit in a
// narrow column with small type. Each entry names an element with its
// portrait and landscape placement and scale; the layout switches when the
// canvas changes shape, before the frame is drawn. Main thread only.
#pragma once

#include <vector>

#include "content/ContentKit.h"
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace content {

class OrientationLayout : public platform::Component {
 public:
  struct Entry {
    platform::Ref<platform::RectTransform> element;
    UiPlace portrait;
    UiPlace landscape;
    /// Uniform scale of the element (and so of everything under it).
    float portraitScale = 1;
    float landscapeScale = 1;
    /// False: only the scale and `landscapeShift` change (a stretched
    /// container keeps its anchors and size).
    bool place = true;
    platform::Vec2 landscapeShift{};
  };

  /// A canvas at least this many units wide (at 1920 high) is laid out as
  /// landscape: a 4:3 window and wider.
  static constexpr float kLandscapeWidth = 2500;

  /// Canvas units across that the landscape placements need as authored;
  /// a narrower landscape canvas shrinks them (offsets and scales) to fit.
  /// 0: never shrunk.
  float landscapeFitWidth = 0;

  std::vector<Entry> entries;

  /// Adds `element` with its placements; the portrait one is applied now.
  void Add(platform::RectTransform& element, const UiPlace& portrait, const UiPlace& landscape,
           float landscapeScale = 1);
  /// Adds `element` placed at `portrait` in both shapes, scaled by
  /// `landscapeScale` in landscape about the canvas's centre (its offset
  /// grows with it), so that a centred panel keeps its arrangement.
  void AddScaled(platform::RectTransform& element, const UiPlace& portrait, float landscapeScale);
  /// Adds a stretched container that only scales in landscape, and moves by
  /// `landscapeShift` canvas units there.
  void AddScaleOnly(platform::RectTransform& element, float landscapeScale, platform::Vec2 landscapeShift = {});

  /// True when the canvas above this object was last laid out as landscape.
  bool landscape() const { return landscape_; }
  /// Lays the elements out for the canvas's current size.
  void Apply();

  void OnStart() override;
  void LateEveryFrame() override;

 private:
  float appliedWidth_ = -1;
  bool landscape_ = false;
};

/// True when a canvas of `size` units is laid out as landscape.
inline bool IsLandscapeCanvas(platform::Vec2 size) { return size.x >= OrientationLayout::kLandscapeWidth; }

}  // namespace content
