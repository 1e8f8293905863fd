// LayoutFacts: checks a built UI the way a player sees it, for a given
// window size. Every visible image and text of the active canvases is laid
// out in screen pixels, texts measured with the game's own font rasterizer
// (the glyphs actually drawn, wrapped as the renderer wraps them), and the
// facts a readable screen keeps are checked: no two texts overlap, every
// text fits its box and its plate (the nearest image it lies on), nothing
// leaves the screen. Faults come back as readable lines with element paths
// and rectangles. Main thread, inside a TestWorld.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

/// The window a layout is checked at, in pixels.
struct WindowSize {
  int width = 540;
  int height = 960;
};
inline constexpr WindowSize kPortrait{540, 960};
inline constexpr WindowSize kLandscape{960, 540};

/// Feeds `window` to the input and to the UI, so that the next layout (and
/// the next frame, for screens that adapt in their updates) uses it.
void SetWindowSize(WindowSize window);

/// One visible image or text, laid out.
struct LaidOut {
  std::string path;  ///< names from the scene root, '/'-separated
  /// Its rectangle on the screen, pixels from the bottom-left corner, +y up.
  platform::Rect box;
  /// Texts: the bounds of the glyphs drawn (empty width when none are); images: the box.
  platform::Rect ink;
  const platform::Graphic* graphic = nullptr;
  bool isText = false;
  /// Index (in the same list) of the nearest visible image above it, -1 when none.
  int plate = -1;
};

/// Every visible image and text of the active canvases at the UI's current
/// screen size, in draw order.
std::vector<LaidOut> LayOut();

struct LayoutRules {
  /// Path prefixes left out of every check (an element that slides in from
  /// off screen, say). An entry matches the path itself and what lies under it.
  std::vector<std::string> skip;
  /// Pixels two rectangles may share, or one may stick out, before it counts.
  float tolerance = 1;
};

/// The layout facts broken at the UI's current screen size, one line each;
/// empty when every fact holds.
std::vector<std::string> LayoutFaults(const LayoutRules& rules = {});

/// The lines joined for a test's failure message.
std::string Describe(const std::vector<std::string>& faults);

}  // namespace testing_support
