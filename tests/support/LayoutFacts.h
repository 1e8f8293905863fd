// LayoutFacts: checks a built UI the way a player sees it, for a given
// window size. Every visible image and text of the active canvases is taken
// as the UI painter hands it to the renderer and placed in screen pixels as
// the renderer places it, texts measured with the game's own font rasterizer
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
  /// In a scroll view's content: the view's edges bound it, not the screen's.
  bool scrolls = false;
};

/// Every visible image and text of the active canvases at the UI's current
/// screen size, in draw order. What lies in a scroll view's content wholly
/// outside the view is scrolled away and left out.
std::vector<LaidOut> LayOut();

struct LayoutRules {
  /// Path prefixes left out of every check (an element that slides in from
  /// off screen, say). An entry matches the path itself and what lies under it.
  std::vector<std::string> skip;
  /// Pixels two rectangles may share, or one may stick out, before it counts.
  float tolerance = 1;
  /// Texts drawn with a line height under this many pixels are too small to
  /// read (those that shrink to fit their box aside: they may).
  float minTextPixels = 0;
  /// Pixels a text's plate keeps from the screen's edges (0: any): a card or
  /// a button does not touch the window's border. A plate across the whole
  /// width or height (a title bar, a backdrop) is meant to reach them.
  float edgeMargin = 0;
};

/// The layout facts broken at the UI's current screen size, one line each;
/// empty when every fact holds.
std::vector<std::string> LayoutFaults(const LayoutRules& rules = {});

/// The lines joined for a test's failure message.
std::string Describe(const std::vector<std::string>& faults);

}  // namespace testing_support
